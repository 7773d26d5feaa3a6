/*
 * Stores drawing calls as small records that can be read back one at a time. Each drawing method
 * clamps its coordinates, puts any text or large set of coordinates into a shared pool, and
 * appends a record holding only the offset or index, so records and pools have to be cleared,
 * moved and kept together. Style setters share equal snapshots in the same way and also update the
 * running style, which text measurement uses. InitObject starts a page and drops the old one, View
 * turns a record back into plain fields, and TakeRecords splits off what has been recorded so far
 * while recording goes on.
 */
#include "render/VirtCanvas.h"

#include "platform/drawing/TextMeasure.h"
#include "platform/text/TextDecoding.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vellix {

namespace {
// Page coordinates are 16 bits; anything beyond is off every page, so it is pinned to the
// edge of the range rather than wrapped round onto the page.
TCoord C(int value) {
    // A value of 40000 becomes 32767, where a bare cast would usually give -25536 and bring the
    // shape back near the page.
    return static_cast<TCoord>(
        std::clamp(value, static_cast<int>(INT16_MIN), static_cast<int>(INT16_MAX)));
}
} // namespace

TVirtCanvas::TVirtCanvas() = default;

void TVirtCanvas::InitObject(int width, int height, const TFont* font, const TPen& pen,
                             const TBrush* brush) {
    width_ = width;
    height_ = height;
    font_ = font ? *font : TFont();
    // The height of the starting font is kept apart from the running font, so later SetFont calls
    // leave it as it is.
    printFontHeight_ = font_.Height();
    brush_ = brush ? *brush : TBrush();
    pen_ = TPen{pen.Color, pen.Style, pen.Width};
    // Records refer to the pools by offset and index, so all of them are emptied together; a
    // record that outlived its pool would point at nothing or at another page's data. PageRect and
    // PrintRect are not reset here.
    records_.clear();
    narrowPool_.clear();
    widePool_.clear();
    fonts_.clear();
    pens_.clear();
    brushes_.clear();
    extents_.clear();
}

// Returns the position of the new entry, 0 for the first. Equal extents are not shared, unlike the
// style snapshots.
std::uint32_t TVirtCanvas::StoreExtent(const TExtent& extent) {
    extents_.push_back(extent);
    return static_cast<std::uint32_t>(extents_.size() - 1);
}

// Appends the text to one of two pools and returns where it lies. With both pools empty, "abc"
// gets offset 0 and length 3, and a following "de" gets offset 3 and length 2. One character
// outside Latin-1 sends the whole text to the wide pool. Repeated texts are stored again each
// time.
TTextRef TVirtCanvas::Store(QStringView text) {
    constexpr std::size_t kLimit = std::numeric_limits<std::uint32_t>::max();
    constexpr qsizetype kLongest = std::numeric_limits<std::int32_t>::max();
    // An empty or overlong text gives a default reference and leaves the pools untouched; the
    // caller still appends its record.
    if (text.isEmpty() || text.size() > kLongest) return {};
    const bool wide = !IsLatin1(text);
    // Offsets count characters within the chosen pool, so this must be read before the append
    // below.
    const qsizetype used = wide ? widePool_.size() : narrowPool_.size();
    // Both operands are widened before the addition, so the sum cannot overflow 32 bits before it
    // is compared with the largest offset.
    if (static_cast<std::size_t>(used) + static_cast<std::size_t>(text.size()) > kLimit) return {};
    TTextRef ref;
    ref.Offset = static_cast<std::uint32_t>(used);
    // The length has 31 bits, which the kLongest check above already guarantees is enough.
    ref.Length = static_cast<std::uint32_t>(text.size()) & 0x7FFFFFFFu;
    ref.Wide = wide ? 1u : 0u;
    if (wide)
        widePool_.append(text);
    else
        AppendLatin1(narrowPool_, text);
    return ref;
}

