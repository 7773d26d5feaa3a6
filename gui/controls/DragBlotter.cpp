#include "gui/controls/DragBlotter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace vellix {

namespace {

using Kind = TBlotterShape::Kind;

TBlotterShape Line(int x1, int y1, int x2, int y2, TColor pen) {
    return {Kind::Line, {x1, y1}, {x2, y2}, pen, pen};
}

TBlotterShape Box(int x1, int y1, int x2, int y2, TColor pen, TColor brush) {
    return {Kind::Rectangle, {x1, y1}, {x2, y2}, pen, brush};
}

} // namespace

std::vector<TBlotterShape> DragBlotterShapes(int W, int H, TColor panelColor) {
    constexpr TColor black = kBlack;
    constexpr TColor silver = kBlotterSilver;
    constexpr TColor yellow = kBlotterYellow;
    constexpr TColor olive = kBlotterOlive;
    std::vector<TBlotterShape> s;

    // The face, then the rails along the four sides.
    s.push_back(Box(0, 0, W, H, black, panelColor));
    const TColor railPens[] = {black, silver, black, silver, black};
    const int railX[] = {0, 1, 4, W - 4, W - 1};
    for (int i = 0; i < 5; ++i)
        s.push_back(Line(railX[i], 0, railX[i], H, railPens[i]));
    const int railY[] = {0, 1, 4, H - 4, H - 1};
    for (int i = 0; i < 5; ++i)
        s.push_back(Line(0, railY[i], W, railY[i], railPens[i]));

    // Highlights and shadows of the corner pieces.
    s.push_back(Line(1, 1, 1, 15, yellow));
    s.push_back(Line(1, 1, 15, 1, yellow));
    s.push_back(Line(1, H - 1, 1, H - 16, yellow));
    s.push_back(Line(W - 2, H - 1, W - 15, H - 1, black));
    s.push_back(Line(W - 1, H - 1, W - 1, H - 15, black));
    s.push_back(Line(W - 15, H - 1, W - 16, H - 1, yellow));
    s.push_back(Line(W - 1, H - 15, W - 1, H - 16, yellow));
    s.push_back(Line(W - 15, 1, W - 1, 1, yellow));
    s.push_back(Line(5, 5, 5, 12, black));
    s.push_back(Line(5, 5, 12, 5, black));
    s.push_back(Line(5, H - 5, 5, H - 12, black));
    s.push_back(Line(5, H - 5, 12, H - 5, black));
    s.push_back(Line(6, H - 5, 11, H - 5, yellow));
    s.push_back(Line(W - 5, H - 5, W - 5, H - 12, yellow));
    s.push_back(Line(W - 5, H - 5, W - 12, H - 5, yellow));
    s.push_back(Line(W - 11, 5, W - 5, 5, black));
    s.push_back(Line(W - 5, 5, W - 5, 13, yellow));

    // The mitres where the corner pieces meet the rails.
    s.push_back(Line(1, 15, 4, 12, black));
    s.push_back(Line(2, H - 13, 3, H - 12, black));
    s.push_back(Line(15, 1, 12, 4, black));
    s.push_back(Line(2, H - 14, 5, H - 11, yellow));
    s.push_back(Line(11, H - 5, 15, H - 1, black));
    s.push_back(Line(W - 15, H - 1, W - 10, H - 6, yellow));
    s.push_back(Line(W - 1, H - 15, W - 6, H - 10, yellow));
    s.push_back(Line(W - 1, 16, W - 5, 12, black));
    s.push_back(Line(W - 14, 2, W - 12, 4, black));

    // The olive corner pieces: top left, bottom left, bottom right, top right.
    s.push_back(Box(2, 2, 5, 12, olive, olive));
    s.push_back(Box(2, 2, 12, 5, olive, olive));
    s.push_back(Line(12, 2, 14, 2, olive));
    s.push_back(Line(12, 3, 13, 3, olive));
    s.push_back(Line(2, 12, 2, 14, olive));
    s.push_back(Line(3, 12, 3, 13, olive));
    s.push_back(Box(2, H - 1, 12, H - 4, olive, olive));
    s.push_back(Box(2, H - 2, 5, H - 11, olive, olive));
    s.push_back(Line(2, H - 13, 3, H - 12, olive));
    s.push_back(Line(2, H - 12, 4, H - 12, olive));
    s.push_back(Line(12, H - 3, 13, H - 2, olive));
    s.push_back(Line(12, H - 2, 14, H - 2, olive));
    s.push_back(Box(W - 1, H - 1, W - 11, H - 4, olive, olive));
    s.push_back(Box(W - 1, H - 1, W - 4, H - 11, olive, olive));
    s.push_back(Line(W - 3, H - 12, W - 1, H - 12, olive));
    s.push_back(Line(W - 2, H - 13, W - 1, H - 13, olive));
    s.push_back(Line(W - 12, H - 3, W - 12, H - 1, olive));
    s.push_back(Line(W - 13, H - 2, W - 13, H - 1, olive));
    s.push_back(Box(W - 11, 2, W - 1, 5, olive, olive));
    s.push_back(Box(W - 1, 13, W - 4, 2, olive, olive));
    s.push_back(Line(W - 12, 2, W - 12, 4, olive));
    s.push_back(Line(W - 13, 2, W - 13, 1, olive));
    s.push_back(Line(W - 2, 13, W - 4, 13, olive));
    s.push_back(Line(W - 2, 14, W - 1, 14, olive));

    // The outer edge of the corners, over everything.
    s.push_back(Line(0, 0, 0, 10, black));
    s.push_back(Line(0, H - 1, 13, H - 1, black));
    s.push_back(Line(0, H - 1, 0, H - 14, black));
    s.push_back(Line(W - 1, 0, W - 14, 0, black));
    s.push_back(Line(W - 1, 0, W - 1, 13, black));
    s.push_back(Line(W - 1, H - 1, W - 14, H - 1, black));
    s.push_back(Line(W - 1, H - 1, W - 1, H - 14, black));
    return s;
}

