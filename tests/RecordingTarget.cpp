/*
 * Turns each drawing call into one line of text, such as LineTo(3,4), and hands it to Log instead
 * of painting. The setters also keep the font, pen, brush or background mode they are given, and
 * the last font set feeds the text measurements. Measuring and searching leave no line of their
 * own. The exact spelling of a line matters, since CallsOf finds calls by how their text begins.
 */
#include "RecordingTarget.h"

#include "platform/drawing/TextMeasure.h"

#include <initializer_list>

namespace vellix {

namespace {
QString Args(std::initializer_list<int> values) {
    QStringList parts;
    for (int value : values)
        parts.append(QString::number(value));
    return parts.join(u',');
}

// Pads to six digits but never cuts longer values: 128 becomes 0x000080. Only the digits are
// upper-cased, so the x stays small.
QString Hex(TColor color) {
    return "0x" + QString::number(color, 16).rightJustified(6, u'0').toUpper();
}
} // namespace

TRecordingTarget::TRecordingTarget(TRect clipRect, int pixelsPerInch)
    : clipRect_(clipRect), pixelsPerInch_(pixelsPerInch) {}

// Each value works on its own; zero or less makes that dimension come from the real font again.
void TRecordingTarget::SetFixedMetrics(int charWidth, int cellHeight) {
    charWidth_ = charWidth;
    cellHeight_ = cellHeight;
}

// Keeps the order of the calls. The match is case-sensitive, and an empty prefix returns
// everything; "SetB" finds both SetBrush and SetBackgroundMode, so end the prefix with the bracket
// to pick one call.
QStringList TRecordingTarget::CallsOf(const QString& prefix) const {
    QStringList found;
    for (const QString& call : calls_)
        if (call.startsWith(prefix)) found.append(call);
    return found;
}

// Style letters come in the order B, I, U, S; a plain font leaves that field empty, so two commas
// meet.
QString TRecordingTarget::Describe(const TFont& font) {
    QString style;
    if (font.Style.Bold) style += u'B';
    if (font.Style.Italic) style += u'I';
    if (font.Style.Underline) style += u'U';
    if (font.Style.StrikeOut) style += u'S';
    return QStringLiteral("%1,%2,%3pt,%4,%5")
        .arg(font.Name)
        .arg(font.Height())
        .arg(font.Size())
        .arg(style, Hex(font.Color));
}

// Only recorded: later coordinates are logged as given, not converted.
void TRecordingTarget::SetMapping(TSize window, TSize viewport) {
    Log("SetMapping(" + Args({window.Width, window.Height, viewport.Width, viewport.Height}) + ")");
}

void TRecordingTarget::MoveTo(int x, int y) {
    penPos_ = {x, y};
    Log("MoveTo(" + Args({x, y}) + ")");
}

void TRecordingTarget::LineTo(int x, int y) {
    penPos_ = {x, y};
    Log("LineTo(" + Args({x, y}) + ")");
}

void TRecordingTarget::Rectangle(int x1, int y1, int x2, int y2) {
    Log("Rectangle(" + Args({x1, y1, x2, y2}) + ")");
}

void TRecordingTarget::Ellipse(int x1, int y1, int x2, int y2) {
    Log("Ellipse(" + Args({x1, y1, x2, y2}) + ")");
}

void TRecordingTarget::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    Log("RoundRect(" + Args({x1, y1, x2, y2, x3, y3}) + ")");
}

void TRecordingTarget::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Log("Arc(" + Args({x1, y1, x2, y2, x3, y3, x4, y4}) + ")");
}

void TRecordingTarget::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Log("Chord(" + Args({x1, y1, x2, y2, x3, y3, x4, y4}) + ")");
}

void TRecordingTarget::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Log("Pie(" + Args({x1, y1, x2, y2, x3, y3, x4, y4}) + ")");
}

void TRecordingTarget::FillRect(const TRect& rect) {
    Log("FillRect(" + Args({rect.Left, rect.Top, rect.Right, rect.Bottom}) + ")");
}

// The text goes in last and unescaped, so its own commas stay in the line.
void TRecordingTarget::TextOut(int x, int y, const QString& text) {
    Log("TextOut(" + Args({x, y}) + "," + text + ")");
}

int TRecordingTarget::TextWidth(const QString& text) const {
    // Counts UTF-16 units: at width 8, "abc" gives 24, and a character outside the basic plane
    // counts twice.
    if (charWidth_ > 0) return charWidth_ * static_cast<int>(text.size());
    return MeasureTextWidth(font_, text);
}

int TRecordingTarget::TextHeight(const QString&) const {
    if (cellHeight_ > 0) return cellHeight_;
    return MeasureTextHeight(font_);
}

// Records the image's size only, so pictures of equal size look alike in the log.
void TRecordingTarget::Draw(int x, int y, const QImage& image) {
    Log("Draw(" + Args({x, y, image.width(), image.height()}) + ")");
}

void TRecordingTarget::StretchDraw(const TRect& rect, const QImage& image) {
    Log("StretchDraw(" +
        Args({rect.Left, rect.Top, rect.Right, rect.Bottom, image.width(), image.height()}) + ")");
}

void TRecordingTarget::SetFont(const TFont& font) {
    font_ = font;
    Log("SetFont(" + Describe(font) + ")");
}

// The angle is logged but not stored, so measuring ignores the rotation.
void TRecordingTarget::SetRotatedFont(const TFont& font, int escapementTenths) {
    font_ = font;
    Log("SetRotatedFont(" + Describe(font) + "," + QString::number(escapementTenths) + ")");
}

void TRecordingTarget::SetPen(const TPen& pen) {
    pen_ = pen;
    // The style is logged as its enum number, so reordering the enumerators changes the recorded
    // text.
    Log("SetPen(" + Hex(pen.Color) + "," + QString::number(static_cast<int>(pen.Style)) + "," +
        QString::number(pen.Width) + ")");
}

void TRecordingTarget::SetBrush(const TBrush& brush) {
    brush_ = brush;
    Log("SetBrush(" + Hex(brush.Color) + "," + QString::number(static_cast<int>(brush.Style)) +
        ")");
}

void TRecordingTarget::SetBackgroundMode(TBackgroundMode mode) {
    mode_ = mode;
    Log(mode == TBackgroundMode::Opaque ? QStringLiteral("SetBackgroundMode(Opaque)")
                                        : QStringLiteral("SetBackgroundMode(Transparent)"));
}

} // namespace vellix
