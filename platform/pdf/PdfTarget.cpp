#include "platform/pdf/PdfTarget.h"

#include "platform/drawing/ShapeGeometry.h"
#include "platform/drawing/TextMeasure.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <QPainterPath>
#include <utility>

namespace vellix {

namespace {

constexpr int kFlatCap = 0;
constexpr int kRoundCap = 1;
// The slant Qt gives a face that has no italic of its own.
constexpr double kSyntheticSlant = 0.2126;

// Two bytes at most for each byte of a code, once escaped.
constexpr std::size_t kEscapedBytes = 2;

char* PutCode(char* out, std::uint16_t code, int bytes) {
    if (bytes == 2) out = TPdfBytes::PutEscaped(out, static_cast<char>(code >> 8));
    return TPdfBytes::PutEscaped(out, static_cast<char>(code & 0xFF));
}

// Room at the end of `bytes` for `glyphs` codes; where to write the next one.
char* MakeRoom(std::string& bytes, std::size_t used, std::size_t glyphs, int codeBytes) {
    bytes.resize(used + glyphs * kEscapedBytes * static_cast<std::size_t>(codeBytes));
    return bytes.data() + used;
}

} // namespace

TPdfTarget::TPdfTarget(TPdfDocument& document, int resolution)
    : document_(document), resolution_(resolution > 0 ? resolution : 72) {}

void TPdfTarget::BeginPage(double width, double height) {
    if (page_) EndPage();
    page_ = true;
    split_ = -1;
    width_ = width;
    height_ = height;
    out_.Clear();
    ResetState();
    textFont_ = nullptr;
    const double scale = 72.0 / resolution_;
    matrix_ = {scale, 0, 0, -scale, 0, height_};
    inText_ = false;
    out_ << "q ";
    ApplyMapping();
}

void TPdfTarget::EndPage(std::vector<TPdfLink> links) {
    if (!page_) return;
    EndText();
    out_ << "Q\n";
    if (split_ >= 0)
        document_.EndSplitPage(split_, out_.Data(), std::move(links));
    else
        document_.AddPage(width_, height_, out_.Data(), std::move(links));
    out_.Clear();
    page_ = false;
    split_ = -1;
}

TPdfTarget TPdfTarget::SplitPage() {
    // A text object ends with the part: the rest begins with drawing that would end it.
    EndText();
    if (page_) split_ = document_.BeginSplitPage(width_, height_, out_.Data());
    // The buffers are set aside for the copy, which would take their room along, and kept
    // for the next page.
    std::string out, run;
    std::vector<TPlaced> placed;
    out.swap(out_.Data());
    run.swap(run_.Data());
    placed.swap(placed_);
    TPdfTarget rest(*this);
    out.clear();
    run.clear();
    placed.clear();
    out_.Data().swap(out);
    run_.Data().swap(run);
    placed_.swap(placed);
    page_ = false;
    split_ = -1;
    return rest;
}

void TPdfTarget::ApplyMapping() {
    for (double value : matrix_)
        out_.Fine(value) << ' ';
    // Qt's miter limit of 2 pen widths from the join is 4 in the PDF's measure.
    out_ << "cm 4 M\n";
    state_ = TState();
}

TRect TPdfTarget::ClipRect() const {
    if (!page_) return {};
    return {0, 0, static_cast<int>(Round(width_ * resolution_ / 72.0)),
            static_cast<int>(Round(height_ * resolution_ / 72.0))};
}

void TPdfTarget::SetMapping(TSize window, TSize viewport) {
    // The old device refused empty extents and kept its mapping; so does this one.
    if (!page_ || window.Width <= 0 || window.Height <= 0 || viewport.Width <= 0 ||
        viewport.Height <= 0)
        return;
    const double scale = 72.0 / resolution_;
    matrix_ = {scale * viewport.Width / window.Width,    0, 0,
               -scale * viewport.Height / window.Height, 0, height_};
    SetPixelSize(static_cast<double>(window.Width) / viewport.Width,
                 static_cast<double>(window.Height) / viewport.Height);
    EndText();
    out_ << "Q q ";
    ApplyMapping();
}

void TPdfTarget::Save() {
    EndText();
    saved_ = state_;
    out_ << "q ";
}

void TPdfTarget::Restore() {
    EndText();
    out_ << "Q\n";
    state_ = saved_;
}

void TPdfTarget::BeginText() {
    if (inText_) return;
    out_ << "BT\n";
    inText_ = true;
}

void TPdfTarget::EndText() {
    if (!inText_) return;
    out_ << "ET\n";
    inText_ = false;
}

void TPdfTarget::Color(TColor color, const char* op) {
    out_.Real((color & 0xFF) / 255.0) << ' ';
    out_.Real(((color >> 8) & 0xFF) / 255.0) << ' ';
    out_.Real(((color >> 16) & 0xFF) / 255.0) << ' ' << op << '\n';
}

void TPdfTarget::FillColor(TColor color) {
    if (!state_.PatternFill && state_.Fill == color) return;
    Color(color, "rg");
    state_.Fill = color;
    state_.PatternFill = false;
}

void TPdfTarget::StrokeColor(TColor color) {
    if (state_.Stroke == color) return;
    Color(color, "RG");
    state_.Stroke = color;
}

void TPdfTarget::LineStyle(double width, int cap, const std::vector<double>& dashes) {
    if (state_.LineWidth != width) {
        out_.Real(width) << " w\n";
        state_.LineWidth = width;
    }
    if (state_.Cap != cap) {
        out_.Int(cap) << " J\n";
        state_.Cap = cap;
    }
    if (state_.Dashes != dashes) {
        out_ << '[';
        for (double length : dashes)
            out_.Real(length) << ' ';
        out_ << "] 0 d\n";
        state_.Dashes = dashes;
    }
}

void TPdfTarget::Emit(const TShape& shape) {
    // A box and a line, which a listing draws by the ten thousand, are put together and
    // appended at once.
    char text[4 * TPdfBytes::kRealRoom + 16];
    char* out = text;
    const auto put = [&out](double value, std::string_view after) {
        out = TPdfBytes::PutReal(out, value);
        std::memcpy(out, after.data(), after.size());
        out += after.size();
    };
    if (shape.Box) {
        const QRectF& box = *shape.Box;
        put(box.x(), " ");
        put(box.y(), " ");
        put(box.width(), " ");
        put(box.height(), " re\n");
        out_ << std::string_view(text, static_cast<std::size_t>(out - text));
        return;
    }
    if (shape.Line) {
        // What a path of one line gives below: no closing, as its ends differ.
        put(shape.Line->x1(), " ");
        put(shape.Line->y1(), " m\n");
        put(shape.Line->x2(), " ");
        put(shape.Line->y2(), " l\n");
        out_ << std::string_view(text, static_cast<std::size_t>(out - text));
        return;
    }
    const QPainterPath& path = *shape.Path;
    QPointF start;
    QPointF last;
    bool open = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            // A subpath that ends where it began is closed, as Qt's stroker reads it.
            if (open && last == start) out_ << "h\n";
            start = last = e;
            open = true;
            out_.Real(e.x) << ' ';
            out_.Real(e.y) << " m\n";
        } else if (e.isLineTo()) {
            last = e;
            out_.Real(e.x) << ' ';
            out_.Real(e.y) << " l\n";
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            out_.Real(e.x) << ' ';
            out_.Real(e.y) << ' ';
            out_.Real(c2.x) << ' ';
            out_.Real(c2.y) << ' ';
            out_.Real(end.x) << ' ';
            out_.Real(end.y) << " c\n";
            last = end;
            i += 2;
        }
    }
    if (open && last == start && path.elementCount() > 2) out_ << "h\n";
}