std::vector<QPoint> BlotterLinePixels(QPoint from, QPoint to) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    std::vector<QPoint> pixels;
    pixels.reserve(steps);
    for (int i = 0; i < steps; ++i)
        pixels.emplace_back(from.x() + static_cast<int>(std::lround(double(i) * dx / steps)),
                            from.y() + static_cast<int>(std::lround(double(i) * dy / steps)));
    return pixels;
}

std::vector<TBlotterFill> BlotterShapeFills(const TBlotterShape& shape) {
    const QPoint a = shape.From;
    const QPoint b = shape.To;
    if (shape.Shape == Kind::Rectangle) {
        const int left = std::min(a.x(), b.x());
        const int right = std::max(a.x(), b.x());
        const int top = std::min(a.y(), b.y());
        const int bottom = std::max(a.y(), b.y());
        if (right <= left || bottom <= top) return {};
        std::vector<TBlotterFill> fills{{QRect(left, top, right - left, bottom - top), shape.Pen}};
        if (shape.Brush != shape.Pen && right - left > 2 && bottom - top > 2)
            fills.push_back(
                {QRect(left + 1, top + 1, right - left - 2, bottom - top - 2), shape.Brush});
        return fills;
    }
    if (a == b) return {};
    // A straight run is one rectangle; anything else goes pixel by pixel.
    if (a.y() == b.y()) {
        const int left = a.x() < b.x() ? a.x() : b.x() + 1;
        return {{QRect(left, a.y(), std::abs(b.x() - a.x()), 1), shape.Pen}};
    }
    if (a.x() == b.x()) {
        const int top = a.y() < b.y() ? a.y() : b.y() + 1;
        return {{QRect(a.x(), top, 1, std::abs(b.y() - a.y())), shape.Pen}};
    }
    std::vector<TBlotterFill> fills;
    for (const QPoint& p : BlotterLinePixels(a, b))
        fills.push_back({QRect(p, QSize(1, 1)), shape.Pen});
    return fills;
}

std::vector<TBlotterFill> DragBlotterFills(int width, int height, TColor panelColor) {
    std::vector<TBlotterFill> fills;
    for (const TBlotterShape& shape : DragBlotterShapes(width, height, panelColor)) {
        const auto more = BlotterShapeFills(shape);
        fills.insert(fills.end(), more.begin(), more.end());
    }
    return fills;
}

// The dotted outline of a drag: a one-pixel frame of alternating dark and light dots that
// reads on any background, made of four thin strips. On the screen each strip is a window
// of its own (no window shapes needed, which not every display offers); inside a widget
// they are children laid over the others. They never take input or focus.
class TDragOutlineStrip : public QWidget {
public:
    explicit TDragOutlineStrip(QWidget* canvas)
        : QWidget(canvas, canvas
                              ? Qt::Widget
                              : Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                    Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                                    Qt::WindowDoesNotAcceptFocus) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
    }

    // Dots are placed by their position in the canvas, so the four strips make one pattern.
    void Place(const QRect& strip) {
        phase_ = (strip.x() + strip.y()) & 1;
        setGeometry(strip);
        if (parentWidget()) raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                painter.fillRect(x, y, 1, 1, (x + y + phase_) & 1 ? Qt::white : Qt::black);
    }

