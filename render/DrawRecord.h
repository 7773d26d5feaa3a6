#pragma once
// One recorded drawing operation of a page, as a small plain value. Coordinates are page
// units in 16 bits. Texts, image names and style snapshots live in the canvas that holds
// the record and are referred to by index, so a record is 20 bytes whatever it draws and a
// long job stays small. The replay visits the variant: a kind that it forgets to handle
// does not compile.

#include <cstdint>
#include <variant>

namespace vellix {

// The kinds as the page dump numbers them (1 and 19 are not used).
enum class TRecordKind : std::uint8_t {
    TextOut = 0,
    LineTo = 2,
    Arc = 3,
    Rectangle = 4,
    RoundRect = 5,
    Ellipse = 6,
    Pie = 7,
    DrawImage = 8,
    StretchDrawImage = 9,
    SetFont = 10,
    SetPen = 11,
    SetBrush = 12,
    SetPenPos = 13,
    Chord = 14,
    MoveTo = 15,
    FillRect = 16,
    SetTransparent = 17,
    SetOpaque = 18,
    WatermarkText = 20,
};

using TCoord = std::int16_t;

// A span of one of the owning canvas's two text pools: the one-byte pool of Latin-1 text
// (nearly every text of a listing) or the pool of text beyond it.
// The pool is told by a bit of the length, so that a reference stays eight bytes, as the
// records that hold one are counted in millions.
struct TTextRef {
    std::uint32_t Offset = 0;
    std::uint32_t Length : 31 = 0;
    std::uint32_t Wide : 1 = 0;
};

// The points of a shape that needs more than two (a box and two radial points, a stretched
// picture's box, a watermark's page measures), kept beside the records by the canvas.
struct TExtent {
    TCoord X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
};

namespace rec {

template <TRecordKind K> struct Point {
    static constexpr TRecordKind Kind = K;
    TCoord X, Y;
};

template <TRecordKind K> struct Box {
    static constexpr TRecordKind Kind = K;
    TCoord X1, Y1, X2, Y2;
};

// A box and two radial points, in the canvas's extent `Extent`.
template <TRecordKind K> struct Radial {
    static constexpr TRecordKind Kind = K;
    std::uint32_t Extent;
};

template <TRecordKind K> struct Mode { static constexpr TRecordKind Kind = K; };

using LineTo = Point<TRecordKind::LineTo>;
using MoveTo = Point<TRecordKind::MoveTo>;
using SetPenPos = Point<TRecordKind::SetPenPos>;
using Rectangle = Box<TRecordKind::Rectangle>;
using Ellipse = Box<TRecordKind::Ellipse>;
using FillRect = Box<TRecordKind::FillRect>;
using Arc = Radial<TRecordKind::Arc>;
using Chord = Radial<TRecordKind::Chord>;
using Pie = Radial<TRecordKind::Pie>;
using SetTransparent = Mode<TRecordKind::SetTransparent>;
using SetOpaque = Mode<TRecordKind::SetOpaque>;

struct TextOut {
    static constexpr TRecordKind Kind = TRecordKind::TextOut;
    TCoord X, Y;
    TTextRef Text;
};

struct RoundRect {
    static constexpr TRecordKind Kind = TRecordKind::RoundRect;
    TCoord X1, Y1, X2, Y2, X3, Y3; // X3, Y3: width and height of the corner ellipse
};

struct DrawImage {
    static constexpr TRecordKind Kind = TRecordKind::DrawImage;
    TCoord X, Y;
    TTextRef Name;
};

// The box is X1, Y1, X2, Y2 of the extent.
struct StretchDrawImage {
    static constexpr TRecordKind Kind = TRecordKind::StretchDrawImage;
    std::uint32_t Extent;
    TTextRef Name;
};

struct SetFont {
    static constexpr TRecordKind Kind = TRecordKind::SetFont;
    TCoord Height; // the font's height when it was recorded; printed text is sized by it
    std::uint32_t Snapshot;
};

struct SetPen {
    static constexpr TRecordKind Kind = TRecordKind::SetPen;
    std::uint32_t Snapshot;
};

struct SetBrush {
    static constexpr TRecordKind Kind = TRecordKind::SetBrush;
    std::uint32_t Snapshot;
};

// The extent's X1, Y1, X2, Y2 are the page's width, height, left and bottom margins.
struct WatermarkText {
    static constexpr TRecordKind Kind = TRecordKind::WatermarkText;
    std::uint32_t Extent;
    TTextRef Text;
};

} // namespace rec

using TDrawRecord =
    std::variant<rec::TextOut, rec::LineTo, rec::Arc, rec::Rectangle, rec::RoundRect, rec::Ellipse,
                 rec::Pie, rec::DrawImage, rec::StretchDrawImage, rec::SetFont, rec::SetPen,
                 rec::SetBrush, rec::SetPenPos, rec::Chord, rec::MoveTo, rec::FillRect,
                 rec::SetTransparent, rec::SetOpaque, rec::WatermarkText>;

inline TRecordKind KindOf(const TDrawRecord& record) {
    return std::visit([](const auto& r) { return r.Kind; }, record);
}

// Helper for visiting records with one lambda per kind.
template <class... Handlers> struct TOverloaded : Handlers... { using Handlers::operator()...; };
template <class... Handlers> TOverloaded(Handlers...) -> TOverloaded<Handlers...>;

} // namespace vellix