void TPdfTarget::Fill(const TShape& shape, TColor color) {
    FillColor(color);
    Emit(shape);
    // Qt fills a path by the odd-even rule unless told otherwise.
    out_ << (shape.Box ? "f\n" : "f*\n");
}

void TPdfTarget::FillWithBrush(const TShape& shape) {
    if (brush_.Style == TBrushStyle::Clear) return;
    EndText();
    if (brush_.Style == TBrushStyle::Solid) {
        Fill(shape, brush_.Color);
        return;
    }
    if (mode_ == TBackgroundMode::Opaque) Fill(shape, kWhite);
    const int pattern = document_.Paints().Hatch(brush_.Style, matrix_);
    out_ << TPdfPaints::kPatternSpace << " cs ";
    out_.Real((brush_.Color & 0xFF) / 255.0) << ' ';
    out_.Real(((brush_.Color >> 8) & 0xFF) / 255.0) << ' ';
    out_.Real(((brush_.Color >> 16) & 0xFF) / 255.0) << ' ';
    TPdfPaints::WritePatternName(out_, pattern);
    out_ << " scn\n";
    state_.PatternFill = true;
    Emit(shape);
    out_ << (shape.Box ? "f\n" : "f*\n");
}

void TPdfTarget::StrokePath(const QPainterPath& path, bool roundEnds) {
    Stroke(TShape{nullptr, &path, nullptr}, roundEnds);
}

