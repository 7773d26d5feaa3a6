// Draws the five continuation arrows that mark a wrapped source line, as 32 x 32 PNGs:
//   NEXTLINE_1  a return arrow: down, then back to the left
//   NEXTLINE_2  a plain arrow to the right
//   NEXTLINE_3  an arrow that bends down from the right
//   NEXTLINE_4  a double chevron
//   NEXTLINE_5  an outlined block arrow
// Black on a transparent ground, so they print on white and on shade bands alike. The PNGs are
// committed; run this only to change them:
//   cmake --build build --target draw-continuation-arrows
//   QT_QPA_PLATFORM=offscreen build/resources/draw-continuation-arrows resources/pictures

#include "PictureTool.h"

#include <cstdio>
#include <functional>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

constexpr int kSide = 32;

QPen StrokePen(double width) {
    return QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A filled arrow head with its tip at `tip`, pointing along (dx, dy) (a unit direction).
void Head(QPainter& p, QPointF tip, QPointF direction, double length, double halfWidth) {
    const QPointF back = tip - direction * length;
    const QPointF normal(-direction.y(), direction.x());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({tip, back + normal * halfWidth, back - normal * halfWidth}));
}

void ReturnArrow(QPainter& p) {
    p.setPen(StrokePen(3.5));
    QPainterPath path(QPointF(25, 4));
    path.lineTo(25, 20);
    path.lineTo(12, 20);
    p.drawPath(path);
    Head(p, QPointF(3, 20), QPointF(-1, 0), 10, 7);
}

void RightArrow(QPainter& p) {
    p.setPen(StrokePen(4));
    p.drawLine(QPointF(3, 16), QPointF(19, 16));
    Head(p, QPointF(30, 16), QPointF(1, 0), 12, 9);
}

void BendDownArrow(QPainter& p) {
    p.setPen(StrokePen(3.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath path(QPointF(3, 8));
    path.lineTo(12, 8);
    path.cubicTo(QPointF(20, 8), QPointF(23, 12), QPointF(23, 19));
    p.drawPath(path);
    Head(p, QPointF(23, 30), QPointF(0, 1), 11, 7.5);
}

void DoubleChevron(QPainter& p) {
    p.setPen(StrokePen(4));
    p.setBrush(Qt::NoBrush);
    for (const double x : {5.0, 16.0}) {
        QPainterPath path(QPointF(x, 6));
        path.lineTo(x + 10, 16);
        path.lineTo(x, 26);
        p.drawPath(path);
    }
}

void OutlinedBlockArrow(QPainter& p) {
    p.setPen(StrokePen(2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({QPointF(3, 11), QPointF(16, 11), QPointF(16, 4), QPointF(29, 16),
                             QPointF(16, 28), QPointF(16, 21), QPointF(3, 21)}));
}

bool Save(const QString& folder, int number, const std::function<void(QPainter&)>& draw) {
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    const QString path = folder + QStringLiteral("/NEXTLINE_%1.png").arg(number);
    return vellix::tools::SavePicture(image, path);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const std::optional<QString> chosen =
        vellix::tools::OutputFolder(argc, argv, "draw-continuation-arrows");
    if (!chosen) return 2;
    const QString folder = *chosen;
    const bool ok = Save(folder, 1, ReturnArrow) && Save(folder, 2, RightArrow) &&
                    Save(folder, 3, BendDownArrow) && Save(folder, 4, DoubleChevron) &&
                    Save(folder, 5, OutlinedBlockArrow);
    return ok ? 0 : 1;
}
