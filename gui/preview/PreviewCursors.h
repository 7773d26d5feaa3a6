#pragma once
// The preview's three cursors, our own pictures from the program's resources: slot 1
// "CUR_ZOOMIN", slot 2 "CUR_ZOOMOUT" and slot 3 "CUR_SELECT", the one shown over page
// pictures, where a click marks or unmarks the page. Each picture is 32 x 32 pixels with a
// 64 x 64 "@2x" twin for high-density screens; hot spots are in the 32-pixel grid. A cursor
// whose picture is missing falls back to a standard shape. The table owns its cursors.

#include <array>
#include <QCursor>
#include <QPoint>
#include <QString>

namespace vellix {

enum class TCursorSlot { ZoomIn = 1, ZoomOut = 2, Select = 3 };

struct TCursorPicture {
    TCursorSlot Slot;
    QString Name;
    QPoint HotSpot;
};

// The pictures and their hot spots, by slot.
const std::array<TCursorPicture, 3>& PreviewCursorPictures();

class TPreviewCursors {
public:
    // Loads the three cursors for screens of that device pixel ratio.
    explicit TPreviewCursors(qreal devicePixelRatio = 1.0);

    const QCursor& Cursor(TCursorSlot slot) const;
    // True when the slot's cursor is our own picture, not the fallback shape.
    bool IsOwnPicture(TCursorSlot slot) const;

private:
    std::array<QCursor, 3> cursors_;
    std::array<bool, 3> own_{};
};

} // namespace vellix