void TPdfTarget::StrokeLine(const QLineF& line, bool roundEnds) {
    // A line whose ends meet is a path that closes; the path's own rules handle it.
    if (line.p1() == line.p2()) {
        TShapeTarget::StrokeLine(line, roundEnds);
        return;
    }
    Stroke(TShape{nullptr, nullptr, &line}, roundEnds);
}

void TPdfTarget::Stroke(const TShape& shape, bool roundEnds) {
    const int cap = roundEnds ? kRoundCap : kFlatCap;
    if (pen_.Style == TPenStyle::Clear) return;
    EndText();
    const double width = StrokeWidth();
    const std::vector<double>& dashes = StrokeDashes();
    if (!dashes.empty() && mode_ == TBackgroundMode::Opaque) {
        LineStyle(width, cap, {});
        StrokeColor(kWhite);
        Emit(shape);
        out_ << "S\n";
    }
    LineStyle(width, cap, dashes);
    StrokeColor(pen_.Color);
    Emit(shape);
    out_ << "S\n";
}

void TPdfTarget::TextOut(int x, int y, const QString& text) {
    if (!page_ || text.isEmpty()) return;
    TPdfFonts& fonts = document_.Fonts();
    if (!textFont_) textFont_ = &fonts.For(font_);
    TPdfTextFont& font = *textFont_;
    const TTextMetrics& metrics = *font.Metrics;

    // Leading blanks draw nothing: the first glyph is placed where they end. A third of a
    // listing's glyphs are indentation, and a reader that copies the text with its layout
    // still finds the indentation in the glyphs' positions.
    const QChar* chars = text.constData();
    const qsizetype length = text.size();
    double start = 0;
    qsizetype first = 0;
    for (; first < length && chars[first] == u' '; ++first)
        start += metrics.AdvanceOf(u' ');

    double pen = start;
    bool mapped = true;
    // Nearly every text of a listing is Latin-1 set in one face; LatinRun writes it in one
    // pass. Anything else takes the general way through the placed glyphs.
    const int single = LatinRun(font, QStringView(chars + first, length - first), pen,
                                font.Underline || font.StrikeOut);
    if (single < 0) {
        // Each character at the advance the layout measured it with; a pair of surrogates
        // is one glyph that moves by both halves.
        placed_.clear();
        pen = start;
        for (qsizetype i = first; i < length; ++i) {
            const char16_t unit = chars[i].unicode();
            char32_t c = unit;
            double advance = metrics.AdvanceOf(unit);
            if (QChar::isHighSurrogate(unit) && i + 1 < length &&
                chars[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(chars[i], chars[i + 1]);
                advance += metrics.AdvanceOf(chars[i + 1].unicode());
                ++i;
            } else if (QChar::isSurrogate(unit)) {
                // Half a pair stands for no character: Qt draws the replacement character
                // for it, and the character map cannot give back anything else.
                c = QChar::ReplacementCharacter;
            }
            const TPdfGlyph glyph = fonts.Glyph(font, c);
            mapped &= glyph.Mapped;
            if (glyph.Resource >= 0)
                placed_.push_back({glyph.Resource, glyph.Glyph, pen, advance});
            pen += advance;
        }
    }

    const bool rotated = escapement_ % 3600 != 0;
    double ox = x;
    double oy = y;
    if (rotated) {
        Save();
        const double radians = escapement_ / 10.0 * std::numbers::pi / 180;
        const double c = std::cos(radians);
        const double s = std::sin(radians);
        // Counter-clockwise on the page, whose y axis runs downwards.
        out_.Fine(c) << ' ';
        out_.Fine(-s) << ' ';
        out_.Fine(s) << ' ';
        out_.Fine(c) << ' ';
        out_.Int(x) << ' ';
        out_.Int(y) << " cm\n";
        ox = oy = 0;
    }
    if (mode_ == TBackgroundMode::Opaque) {
        EndText();
        const QRectF cell(ox, oy, metrics.TextWidth(text), metrics.TextHeight());
        Fill(TShape{&cell, nullptr, nullptr}, kWhite);
    }
    // Text that the glyphs cannot give back (a character no face has, or a glyph that
    // stands for another character) carries its own text for searching and copying.
    if (!mapped) {
        EndText();
        out_ << "/Span <</ActualText ";
        out_.Text(text) << ">> BDC\n";
    }
    const double baseline = oy + metrics.Ascent();
    if (single >= 0) {
        BeginRun(font);
        if (!run_.Data().empty()) {
            PlaceRun(font, single, fonts.PixelSize(single), ox + start, baseline);
            out_ << run_.Data();
        }
    } else {
        Glyphs(font, ox, baseline);
    }
    if (!mapped) {
        EndText();
        out_ << "EMC\n";
    }
    Decorations(font, ox, baseline, pen);
    if (rotated) Restore();
}

TPdfFastLatin& TPdfTarget::MeetLatin(TPdfTextFont& font, char16_t c) {
    TPdfFastLatin& fast = font.Fast[c];
    TPdfFonts& fonts = document_.Fonts();
    const TPdfGlyph glyph = fonts.Glyph(font, c);
    const bool fastWay =
        glyph.Resource >= 0 && glyph.Mapped && fonts.CodeBytes(glyph.Resource) == 2;
    fast.Resource = fastWay ? glyph.Resource : -1;
    fast.Glyph = glyph.Glyph;
    fast.CodeLength =
        static_cast<std::uint8_t>(PutCode(fast.Code, glyph.Glyph, 2) - fast.Code);
    fast.Advance = font.Metrics->AdvanceOf(c);
    return fast;
}

int TPdfTarget::LatinRun(TPdfTextFont& font, QStringView text, double& pen, bool needPen) {
    run_.Clear();
    if (text.isEmpty()) return 0;
    const char16_t* units = text.utf16();
    const qsizetype length = text.size();
    if (units[0] >= font.Fast.size()) return -1;
    const int resource = FastLatin(font, units[0]).Resource;
    if (resource < 0) return -1;
    const double* widths = document_.Fonts().Widths(resource);
    std::string& bytes = run_.Data();
    bytes.push_back('(');
    char* out = MakeRoom(bytes, 1, static_cast<std::size_t>(length), 2);

    // Nearly always every glyph's width is its advance already: the reader stays where the
    // layout puts the glyphs (the same sums in the same order), so no shift can arise, and
    // the string is written in one pass. A glyph whose width is not settled yet, or is
    // another (a face shared with a font of other advances), takes the general way, which
    // settles it and shifts where it must. Where the text ends matters only to an underline.
    double end = pen;
    for (qsizetype i = 0; i < length; ++i) {
        if (units[i] >= font.Fast.size()) return -1;
        TPdfFastLatin& fast = FastLatin(font, units[i]);
        if (fast.Resource != resource) return -1;
        // A resource's width, once set, stays: a glyph found settled needs no look again.
        if (!fast.Settled) {
            if (widths[fast.Glyph] != fast.Advance) return -1;
            fast.Settled = true;
        }
        // Four bytes copied whatever the length: the room holds four for each glyph.
        std::memcpy(out, fast.Code, sizeof fast.Code);
        out += fast.CodeLength;
        if (needPen) end += fast.Advance;
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    bytes.append(")Tj\n");
    pen = end;
    return resource;
}

void TPdfTarget::BeginRun(const TPdfTextFont& font) {
    BeginText();
    FillColor(font_.Color);
    const int render = font.SyntheticBold ? 2 : 0;
    if (render == 2) {
        // Qt emboldens a face that has no bold by a 24th of the em; a stroke of that width
        // around the outline widens it as much.
        StrokeColor(font_.Color);
        LineStyle(font.PixelSize / 24, kFlatCap, {});
    }
    if (state_.TextRender != render) {
        out_.Int(render) << " Tr\n";
        state_.TextRender = render;
    }
}

void TPdfTarget::PlaceRun(const TPdfTextFont& font, int resource, double size, double x,
                          double baseline) {
    if (state_.TextResource != resource || state_.TextSize != size) {
        TPdfFonts::WriteName(out_, resource);
        out_ << ' ';
        out_.Real(size) << " Tf\n";
        state_.TextResource = resource;
        state_.TextSize = size;
    }
    // A whole matrix for every line: a move by differences (Td) would be fewer bytes, but a
    // reader adds the differences in floating point, and a place that lands a hair off an
    // exact pixel boundary draws its glyph a pixel step aside.
    char text[3 * TPdfBytes::kRealRoom + 16];
    char* out = text;
    const auto put = [&out](std::string_view part) {
        std::memcpy(out, part.data(), part.size());
        out += part.size();
    };
    put("1 0 ");
    out = TPdfBytes::PutReal(out, font.SyntheticItalic ? kSyntheticSlant : 0);
    put(" -1 ");
    out = TPdfBytes::PutReal(out, x);
    put(" ");
    out = TPdfBytes::PutReal(out, baseline);
    put(" Tm\n");
    out_ << std::string_view(text, static_cast<std::size_t>(out - text));
}

void TPdfTarget::Glyphs(const TPdfTextFont& font, double x, double baseline) {
    TPdfFonts& fonts = document_.Fonts();
    BeginRun(font);
    std::size_t i = 0;
    while (i < placed_.size()) {
        const int resource = placed_[i].Resource;
        const double size = fonts.PixelSize(resource);
        const int codeBytes = fonts.CodeBytes(resource);
        PlaceRun(font, resource, size, x + placed_[i].X, baseline);
        // The reader moves by each glyph's width; where that is not where the layout put the
        // next glyph (a glyph measured differently elsewhere, a character not drawn), a
        // shift brings it back.
        run_.Clear();
        std::string& bytes = run_.Data();
        bytes.push_back('(');
        char* out = MakeRoom(bytes, bytes.size(), placed_.size() - i, codeBytes);
        bool shifted = false;
        double reader = placed_[i].X;
        double* widths = fonts.Widths(resource);
        for (; i < placed_.size() && placed_[i].Resource == resource; ++i) {
            const double drift = reader - placed_[i].X;
            if (std::abs(drift) > 1e-4) {
                bytes.resize(static_cast<std::size_t>(out - bytes.data()));
                bytes.push_back(')');
                run_.Real(drift * 1000 / size);
                bytes.push_back('(');
                out = MakeRoom(bytes, bytes.size(), placed_.size() - i, codeBytes);
                shifted = true;
                reader = placed_[i].X;
            }
            out = PutCode(out, placed_[i].Glyph, codeBytes);
            double& width = widths[placed_[i].Glyph];
            if (std::isnan(width)) width = placed_[i].Advance;
            reader += width;
        }
        bytes.resize(static_cast<std::size_t>(out - bytes.data()));
        bytes.push_back(')');
        if (shifted)
            out_ << '[' << bytes << "]TJ\n";
        else
            out_ << bytes << "Tj\n";
    }
}

void TPdfTarget::Decorations(const TPdfTextFont& font, double x, double baseline, double width) {
    if (!font.Underline && !font.StrikeOut) return;
    EndText();
    // Where Qt puts them: from the whole unit left of the text to the whole unit left of its
    // end, a line of the face's thickness.
    const double left = std::floor(x);
    const double right = std::floor(x + width);
    if (right <= left) return;
    auto line = [&](double centre) {
        const QRectF box(left, centre - font.LineWidth / 2, right - left, font.LineWidth);
        Fill(TShape{&box, nullptr, nullptr}, font_.Color);
    };
    if (font.Underline) line(baseline + font.UnderlineOffset);
    if (font.StrikeOut) line(baseline + font.StrikeOutOffset);
}

int TPdfTarget::TextWidth(const QString& text) const {
    return MeasureTextWidth(font_, text);
}

int TPdfTarget::TextHeight(const QString&) const {
    return MeasureTextHeight(font_);
}

void TPdfTarget::Image(const QRectF& box, const QImage& image) {
    const int index = document_.Paints().Image(image);
    if (index < 0) return;
    EndText();
    out_ << "q ";
    out_.Real(box.width()) << " 0 0 ";
    out_.Real(-box.height()) << ' ';
    out_.Real(box.x()) << ' ';
    out_.Real(box.y() + box.height()) << " cm ";
    TPdfPaints::WriteImageName(out_, index);
    out_ << " Do Q\n";
}

void TPdfTarget::Draw(int x, int y, const QImage& image) {
    if (!page_ || image.isNull()) return;
    Image(QRectF(x, y, image.width(), image.height()), image);
}

void TPdfTarget::StretchDraw(const TRect& rect, const QImage& image) {
    if (!page_ || image.isNull()) return;
    const QRectF box = ShapeBox(rect.Left, rect.Top, rect.Right, rect.Bottom);
    if (box.isEmpty()) return;
    Image(box, image);
}

} // namespace vellix
