#pragma once
// The recording canvas: a drawing surface that stores every call as a record and replays
// the page later, as often as needed and at any scale, onto a drawing target (a preview
// picture, a PNG, a PDF, a printer). Coordinates are page units — 96 per inch on the
// pages of the page store — in 16 bits; PageRect is the logical page that a replay maps
// onto the target. The canvas owns its records with their texts and style snapshots.
//
// Running style: Font, Pen and Brush are whatever the last style record left; a replay
// starts from the running style the recording left and follows the style records on its own
// copy, so a page replays alike every time and the page store's next page continues with the
// style the recording ended with. A replay changes nothing of the canvas but a printing
// replay's PrintRect. Count is the number of completed records; an operation counts once it
// is stored.

#include "platform/drawing/DrawingTarget.h"
#include "platform/drawing/Geometry.h"
#include "platform/drawing/Graphics.h"
#include "render/DrawRecord.h"

#include <cstddef>
#include <memory>
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

namespace vellix {

class TProgressGauge;

// A record with the fields of the old record layout: the kind, X1..X4 and Y1..Y4 as each
// kind uses them (the second corner of a stretched image in X3, Y3; the height of a font
// record in X1; a watermark's width, height, left and bottom margin in X1, Y1, X2, Y2),
// its text or image name, and its snapshot.
struct TRecordView {
    TRecordKind Kind = TRecordKind::TextOut;
    int X1 = 0, X2 = 0, X3 = 0, X4 = 0;
    int Y1 = 0, Y2 = 0, Y3 = 0, Y4 = 0;
    QString Text;
    const TFont* Font = nullptr;
    const TPen* Pen = nullptr;
    const TBrush* Brush = nullptr;
};

// How a replay maps and draws a page. The preview's way and the printer's way are the two
// in use; they have names below and in TVirtCanvas::DrawPreview and DrawPrinted.
struct TReplayOptions {
    // Maps PageRect onto the target rectangle (the target's clip rectangle, or PrintRect
    // when printing); otherwise the target's own mapping is left as it is.
    bool Scale = true;
    // Further factors on the viewport's width and height; one that is not positive leaves
    // its extent alone.
    int ScaleX = 0;
    int ScaleY = 0;
    // The printer's rules: the target rectangle measured once and kept in PrintRect, text at
    // the print font height and only when both aspects are positive, and the gauge moved
    // through the records. A replay that does not print never touches the gauge.
    bool Printing = false;
    int AspectX = 0;
    int AspectY = 0;
    TProgressGauge* Gauge = nullptr;

    // The preview's and the page-setup miniature's replay: the page fitted to the target.
    static TReplayOptions Preview() { return {}; }
    // The print routine's replay onto a printer with those aspect values (GetDeviceCaps'
    // ASPECTX and ASPECTY), moving the gauge when one is given.
    static TReplayOptions Printed(int aspectX, int aspectY, TProgressGauge* gauge = nullptr) {
        return {.Scale = true,
                .ScaleX = 1,
                .ScaleY = 1,
                .Printing = true,
                .AspectX = aspectX,
                .AspectY = aspectY,
                .Gauge = gauge};
    }
};

class TVirtCanvas {
public:
    TVirtCanvas();

    // Starts the page afresh: keeps the page size, takes copies of the style (the default
    // font or brush where none is given) and drops whatever was recorded before. PageRect
    // is the owner's to set.
    void InitObject(int width, int height, const TFont* font, const TPen& pen, const TBrush* brush);

    // Recording.
    void TextOut(int x, int y, const QString& text);
    // The same for part of a longer text, which needs no string of its own to be recorded.
    void TextOut(int x, int y, QStringView text);
    void LineTo(int x, int y);
    void MoveTo(int x, int y);
    void SetPenPos(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void DrawImage(int x, int y, const QString& name);
    void StretchDrawImage(int x1, int y1, int x2, int y2, const QString& name);
    void SetTransparent();
    void SetOpaque();
    // The text drawn large, grey and diagonal across the area of the given width and height
    // inside the page's margins.
    void WatermarkText(const QString& text, int width, int height, int leftMargin,
                       int bottomMargin);

    // Style records; each also becomes the running style. None given records nothing.
    void SetFont(const TFont* font);
    void SetFont(const TFont& font) { SetFont(&font); }
    void SetPen(const TPen* pen);
    void SetPen(const TPen& pen) { SetPen(&pen); }
    void SetBrush(const TBrush* brush);
    void SetBrush(const TBrush& brush) { SetBrush(&brush); }
    // The running font at another height, recorded as a font change.
    void SetFontHeight(int height);

    // Queries.
    int Count() const { return static_cast<int>(records_.size()); }
    const TFont& Font() const { return font_; }
    const TPen& Pen() const { return pen_; }
    const TBrush& Brush() const { return brush_; }
    int FontHeight() const { return font_.Height(); }
    int PrintFontHeight() const { return printFontHeight_; }
    // Extents in the running font, in page units.
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);
    const TRect& PageRect() const { return pageRect_; }
    void SetPageRect(const TRect& rect) { pageRect_ = rect; }
    // The target rectangle a printing replay keeps; a right edge of 0 means not measured.
    const TRect& PrintRect() const { return printRect_; }
    void SetPrintRect(const TRect& rect) { printRect_ = rect; }

