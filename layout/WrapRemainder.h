#pragma once
// What is still to print of a line being wrapped: the front a continuation row carries (its
// indent and indicator, with any source text a break left inside that front) and a view of
// the rest of the source line. The rows are decided on a window, the front and as much of
// the rest as the decision can look at, so a row costs what it prints and not what is left
// of the line: a line of megabytes wraps in time proportional to its length.

#include "layout/RowMeasure.h"

#include <QString>
#include <QStringView>

namespace vellix {

class TWrapRemainder {
public:
    // `source` must outlive the remainder.
    explicit TWrapRemainder(QStringView source) : rest_(source) {}

    qsizetype Size() const { return front_.size() + rest_.size(); }
    // The characters at the front that are not the source line's, and how much of the
    // source line is still to print.
    qsizetype FrontSize() const { return front_.size(); }
    qsizetype RestSize() const { return rest_.size(); }

    // The first characters of the remainder, at least `least` of them (or all there are),
    // and beyond them every character up to the first one that makes the row as wide as
    // `maxWidth`, plus `beyond` more. Within that window a row's fit, break and indent are
    // the same as on the whole remainder. `fit` receives the window's fitting prefix
    // (TRowMeasure::FittingPrefix), which deciding the window measures anyway. The view
    // lasts until the next Window (it is the source line itself while no front is carried).
    QStringView Window(qsizetype least, const TRowMeasure& measure, int maxWidth,
                       qsizetype beyond, int& fit);

    // The whole remainder as one string.
    QString Whole() const { return Left(Size()); }

    // Removes the first `count` characters and puts `front` before what is left.
    void Advance(qsizetype count, const QString& front);

private:
    QString Left(qsizetype count) const;
    // The same, without a string of its own where the front alone or the source holds it.
    QStringView LeftView(qsizetype count);

    QString front_;
    QStringView rest_;
    // Where a window of the front and the source is put together, kept for the next row.
    QString window_;
};

} // namespace vellix
