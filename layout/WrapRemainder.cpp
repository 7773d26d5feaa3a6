#include "layout/WrapRemainder.h"

#include <algorithm>

namespace vellix {

QString TWrapRemainder::Left(qsizetype count) const {
    count = std::clamp<qsizetype>(count, 0, Size());
    if (count <= front_.size()) return front_.left(count);
    QString text;
    text.reserve(count);
    text += front_;
    text += rest_.left(count - front_.size());
    return text;
}

QStringView TWrapRemainder::LeftView(qsizetype count) {
    count = std::clamp<qsizetype>(count, 0, Size());
    if (front_.isEmpty()) return rest_.left(count);
    if (count <= front_.size()) return QStringView(front_).left(count);
    // Emptied, not cleared: the buffer keeps its room for the next row.
    window_.resize(0);
    window_.reserve(count);
    window_ += front_;
    window_ += rest_.left(count - front_.size());
    return window_;
}

QStringView TWrapRemainder::Window(qsizetype least, const TRowMeasure& measure, int maxWidth,
                                   qsizetype beyond, int& fit) {
    // Grows geometrically, so building the window costs a small multiple of its final size
    // even when zero-width characters let a row hold many of them.
    qsizetype size = std::max<qsizetype>(least, front_.size() + 256);
    for (;;) {
        const QStringView window = LeftView(size);
        fit = measure.FittingPrefix(window, maxWidth);
        if (window.size() == Size()) return window;
        if (window.size() >= std::max<qsizetype>(least, fit + 1 + beyond)) return window;
        size *= 2;
    }
}

void TWrapRemainder::Advance(qsizetype count, const QString& front) {
    count = std::clamp<qsizetype>(count, 0, Size());
    if (count <= front_.size()) {
        front_ = front + front_.mid(count);
    } else {
        rest_ = rest_.mid(count - front_.size());
        front_ = front;
    }
}

} // namespace vellix