private:
    int phase_ = 0;
};

class TDragOutline {
public:
    explicit TDragOutline(QWidget* canvas) : canvas_(canvas) {
        for (auto& strip : strips_)
            strip = new TDragOutlineStrip(canvas);
    }
    ~TDragOutline() {
        for (auto& strip : strips_)
            delete strip.data();
    }
    TDragOutline(const TDragOutline&) = delete;
    TDragOutline& operator=(const TDragOutline&) = delete;

    // Whether it can be drawn on that canvas: it was made for it, and the canvas has not
    // taken the strips with it when it went.
    bool DrawsOn(const QWidget* canvas) const {
        if (canvas_.data() != canvas) return false;
        for (const auto& strip : strips_)
            if (!strip) return false;
        return true;
    }
    QRect Shown() const { return shown_; }

    void Show(const QRect& bounds) {
        const QRect r = bounds.normalized();
        const QRect parts[] = {
            QRect(r.left(), r.top(), r.width(), 1),
            QRect(r.left(), r.bottom(), r.width(), 1),
            QRect(r.left(), r.top(), 1, r.height()),
            QRect(r.right(), r.top(), 1, r.height()),
        };
        for (int i = 0; i < 4; ++i)
            strips_[i]->Place(parts[i]);
        shown_ = r;
    }

    void Hide() {
        for (auto& strip : strips_)
            if (strip) strip->hide();
        shown_ = QRect();
    }

private:
    QPointer<QWidget> canvas_;
    QPointer<TDragOutlineStrip> strips_[4];
    QRect shown_;
};

TDragBlotter::TDragBlotter(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TDragBlotter::~TDragBlotter() = default;

void TDragBlotter::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void TDragBlotter::SetBorderWidth(int pixels) {
    borderWidth_ = std::max(pixels, 0);
    setContentsMargins(borderWidth_, borderWidth_, borderWidth_, borderWidth_);
}

QRect TDragBlotter::OutlineRect() const {
    return outline_ ? outline_->Shown() : QRect();
}

void TDragBlotter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const TBlotterFill& fill : DragBlotterFills(width(), height(), color_))
        painter.fillRect(fill.Rect, ToQColor(fill.Color));
}

QWidget* TDragBlotter::Target() const {
    switch (moveWho_) {
    case TWhoToMove::mwSelf:
        return const_cast<TDragBlotter*>(this);
    case TWhoToMove::mwParent:
        return parentWidget();
    case TWhoToMove::mwNone:
        break;
    }
    return nullptr;
}

QRect TDragBlotter::TargetBounds() const {
    if (!target_) return {};
    // A window is outlined on the screen by its frame; a child in its parent's coordinates.
    return target_->isWindow() ? target_->frameGeometry() : target_->geometry();
}

void TDragBlotter::mousePressEvent(QMouseEvent* event) {
    QWidget* target = Target();
    if (event->button() != Qt::LeftButton || !target || dragging_) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // A Wayland compositor lets no program place its own windows; it moves them itself.
    if (target->isWindow() && QGuiApplication::platformName().startsWith(u"wayland") &&
        target->windowHandle() && target->windowHandle()->startSystemMove())
        return;

    target_ = target;
    // The outline goes where the target can be seen moving: over the whole screen for a
    // window, else over the widget the target sits in.
    QWidget* canvas = target->isWindow() ? nullptr : target->parentWidget();
    if (!outline_ || !outline_->DrawsOn(canvas)) outline_ = std::make_unique<TDragOutline>(canvas);
    start_ = current_ = event->position().toPoint();
    outline_->Show(TargetBounds());
    // Captured outright: the outline's windows appearing under a pressed button would
    // otherwise take the rest of the drag from the panel.
    grabMouse();
    dragging_ = true;
}

void TDragBlotter::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    event->accept();
    current_ = event->position().toPoint();
    outline_->Show(TargetBounds().translated(current_ - start_));
}

void TDragBlotter::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const QPoint moved = event->position().toPoint() - start_;
    QPointer<QWidget> target = target_;
    EndDrag();
    // Moved, not hidden and shown again as the old system did: hiding a modal window would
    // end it.
    if (target && !moved.isNull()) target->move(target->pos() + moved);
}

void TDragBlotter::hideEvent(QHideEvent* event) {
    // A panel that goes away in the middle of a drag leaves no outline behind.
    EndDrag();
    QWidget::hideEvent(event);
}

void TDragBlotter::EndDrag() {
    if (outline_) outline_->Hide();
    if (mouseGrabber() == this) releaseMouse();
    dragging_ = false;
    target_ = nullptr;
}

} // namespace vellix
