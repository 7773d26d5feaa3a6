#pragma once
// Recorded pages onto real devices: one page into a picture (the preview and --png) and a
// whole store into a PDF (--pdf). Both go through the canvas's own replay, so a page looks
// the same in the preview, in a PNG, in a PDF and on paper. A PDF can carry the listing's
// outline as bookmarks, links and page labels; the store and the outline are only read.

#include <QImage>
#include <QSize>
#include <memory>
#include <QString>
#include <vector>

namespace vellix {

class TListingOutline;
class TPageStorage;
class TProgressGauge;
class TVirtCanvas;

// The page scaled onto a white picture of the given size in device pixels, replayed as the
// preview replays it. A null image when the size is empty.
QImage RenderPageImage(TVirtCanvas& canvas, QSize size);

// The picture size of a page at a scale of its page size (1 = 96 pixels per inch).
QSize PageImageSize(const TVirtCanvas& canvas, double scale);

struct TPdfOptions {
    // The document information; empty ones are left out.
    QString Title = QStringLiteral("Vellix");
    QString Subject;
    QString Author;
    // Where the listing's files, procedures and reports are, collected by its build; with it
    // the PDF gets bookmarks, live contents and index entries, and the listing's own page
    // numbers as page labels. Borrowed for the call.
    const TListingOutline* Outline = nullptr;
    int Resolution = 1200; // device pixels per inch inside the PDF
    // Replay as the printer does (printed text at the print font height, the page gauge
    // stepped) instead of as the preview does; the preview's way makes the PDF page the
    // same as its PNG.
    bool PrinterRules = false;
    // The pages written, from 1 and inclusive; 0 = from the first / to the last.
    int FirstPage = 0;
    int LastPage = 0;
};

// A listing's PDF written a sheet at a time, for a caller that decides page by page whether
// to go on (the print routine, whose Abort may come between any two sheets). The sheets to
// be written are known from the start, in their order and as often as each is written, so
// that bookmarks, links and labels can be made for them; WriteSheet is called for each in
// that order, then Finish. The store and the outline are only read; a sheet's print
// rectangle is given back as it was.
class TListingPdfWriter {
public:
    TListingPdfWriter(TPageStorage& store, const QString& path, const TPdfOptions& options,
                      std::vector<int> sheets);
    ~TListingPdfWriter();
    TListingPdfWriter(const TListingPdfWriter&) = delete;
    TListingPdfWriter& operator=(const TListingPdfWriter&) = delete;

    // False when the file could not be created.
    bool IsOpen() const;
    // False once a write has failed (a full disk, say): the sheets after it would be lost
    // work. ErrorString is the system's reason, when it gave one.
    bool Good() const;
    QString ErrorString() const;
    // The next sheet of the list, which must be `number`.
    void WriteSheet(int number, TProgressGauge* pageGauge = nullptr);
    // Writes what the pages share; true when the whole file was written.
    bool Finish();

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

// Writes the pages of the store (those of the options' range), in order, each as one
// PDF page of the page's paper in its own orientation, with its text as text. The store's current
// page and every page's print rectangle are left as they were. False, with `error` set to a message
// naming the file, when the file cannot be written.
bool WritePdf(TPageStorage& store, const QString& path, QString* error = nullptr,
              const TPdfOptions& options = {}, TProgressGauge* pageGauge = nullptr);

} // namespace vellix
