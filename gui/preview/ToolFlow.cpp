/*
 * Lays items out in wrapped lines through one routine, Flow, which either only measures or also
 * places. The height, the line count and the real placement all come from that same walk, so they
 * agree for a given width. The size hints are worked out without it, from the items' own hints.
 * Empty items, such as those of hidden widgets, take neither room nor spacing.
 */
#include "gui/preview/ToolFlow.h"

#include <algorithm>
#include <QWidget>

namespace vellix {

TToolFlow::TToolFlow(QWidget* parent, int spacing) : QLayout(parent), spacing_(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

TToolFlow::~TToolFlow() {
    // The loop ends when takeAt finds the list empty and returns null. Deleting a widget's layout
    // item leaves the widget itself alive.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TToolFlow::addItem(QLayoutItem* item) {
    items_.append(item);
}

int TToolFlow::count() const {
    return static_cast<int>(items_.size());
}

QLayoutItem* TToolFlow::itemAt(int index) const {
    // Gives null past the end, which is how Qt's walks over a layout know to stop.
    return items_.value(index);
}

QLayoutItem* TToolFlow::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.takeAt(index);
}

Qt::Orientations TToolFlow::expandingDirections() const {
    return {};
}

int TToolFlow::heightForWidth(int width) const {
    // The rectangle's height can be 0 because wrapping depends on the width alone.
    return Flow(QRect(0, 0, width, 0), false);
}

int TToolFlow::LineCount(int width) const {
    int lines = 0;
    Flow(QRect(0, 0, width, 0), false, &lines);
    return lines;
}

QSize TToolFlow::minimumSize() const {
    // As narrow as the window may become: a group that does not fit is clipped.
    int height = 0;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) height = std::max(height, item->sizeHint().height());
    const QMargins margins = contentsMargins();
    return QSize(margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

QSize TToolFlow::sizeHint() const {
    // Everything on one line.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        // Spacing goes only between items: widths of 40 and 60 with a spacing of 6 make 106.
        width += (width > 0 ? spacing_ : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(),
                 height + margins.top() + margins.bottom());
}

void TToolFlow::setGeometry(const QRect& rect) {
    // The base class records the rectangle, so that geometry() reports it.
    QLayout::setGeometry(rect);
    Flow(rect, true);
}

int TToolFlow::Flow(const QRect& rect, bool place, int* lines) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    int lineCount = 0;
    // The items of the line being filled, placed once its height is known so that each is
    // centred on the line.
    QList<QLayoutItem*> line;
    // Uses the current y and lineHeight, so it must run before either moves on to the next line.
    // An item 20 high on a line of 30 moves down by 5.
    const auto finishLine = [&] {
        if (place)
            for (QLayoutItem* item : line) {
                const QRect at = item->geometry();
                item->setGeometry(QRect(at.x(), y + (lineHeight - at.height()) / 2, at.width(),
                                        at.height()));
            }
        line.clear();
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize size = item->sizeHint();
        // In a width of 100 with spacing 6, items of 40 and 50 end at 96 and share a line; a third
        // of 30 would start at 102 and wraps. The first item of a line is never wrapped, however
        // wide, so no line is left empty.
        if (!line.isEmpty() && x + size.width() > area.x() + area.width()) {
            finishLine();
            y += lineHeight + spacing_;
            x = area.x();
            lineHeight = 0;
        }
        if (line.isEmpty()) ++lineCount;
        if (place) item->setGeometry(QRect(QPoint(x, y), size));
        line.append(item);
        x += size.width() + spacing_;
        lineHeight = std::max(lineHeight, size.height());
    }
    finishLine();
    if (lines) *lines = lineCount;
    const QMargins margins = contentsMargins();
    // The top margin is already in y. With nothing to show, the result is the two margins and the
    // line count 0.
    return y + lineHeight - rect.y() + margins.bottom();
}

} // namespace vellix
