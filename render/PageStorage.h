#pragma once
// The pages of one print job, numbered from 1 in the order they were added, each with its
// name, orientation, size, print mark and recording canvas, and a current page that
// drawing and navigation refer to. The store defines the page units: 96 per inch on the
// listing's paper, Letter unless it is set otherwise (1056 x 816 landscape and 816 x 1056
// portrait; A4 1123 x 794 and 794 x 1123). It owns its pages and their canvases; a page's
// preview picture belongs to the preview and is only referred to.

#include "platform/drawing/Geometry.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Paper.h"
#include "render/VirtCanvas.h"

#include <memory>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

namespace vellix {

struct TPageNode {
    int Number = 0;
    QString Name;
    bool Landscape = true;
    TPaper Paper = TPaper::Letter;
    int Width = 0;
    int Height = 0;
    bool Mark = false;
    // The preview's picture of this page, if it has one; FreePreviewPictures releases it.
    QPointer<QObject> PreviewPicture;
    std::unique_ptr<TVirtCanvas> Canvas;
};

class TPageStorage {
public:
    // Page units per inch: the resolution fonts use to turn points into pixels.
    static constexpr int kPixelsPerInch = TFont::kScreenPixelsPerInch;
    // The paper's size in page units; Letter's without one.
    static TSize PageSize(bool landscape, TPaper paper = TPaper::Letter);

    // One empty landscape page, current; its canvas is set up by InitPage.
    TPageStorage();
    ~TPageStorage();
    TPageStorage(const TPageStorage&) = delete;
    TPageStorage& operator=(const TPageStorage&) = delete;

    // Appends a page after the last one and makes it current: the same orientation and size
    // as the page before it, its canvas continuing with that page's running font, pen and
    // brush. Returns the new page count. The page before keeps room for `spareRecords` more
    // records (what will still be drawn on it) and gives back the rest.
    int AddPage(std::size_t spareRecords = 0);
    // Sets up the current page's canvas with its page size and the given style.
    void InitPage(const TFont* font, const TPen& pen, const TBrush* brush);
    // Turns the current page; refused (false) once it has records.
    bool SetOrientation(bool landscape);
    // The paper of the current page and of the pages added after it; refused (false) once
    // the page has records.
    bool SetPaper(TPaper paper);
    TPaper Paper() const { return pages_[current_]->Paper; }

    int PageCount() const { return static_cast<int>(pages_.size()); }
    int CurrentPage() const { return current_ + 1; }
    TVirtCanvas& CurrentCanvas() { return *pages_[current_]->Canvas; }
    const QString& PageName() const { return pages_[current_]->Name; }
    void SetPageName(const QString& name) { pages_[current_]->Name = name; }
    bool Landscape() const { return pages_[current_]->Landscape; }

    // The page of that number, or null; the store keeps it.
    TPageNode* Page(int number);
    const TPageNode* Page(int number) const;
    TPageNode& CurrentNode() { return *pages_[current_]; }

    // Navigation; each returns the number of the page that is current afterwards. Past
    // either end the end page stays current.
    int FirstPage();
    int NextPage();
    int PriorPage();
    // 9999, or a number no page has, selects the last page.
    int SelectPage(int number);

    // The page's old mark; false when there is no such page.
    bool SetPageMark(int number, bool mark);
    bool PageMark(int number) const;
    bool AnyPageMarked() const;
    int MarkedPageCount() const;

    // Drawing on the current page.
    void SetFont(const TFont* font) { CurrentCanvas().SetFont(font); }
    void MoveTo(int x, int y) { CurrentCanvas().MoveTo(x, y); }
    void LineTo(int x, int y) { CurrentCanvas().LineTo(x, y); }
    void TextOut(int x, int y, const QString& text) { CurrentCanvas().TextOut(x, y, text); }
    int TextHeight(const QString& text) { return CurrentCanvas().TextHeight(text); }
    int TextWidth(const QString& text) { return CurrentCanvas().TextWidth(text); }

    // Registers a picture in the process-wide image registry; false when the name is taken.
    bool RegisterImage(const QString& name, const QImage& image);
    // Releases every page's preview picture.
    void FreePreviewPictures();

private:
    std::unique_ptr<TPageNode> MakePage(int number, bool landscape, TPaper paper) const;

    std::vector<std::unique_ptr<TPageNode>> pages_;
    std::size_t current_ = 0;
};

} // namespace vellix
