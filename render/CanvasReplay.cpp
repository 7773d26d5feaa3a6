// The replay of a recorded page onto a drawing target.

#include "platform/Progress.h"
#include "platform/Rounding.h"
#include "platform/Yield.h"
#include "render/ImageRegistry.h"
#include "render/VirtCanvas.h"
#include "render/Watermark.h"

namespace vellix {

TFont TVirtCanvas::DrawnTextFont(const TFont& measured) {
    TFont drawn = measured;
    if (drawn.Size() >= 2) drawn.SetSize(drawn.Size() - 1);
    return drawn;
}

namespace {
// Below this horizontal scale a page is a thumbnail and its text is set in the smallest face.
constexpr double kSmallFontsScale = 0.02;
} // namespace

// One handler per record kind; std::visit refuses to compile when one is missing.
// The replay follows the style records on its own copy of the running style, taken from the
// canvas when it starts: the canvas is read, never written, so whatever runs during a yield
// measures with the recording's style, and the next replay starts where this one did.
struct TVirtCanvas::TReplay {
    const TVirtCanvas& canvas;
    TDrawingTarget& target;
    bool printing;
    int aspectX;
    int aspectY;
    double horizontalScale;
    // The running font and print font height as the style records leave them. A pen or
    // brush record goes straight to the target: the replay draws nothing with its own.
    TFont font = canvas.font_;
    int printFontHeight = canvas.printFontHeight_;
    // DrawnTextFont(font) while drawnValid; whether the target's font is that, as the
    // replay left it.
    TFont drawn{};
    bool drawnValid = false;
    bool targetHasDrawn = false;
    // The text being drawn.
    QString drawnText{};

    QString TextOf(TTextRef ref) const { return canvas.Text(ref); }

    void operator()(const rec::TextOut& r) { DrawText(r.X, r.Y, r.Text); }
    void operator()(const rec::LineTo& r) { target.LineTo(r.X, r.Y); }
    void operator()(const rec::MoveTo& r) { target.MoveTo(r.X, r.Y); }
    void operator()(const rec::SetPenPos& r) { target.MoveTo(r.X, r.Y); }
    void operator()(const rec::Rectangle& r) { target.Rectangle(r.X1, r.Y1, r.X2, r.Y2); }
    void operator()(const rec::Ellipse& r) { target.Ellipse(r.X1, r.Y1, r.X2, r.Y2); }
    void operator()(const rec::FillRect& r) { target.FillRect({r.X1, r.Y1, r.X2, r.Y2}); }
    void operator()(const rec::RoundRect& r) {
        target.RoundRect(r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3);
    }
    void operator()(const rec::Arc& r) {
        const TExtent& e = canvas.extents_[r.Extent];
        target.Arc(e.X1, e.Y1, e.X2, e.Y2, e.X3, e.Y3, e.X4, e.Y4);
    }
    void operator()(const rec::Chord& r) {
        const TExtent& e = canvas.extents_[r.Extent];
        target.Chord(e.X1, e.Y1, e.X2, e.Y2, e.X3, e.Y3, e.X4, e.Y4);
    }
    void operator()(const rec::Pie& r) {
        const TExtent& e = canvas.extents_[r.Extent];
        target.Pie(e.X1, e.Y1, e.X2, e.Y2, e.X3, e.Y3, e.X4, e.Y4);
    }
    void operator()(const rec::DrawImage& r) {
        if (const QImage* image = FindImage(TextOf(r.Name))) target.Draw(r.X, r.Y, *image);
    }
    void operator()(const rec::StretchDrawImage& r) {
        const QString name = TextOf(r.Name);
        if (name.isEmpty()) return;
        const TExtent& e = canvas.extents_[r.Extent];
        if (const QImage* image = FindImage(name))
            target.StretchDraw({e.X1, e.Y1, e.X2, e.Y2}, *image);
    }
    void operator()(const rec::SetFont& r) {
        font = canvas.fonts_[r.Snapshot];
        printFontHeight = r.Height;
        drawnValid = false;
    }
    void operator()(const rec::SetPen& r) {
        const TPen& pen = canvas.pens_[r.Snapshot];
        target.SetPen(TPen{pen.Color, pen.Style, pen.Width});
    }
    void operator()(const rec::SetBrush& r) { target.SetBrush(canvas.brushes_[r.Snapshot]); }
    void operator()(const rec::SetTransparent&) {
        target.SetBackgroundMode(TBackgroundMode::Transparent);
    }
    void operator()(const rec::SetOpaque&) { target.SetBackgroundMode(TBackgroundMode::Opaque); }
    void operator()(const rec::WatermarkText& r) { DrawWatermark(r, TextOf(r.Text)); }

