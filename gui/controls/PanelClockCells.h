#pragma once
// The cells of the clock panel, worked out apart from the widget so that a test can check
// them without a display: in clock mode the time and the three lock cells, in resources mode
// the three resource figures. Rectangles are in the panel's client pixels (outer edges of a
// cell, frame included); the panel draws exactly what these functions return.

#include "gui/controls/SystemResources.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace vellix {

enum class TPanelMode { pmClock, pmResources };
enum class TPanelBevel { bvNone, bvLowered, bvRaised };

enum class TClockCellKind { Time, NumLock, CapsLock, ScrollLock, Gdi, System, User };

struct TClockCell {
    TClockCellKind Kind = TClockCellKind::Time;
    QRect Rect;
    QString Text;
    bool Alert = false; // drawn in the alert font
    friend bool operator==(const TClockCell&, const TClockCell&) = default;
};

// The time cell (at most `clockWidth` wide) and the lock cells that share the rest of the
// panel; a lock cell no wider than twice the frame is left out. `locks` holds the lock bits
// of KeyboardLocks.h; a lock that is off shows an empty cell.
std::vector<TClockCell> ClockModeCells(QRect client, int clockWidth, int space, int bevelWidth,
                                       const QString& time, int locks);

// The three figures, "GDI:85%" and so on, in cells that share the panel; a figure below the
// alert level is marked for the alert font.
std::vector<TClockCell> ResourceModeCells(QRect client, int space, const TFreeResources& figures,
                                          int alertLevel);

// The inside of a cell once its frame is taken off (the cell itself without a frame).
QRect CellInside(QRect cell, TPanelBevel bevel, int bevelWidth);

// Where text of that size starts in a cell's inside: centred, but never closer than one
// pixel to the inside's left or top edge.
QPoint CellTextOrigin(QRect inside, QSize text);

} // namespace vellix
