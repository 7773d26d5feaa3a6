/*
 * Divides the panel into cells and decides what each one says. Both modes lay three equal cells
 * with LayThree, clock mode to the right of the time cell and resources mode across the full
 * width; Span then gives them the panel's height. CellInside and CellTextOrigin serve the drawing
 * step afterwards: the first takes off the frame, the second places the text in what remains.
 */
#include "gui/controls/PanelClockCells.h"

#include "gui/controls/KeyboardLocks.h"

#include <algorithm>
#include <array>

namespace vellix {

namespace {

// Division rounded down, for widths that come out negative on a panel narrower than its
// cells.
int FloorDiv(int a, int b) {
    // C++ division drops the fraction towards zero, so -1 / 3 is 0; the correction makes it -1.
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// A cell of the client's height; one squeezed to nothing stays empty, never inside out.
QRect Span(const QRect& client, int left, int right) {
    return QRect(left, client.top(), std::max(right - left, 0), client.height());
}

// The right edges of three cells from `left` that share the space up to the client's right
// less `space`: each `width` wide, the third reaching the end.
struct TThreeCells {
    std::array<int, 3> lefts{};
    std::array<int, 3> rights{};
};
// For a client 219 wide with left 97, width 39 and space 1, the cells run 97 to 136, 137 to 176
// and 177 to 218, right edges exclusive. The last is 41 wide because it takes up what the division
// left over.
TThreeCells LayThree(const QRect& client, int left, int width, int space) {
    const int end = client.left() + client.width(); // exclusive
    TThreeCells cells;
    for (int i = 0; i < 3; ++i) {
        // The third cell asks for more than remains, and the limit below cuts it back to the end
        // less the space.
        const int wanted = i == 2 ? end : width;
        cells.lefts[i] = left;
        cells.rights[i] = std::min(left + wanted, end - space);
        left = cells.rights[i] + space;
    }
    return cells;
}

} // namespace

std::vector<TClockCell> ClockModeCells(QRect client, int clockWidth, int space, int bevelWidth,
                                       const QString& time, int locks) {
    const int end = client.left() + client.width();
    std::vector<TClockCell> cells;
    cells.push_back({TClockCellKind::Time, Span(client, client.left(), std::min(end, clockWidth)),
                     time, false});

    const int left = client.left() + clockWidth + space;
    // Three spaces are taken off: one after each cell, including the last.
    const int width = FloorDiv(end - left - 3 * space, 3);
    const TThreeCells lay = LayThree(client, left, width, space);
    struct TLock {
        TClockCellKind kind;
        int bit;
        const char* text;
    };
    constexpr TLock kLocks[] = {{TClockCellKind::NumLock, kNumLock, "NUM"},
                                {TClockCellKind::CapsLock, kCapsLock, "CAPS"},
                                {TClockCellKind::ScrollLock, kScrollLock, "SCRL"}};
    for (int i = 0; i < 3; ++i) {
        // Such a cell would be all frame with no room for text. The others keep their places when
        // one is dropped.
        if (lay.rights[i] - lay.lefts[i] <= 2 * bevelWidth) continue;
        const QString text =
            (locks & kLocks[i].bit) ? QString::fromLatin1(kLocks[i].text) : QString();
        cells.push_back({kLocks[i].kind, Span(client, lay.lefts[i], lay.rights[i]), text, false});
    }
    return cells;
}

std::vector<TClockCell> ResourceModeCells(QRect client, int space, const TFreeResources& figures,
                                          int alertLevel) {
    // A client 219 wide with space 1 gives (219 - 3) / 3 = 72 pixels for each cell.
    const int width = FloorDiv(client.width() - 3 * space, 3);
    const TThreeCells lay = LayThree(client, client.left(), width, space);
    struct TFigure {
        TClockCellKind kind;
        const char* label;
        int value;
    };
    const TFigure shown[] = {{TClockCellKind::Gdi, "GDI:", figures.Gdi},
                             {TClockCellKind::System, "SYS:", figures.System},
                             {TClockCellKind::User, "USR:", figures.User}};
    std::vector<TClockCell> cells;
    for (int i = 0; i < 3; ++i) {
        const QString text =
            QString::fromLatin1(shown[i].label) + QString::number(shown[i].value) + u'%';
        // The comparison is strict: at level 20, a figure of 20 is normal and 19 is an alert.
        cells.push_back({shown[i].kind, Span(client, lay.lefts[i], lay.rights[i]), text,
                         shown[i].value < alertLevel});
    }
    return cells;
}

QRect CellInside(QRect cell, TPanelBevel bevel, int bevelWidth) {
    if (bevel == TPanelBevel::bvNone || bevelWidth <= 0) return cell;
    return QRect(cell.left() + bevelWidth, cell.top() + bevelWidth,
                 std::max(cell.width() - 2 * bevelWidth, 0),
                 std::max(cell.height() - 2 * bevelWidth, 0));
}

QPoint CellTextOrigin(QRect inside, QSize text) {
    // Text of 50 pixels in an inside of 94 starts at 22. Text of 40 in 30 would start at -5 and is
    // moved to 1, so its beginning stays visible and its end is what gets cut.
    const int x = std::max(FloorDiv(inside.width() - text.width(), 2), 1);
    const int y = std::max(FloorDiv(inside.height() - text.height(), 2), 1);
    return QPoint(inside.left() + x, inside.top() + y);
}

} // namespace vellix