// Returns a string with its own contents, so it stays valid when the pool later grows or is
// cleared. The Wide flag must pick the same pool that Store used, since the offset means nothing
// in the other.
QString TVirtCanvas::Text(TTextRef ref) const {
    if (ref.Wide) return widePool_.mid(ref.Offset, ref.Length);
    return QString::fromLatin1(narrowPool_.constData() + ref.Offset, ref.Length);
}

void TVirtCanvas::TextOut(int x, int y, const QString& text) {
    TextOut(x, y, QStringView(text));
}

void TVirtCanvas::TextOut(int x, int y, QStringView text) {
    Append(rec::TextOut{C(x), C(y), Store(text)});
}

void TVirtCanvas::LineTo(int x, int y) {
    Append(rec::LineTo{C(x), C(y)});
}

void TVirtCanvas::MoveTo(int x, int y) {
    Append(rec::MoveTo{C(x), C(y)});
}

void TVirtCanvas::SetPenPos(int x, int y) {
    Append(rec::SetPenPos{C(x), C(y)});
}

// The corners are recorded in the order given; nothing here swaps them when x1 is greater than x2.
void TVirtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Append(rec::Rectangle{C(x1), C(y1), C(x2), C(y2)});
}

void TVirtCanvas::FillRect(int x1, int y1, int x2, int y2) {
    Append(rec::FillRect{C(x1), C(y1), C(x2), C(y2)});
}

void TVirtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Append(rec::Ellipse{C(x1), C(y1), C(x2), C(y2)});
}

void TVirtCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    Append(rec::RoundRect{C(x1), C(y1), C(x2), C(y2), C(x3), C(y3)});
}

void TVirtCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    // The eight coordinates go to the extent pool and the record carries just their index, which
    // keeps the record type small for every other kind.
    Append(rec::Arc{StoreExtent({C(x1), C(y1), C(x2), C(y2), C(x3), C(y3), C(x4), C(y4)})});
}

void TVirtCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Append(rec::Chord{StoreExtent({C(x1), C(y1), C(x2), C(y2), C(x3), C(y3), C(x4), C(y4)})});
}

void TVirtCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Append(rec::Pie{StoreExtent({C(x1), C(y1), C(x2), C(y2), C(x3), C(y3), C(x4), C(y4)})});
}

void TVirtCanvas::DrawImage(int x, int y, const QString& name) {
    Append(rec::DrawImage{C(x), C(y), Store(name)});
}

void TVirtCanvas::StretchDrawImage(int x1, int y1, int x2, int y2, const QString& name) {
    Append(rec::StretchDrawImage{StoreExtent({C(x1), C(y1), C(x2), C(y2)}), Store(name)});
}

// Recorded as a bare marker: the canvas keeps no running value for it, as it does for font, pen
// and brush.
void TVirtCanvas::SetTransparent() {
    Append(rec::SetTransparent{});
}

void TVirtCanvas::SetOpaque() {
    Append(rec::SetOpaque{});
}

void TVirtCanvas::WatermarkText(const QString& text, int width, int height, int leftMargin,
                                int bottomMargin) {
    Append(rec::WatermarkText{StoreExtent({C(width), C(height), C(leftMargin), C(bottomMargin)}),
                              Store(text)});
}

namespace {
// A page changes between a few fonts, pens and brushes, again and again (the code font and
// the header's, one pen for each bracket level); each is stored once and shared by index.
template <class T> std::uint32_t Snapshot(std::vector<T>& stored, const T& value) {
    // The search runs from the newest entry back, since a recent style is the likeliest to return.
    // Setting A, B, A yields indexes 0, 1, 0 with two entries stored. Testing before the decrement
    // lets the unsigned counter reach 0 and skips an empty list.
    for (std::size_t i = stored.size(); i-- > 0;)
        if (stored[i] == value) return static_cast<std::uint32_t>(i);
    stored.push_back(value);
    return static_cast<std::uint32_t>(stored.size() - 1);
}
} // namespace

void TVirtCanvas::SetFont(const TFont* font) {
    if (!font) return;
    const std::uint32_t index = Snapshot(fonts_, *font);
    font_ = fonts_[index];
    Append(rec::SetFont{C(font->Height()), index});
}