    // The records in recording order, and what they refer to.
    const std::vector<TDrawRecord>& Records() const { return records_; }
    QString Text(TTextRef ref) const;
    const TFont& FontSnapshot(std::uint32_t index) const { return fonts_[index]; }
    const TPen& PenSnapshot(std::uint32_t index) const { return pens_[index]; }
    const TBrush& BrushSnapshot(std::uint32_t index) const { return brushes_[index]; }
    TRecordView View(int index) const;
    // Heap bytes held by the records, texts and snapshots.
    std::size_t MemoryUse() const;
    // Gives back the room kept for further records but room for `spareRecords` more; the
    // page store calls it when a page is finished, with the room its brackets will take.
    void Squeeze(std::size_t spareRecords = 0);
    // Moves the records so far, with what they refer to, into a canvas of their own with
    // this one's sizes and running style (a page written in parts replays them now; a page
    // written for good lets them go); this canvas goes on recording from its running style,
    // as if nothing had been taken.
    std::unique_ptr<TVirtCanvas> TakeRecords();
    // Whether every record draws lines only (pens, moves, lines): such records claim no
    // font, glyph, picture or pattern, so they may be written after later pages.
    bool DrawsLinesOnly() const;

    // Replays the page onto the target as the options say (see TReplayOptions). The
    // records and the running style are left as they are; a printing replay may keep the
    // rectangle it measured in PrintRect.
    void DrawToCanvas(TDrawingTarget& target, const TReplayOptions& options);
    // The page fitted to the target as the preview shows it.
    void DrawPreview(TDrawingTarget& target) { DrawToCanvas(target, TReplayOptions::Preview()); }
    // The page as the print routine sends it to a printer (TReplayOptions::Printed).
    void DrawPrinted(TDrawingTarget& target, int aspectX, int aspectY,
                     TProgressGauge* gauge = nullptr) {
        DrawToCanvas(target, TReplayOptions::Printed(aspectX, aspectY, gauge));
    }
    // The design's own form of the same operation, argument for argument: (target, Scale,
    // ScaleX, ScaleY, Printing, AspectX, AspectY, Gauge). Prefer the forms above.
    void DrawToCanvas(TDrawingTarget& target, bool scale, int scaleX, int scaleY, bool printing,
                      int aspectX, int aspectY, TProgressGauge* gauge) {
        DrawToCanvas(target, {.Scale = scale,
                              .ScaleX = scaleX,
                              .ScaleY = scaleY,
                              .Printing = printing,
                              .AspectX = aspectX,
                              .AspectY = aspectY,
                              .Gauge = gauge});
    }

    // The font a replay sets a recorded text in: a point smaller than the page measured it
    // (the pages are laid out for that, so a line that fits when measured stays inside its
    // column), down to 1 point.
    static TFont DrawnTextFont(const TFont& measured);

private:
    struct TReplay;
    friend struct TReplay;

    TTextRef Store(QStringView text);
    std::uint32_t StoreExtent(const TExtent& extent);
    void Append(const TDrawRecord& record) { records_.push_back(record); }

    std::vector<TDrawRecord> records_;
    // Texts in one byte a character where they fit (Latin-1), in two otherwise: a listing's
    // records hold most of its text, and most of it is Latin-1.
    QByteArray narrowPool_;
    QString widePool_;
    std::vector<TFont> fonts_;
    std::vector<TPen> pens_;
    std::vector<TBrush> brushes_;
    std::vector<TExtent> extents_;

    TFont font_;
    int printFontHeight_ = 0;
    TPen pen_;
    TBrush brush_;
    TRect printRect_;
    int width_ = 0;
    int height_ = 0;
    TRect pageRect_;
};

} // namespace vellix