    void DrawText(int x, int y, TTextRef ref) {
        // A thumbnail sets its text in the smallest face, scaled down; the running font
        // is given back afterwards.
        if (!printing && horizontalScale < kSmallFontsScale) {
            DrawThumbnailText(x, y, ref);
            return;
        }
        Yield();
        // Taken after the yield: the text is read straight from the canvas.
        ReadText(ref);
        // The drawn font is worked out once for each font record, and given to the target
        // only when the replay has set another since: a page sets thousands of texts in the
        // same few fonts.
        if (!drawnValid) {
            drawn = DrawnTextFont(font);
            drawnValid = true;
            targetHasDrawn = false;
        }
        if (!printing) {
            if (!targetHasDrawn) target.SetFont(drawn);
            targetHasDrawn = true;
            target.TextOut(x, y, drawnText);
        } else {
            target.SetFont(drawn);
            targetHasDrawn = true;
            if (aspectX > 0 && aspectY > 0) {
                TFont printed = drawn;
                printed.SetHeight(printFontHeight + 1);
                target.SetFont(printed);
                targetHasDrawn = false;
                target.TextOut(x, y, drawnText);
            }
        }
    }

    void DrawThumbnailText(int x, int y, TTextRef ref) {
        const TFont running = font;
        const TFont targetFont = target.Font();
        const int size = font.Size();
        font.Name = QStringLiteral("Small Fonts");
        font.SetSize(static_cast<int>(Round(size * horizontalScale)));
        Yield();
        ReadText(ref);
        target.SetFont(DrawnTextFont(font));
        target.TextOut(x, y, drawnText);
        target.SetFont(targetFont);
        font = running;
        targetHasDrawn = false;
    }

    // The text of the record into drawnText, whose room is kept from one record to the next.
    void ReadText(TTextRef ref) {
        if (ref.Wide) {
            drawnText = canvas.Text(ref);
            return;
        }
        drawnText.resize(0);
        drawnText.append(QLatin1StringView(canvas.narrowPool_.constData() + ref.Offset,
                                           static_cast<qsizetype>(ref.Length)));
    }

    void DrawWatermark(const rec::WatermarkText& r, const QString& text) {
        const TExtent& page = canvas.extents_[r.Extent];
        const int angle = WatermarkAngle(page.X1, page.Y1);
        target.SetRotatedFont(WatermarkFont(), angle * 10);
        const TWatermarkPlacement place =
            PlaceWatermark(page.X1, page.Y1, page.X2, page.Y2, canvas.pageRect_.Height(),
                           target.TextWidth(text), target.TextHeight(text), target.Font().Height());
        target.TextOut(place.X, place.Y, text);
        target.SetFont(font);
        targetHasDrawn = false;
    }
};

void TVirtCanvas::DrawToCanvas(TDrawingTarget& target, const TReplayOptions& options) {
    const bool printing = options.Printing;
    TProgressGauge* const gauge = options.Gauge;
    TRect area;
    if (!printing) {
        area = target.ClipRect();
    } else if (printRect_.Right != 0) {
        area = printRect_;
    } else {
        area = target.ClipRect();
        printRect_ = area;
    }

    double horizontalScale = 1;
    if (options.Scale) {
        // The viewport starts at the device's origin, not at the area's corner.
        TSize viewport{area.Width(), area.Height()};
        // A factor that is not positive leaves its extent alone.
        if (options.ScaleX > 0) viewport.Width *= options.ScaleX;
        if (options.ScaleY > 0) viewport.Height *= options.ScaleY;
        target.SetMapping({pageRect_.Width(), pageRect_.Height()}, viewport);
        if (pageRect_.Width() > 0)
            horizontalScale = static_cast<double>(area.Width()) / pageRect_.Width();
    }

    if (printing && gauge) {
        gauge->SetMaxValue(Count());
        gauge->SetProgress(0);
    }
    TReplay replay{*this, target, printing, options.AspectX, options.AspectY, horizontalScale};
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Yield();
        if (printing) {
            if (gauge) gauge->SetProgress(gauge->Progress() + 1);
            Yield();
        }
        // A copy: nothing that runs during a yield can move the record under the replay.
        const TDrawRecord record = records_[i];
        std::visit(replay, record);
    }
    if (printing && gauge) gauge->SetProgress(0);
}

} // namespace vellix