void TVirtCanvas::SetPen(const TPen* pen) {
    if (!pen) return;
    // Colour, style and width alone decide whether two pens share a snapshot, while the running
    // pen below takes the whole pen passed in.
    const std::uint32_t index = Snapshot(pens_, TPen{pen->Color, pen->Style, pen->Width});
    pen_ = *pen;
    Append(rec::SetPen{index});
}

void TVirtCanvas::SetBrush(const TBrush* brush) {
    if (!brush) return;
    const std::uint32_t index = Snapshot(brushes_, *brush);
    brush_ = *brush;
    Append(rec::SetBrush{index});
}

void TVirtCanvas::SetFontHeight(int height) {
    font_.SetHeight(height);
    const TFont font = font_;
    SetFont(&font);
}

int TVirtCanvas::TextWidth(const QString& text) const {
    return MeasureTextWidth(font_, text);
}

// The height depends on the running font alone, so the text is ignored and an empty one measures
// the same.
int TVirtCanvas::TextHeight(const QString&) const {
    return MeasureTextHeight(font_);
}

void TVirtCanvas::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

// An index outside 0 to Count() - 1 gives a default view, whose Kind is still a valid kind, so
// callers should check the index first. The style pointers lead into this canvas's snapshot lists
// and can dangle once another style is recorded or the lists are squeezed.
TRecordView TVirtCanvas::View(int index) const {
    TRecordView view;
    if (index < 0 || index >= Count()) return view;
    const auto point = [&view](TRecordKind kind, int x, int y) {
        view.Kind = kind;
        view.X1 = x;
        view.Y1 = y;
    };
    const auto box = [&view](TRecordKind kind, int x1, int y1, int x2, int y2) {
        view.Kind = kind;
        view.X1 = x1;
        view.Y1 = y1;
        view.X2 = x2;
        view.Y2 = y2;
    };
    const auto radial = [&](const auto& r) {
        const TExtent& e = extents_[r.Extent];
        box(r.Kind, e.X1, e.Y1, e.X2, e.Y2);
        view.X3 = e.X3;
        view.Y3 = e.Y3;
        view.X4 = e.X4;
        view.Y4 = e.Y4;
    };
    // The visitor needs a handler for every record type; a type added to the variant without one
    // will not compile.
    std::visit(TOverloaded{
                   [&](const rec::TextOut& r) {
                       point(r.Kind, r.X, r.Y);
                       view.Text = Text(r.Text);
                   },
                   [&](const rec::LineTo& r) { point(r.Kind, r.X, r.Y); },
                   [&](const rec::MoveTo& r) { point(r.Kind, r.X, r.Y); },
                   [&](const rec::SetPenPos& r) { point(r.Kind, r.X, r.Y); },
                   [&](const rec::Rectangle& r) { box(r.Kind, r.X1, r.Y1, r.X2, r.Y2); },
                   [&](const rec::Ellipse& r) { box(r.Kind, r.X1, r.Y1, r.X2, r.Y2); },
                   [&](const rec::FillRect& r) { box(r.Kind, r.X1, r.Y1, r.X2, r.Y2); },
                   [&](const rec::Arc& r) { radial(r); },
                   [&](const rec::Chord& r) { radial(r); },
                   [&](const rec::Pie& r) { radial(r); },
                   [&](const rec::RoundRect& r) {
                       box(r.Kind, r.X1, r.Y1, r.X2, r.Y2);
                       view.X3 = r.X3;
                       view.Y3 = r.Y3;
                   },
                   [&](const rec::DrawImage& r) {
                       point(r.Kind, r.X, r.Y);
                       view.Text = Text(r.Name);
                   },
                   [&](const rec::StretchDrawImage& r) {
                       // The second corner sits in the extent's X2 and Y2 but is handed out in X3
                       // and Y3, so the view's own X2 and Y2 stay 0.
                       const TExtent& e = extents_[r.Extent];
                       point(r.Kind, e.X1, e.Y1);
                       view.X3 = e.X2;
                       view.Y3 = e.Y2;
                       view.Text = Text(r.Name);
                   },
                   [&](const rec::SetFont& r) {
                       view.Kind = r.Kind;
                       view.X1 = r.Height;
                       view.Font = &fonts_[r.Snapshot];
                   },
                   [&](const rec::SetPen& r) {
                       view.Kind = r.Kind;
                       view.Pen = &pens_[r.Snapshot];
                   },
                   [&](const rec::SetBrush& r) {
                       view.Kind = r.Kind;
                       view.Brush = &brushes_[r.Snapshot];
                   },
                   [&](const rec::SetTransparent& r) { view.Kind = r.Kind; },
                   [&](const rec::SetOpaque& r) { view.Kind = r.Kind; },
                   [&](const rec::WatermarkText& r) {
                       const TExtent& e = extents_[r.Extent];
                       box(r.Kind, e.X1, e.Y1, e.X2, e.Y2);
                       view.Text = Text(r.Text);
                   },
               },
               records_[static_cast<std::size_t>(index)]);
    return view;
}

