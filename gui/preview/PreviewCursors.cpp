/*
 * Loads one cursor per slot when the table is built and afterwards only hands out references to
 * them. For each slot the constructor tries the high-density picture on dense screens, then the
 * normal one, then a standard shape, and notes in own_ whether a picture was found. Cursor and
 * IsOwnPicture just look up the result.
 */
#include "gui/preview/PreviewCursors.h"

#include "platform/drawing/ResourcePictures.h"

#include <QPixmap>

namespace vellix {

namespace {

// Slots count from 1 and the arrays from 0.
int IndexOf(TCursorSlot slot) {
    return static_cast<int>(slot) - 1;
}

Qt::CursorShape Fallback(TCursorSlot slot) {
    return slot == TCursorSlot::Select ? Qt::PointingHandCursor : Qt::CrossCursor;
}

} // namespace

const std::array<TCursorPicture, 3>& PreviewCursorPictures() {
    // The magnifiers' hot spot is the centre of the lens; the selecting arrow's its tip.
    static const std::array<TCursorPicture, 3> pictures{{
        {TCursorSlot::ZoomIn, QStringLiteral("CUR_ZOOMIN"), QPoint(12, 12)},
        {TCursorSlot::ZoomOut, QStringLiteral("CUR_ZOOMOUT"), QPoint(12, 12)},
        {TCursorSlot::Select, QStringLiteral("CUR_SELECT"), QPoint(3, 2)},
    }};
    return pictures;
}

TPreviewCursors::TPreviewCursors(qreal devicePixelRatio) {
    for (const TCursorPicture& picture : PreviewCursorPictures()) {
        const int index = IndexOf(picture.Slot);
        QImage image;
        qreal ratio = 1.0;
        // A screen at 1.5 already takes the twin. If that is missing, the ratio goes back to 1
        // along with the normal picture, so size and ratio always match.
        if (devicePixelRatio > 1.25) {
            image = LoadResourcePicture(picture.Name + QStringLiteral("@2x"));
            ratio = 2.0;
        }
        if (image.isNull()) {
            image = LoadResourcePicture(picture.Name);
            ratio = 1.0;
        }
        if (image.isNull()) {
            // own_ keeps its initial false for this slot.
            cursors_[index] = QCursor(Fallback(picture.Slot));
            continue;
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(ratio);
        cursors_[index] = QCursor(pixmap, picture.HotSpot.x(), picture.HotSpot.y());
        own_[index] = true;
    }
}

const QCursor& TPreviewCursors::Cursor(TCursorSlot slot) const {
    return cursors_[IndexOf(slot)];
}

bool TPreviewCursors::IsOwnPicture(TCursorSlot slot) const {
    return own_[IndexOf(slot)];
}

} // namespace vellix