void TVirtCanvas::Squeeze(std::size_t spareRecords) {
    // Rebuilds the list when its capacity is too large or too small: with 100 records and 4 spare,
    // a capacity of 128 or of 100 both lead to room for 104. Reserving before the assignment keeps
    // the spare room, which shrink_to_fit would give up.
    if (records_.capacity() != records_.size() + spareRecords) {
        std::vector<TDrawRecord> kept;
        kept.reserve(records_.size() + spareRecords);
        kept.assign(records_.begin(), records_.end());
        records_.swap(kept);
    }
    narrowPool_.squeeze();
    widePool_.squeeze();
    fonts_.shrink_to_fit();
    pens_.shrink_to_fit();
    brushes_.shrink_to_fit();
    extents_.shrink_to_fit();
}

// The pools leave with the records, so every offset and index stays right in the new canvas. This
// one restarts with empty pools, and the next style set is stored afresh at index 0. Sizes,
// rectangles and running style are copied, not moved, because both canvases need them.
std::unique_ptr<TVirtCanvas> TVirtCanvas::TakeRecords() {
    auto part = std::make_unique<TVirtCanvas>();
    part->records_ = std::exchange(records_, {});
    part->narrowPool_ = std::exchange(narrowPool_, {});
    part->widePool_ = std::exchange(widePool_, {});
    part->fonts_ = std::exchange(fonts_, {});
    part->pens_ = std::exchange(pens_, {});
    part->brushes_ = std::exchange(brushes_, {});
    part->extents_ = std::exchange(extents_, {});
    part->font_ = font_;
    part->printFontHeight_ = printFontHeight_;
    part->pen_ = pen_;
    part->brush_ = brush_;
    part->printRect_ = printRect_;
    part->width_ = width_;
    part->height_ = height_;
    part->pageRect_ = pageRect_;
    return part;
}

// Works as a list of permitted kinds, so a new kind counts as not lines until it is added here. A
// canvas with no records answers true.
bool TVirtCanvas::DrawsLinesOnly() const {
    return std::all_of(records_.begin(), records_.end(), [](const TDrawRecord& record) {
        return std::holds_alternative<rec::SetPen>(record) ||
               std::holds_alternative<rec::MoveTo>(record) ||
               std::holds_alternative<rec::LineTo>(record) ||
               std::holds_alternative<rec::SetPenPos>(record);
    });
}

// Counts capacity, not size, so room held for further records is included and Squeeze lowers the
// figure. Memory that a font or other element holds outside its own object is not counted.
std::size_t TVirtCanvas::MemoryUse() const {
    return records_.capacity() * sizeof(TDrawRecord) +
           static_cast<std::size_t>(narrowPool_.capacity()) +
           static_cast<std::size_t>(widePool_.capacity()) * sizeof(QChar) +
           fonts_.capacity() * sizeof(TFont) + pens_.capacity() * sizeof(TPen) +
           brushes_.capacity() * sizeof(TBrush) + extents_.capacity() * sizeof(TExtent);
}

} // namespace vellix
