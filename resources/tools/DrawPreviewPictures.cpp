// Draws the preview window's pictures as PNGs, each with an "@2x" twin for high-density
// screens:
//   CUR_ZOOMIN, CUR_ZOOMOUT  32 x 32 cursors: a magnifier with a plus or a minus, the hot spot
//                            at the centre of the lens (12, 12)
//   CUR_SELECT               32 x 32 cursor shown over the page pictures: an arrow, hot spot
//                            at its tip (3, 2), beside a small page with a maroon mark frame
//   PREVIEW_PRINT, PREVIEW_ONEPAGE, PREVIEW_MULTIPAGE, PREVIEW_FIRST, PREVIEW_PRIOR,
//   PREVIEW_NEXT, PREVIEW_LAST
//                            16 x 16 tool-button glyphs: a printer, one page, four pages, and
//                            the paging arrows
// Cursors carry a white outline so that they show on the grey page box and on white pages
// alike. The hot spots are repeated in gui/preview/PreviewCursors.cpp. The PNGs are
// committed; run this only to change them:
//   cmake --build build --target draw-preview-pictures
//   QT_QPA_PLATFORM=offscreen build/resources/draw-preview-pictures resources/pictures

#include "PictureTool.h"

#include <cstdio>
#include <functional>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kInk(0x24, 0x27, 0x2e);
const QColor kHalo(0xff, 0xff, 0xff);
const QColor kGlass(0xe6, 0xf0, 0xfb);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kText(0x8a, 0x90, 0x99);
const QColor kMark(0x80, 0x00, 0x00);
const QColor kBody(0x6b, 0x72, 0x7d);
const QColor kBodyLight(0xa9, 0xb0, 0xba);
const QColor kArrow(0x2b, 0x5f, 0xb8);

void Stroke(QPainter& p, const QPainterPath& path, double width, const QColor& colour) {
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(path, pen);
}

// The magnifier both zoom cursors share; `plus` adds the vertical bar of the sign.
void Magnifier(QPainter& p, bool plus) {
    QPainterPath handle;
    handle.moveTo(18, 18);
    handle.lineTo(27, 27);
    QPainterPath lens;
    lens.addEllipse(QPointF(12, 12), 8, 8);
    Stroke(p, handle, 6.5, kHalo);
    Stroke(p, lens, 4.5, kHalo);
    Stroke(p, handle, 4, kInk);
    p.fillPath(lens, kGlass);
    Stroke(p, lens, 2, kInk);
    QPainterPath sign;
    sign.moveTo(8, 12);
    sign.lineTo(16, 12);
    if (plus) {
        sign.moveTo(12, 8);
        sign.lineTo(12, 16);
    }
    Stroke(p, sign, 2, kInk);
}

void ZoomIn(QPainter& p) {
    Magnifier(p, true);
}

void ZoomOut(QPainter& p) {
    Magnifier(p, false);
}

void Select(QPainter& p) {
    // A small page whose frame shows the mark colour, behind the arrow.
    const QRectF page(15.5, 13.5, 12, 15);
    p.fillRect(page.adjusted(-1, -1, 1, 1), kHalo);
    p.fillRect(page, kMark);
    p.fillRect(page.adjusted(2, 2, -2, -2), kPaper);
    for (int row = 0; row < 4; ++row)
        p.fillRect(QRectF(19, 17.5 + row * 2.5, row % 2 ? 4 : 5, 1), kText);
    QPainterPath arrow;
    arrow.moveTo(3, 2);
    arrow.lineTo(3, 21);
    arrow.lineTo(7.5, 16.8);
    arrow.lineTo(10.5, 23.5);
    arrow.lineTo(13.5, 22.2);
    arrow.lineTo(10.6, 15.6);
    arrow.lineTo(16.5, 15.6);
    arrow.closeSubpath();
    Stroke(p, arrow, 2.5, kHalo);
    p.fillPath(arrow, kInk);
}

// A page of the glyphs: paper, frame and three lines of text.
void Sheet(QPainter& p, const QRectF& r) {
    p.fillRect(r, kInk);
    p.fillRect(r.adjusted(1, 1, -1, -1), kPaper);
    const double inner = r.width() - 4;
    if (r.height() < 7) return;
    for (int row = 0; row < 3; ++row)
        p.fillRect(
            QRectF(r.left() + 2, r.top() + 2.5 + row * 2.5, row == 2 ? inner * 0.6 : inner, 1),
            kText);
}

void Print(QPainter& p) {
    p.fillRect(QRectF(4, 1, 8, 6), kInk);
    p.fillRect(QRectF(5, 2, 6, 5), kPaper);
    p.fillRect(QRectF(1, 6, 14, 6), kBody);
    p.fillRect(QRectF(2, 7, 12, 1), kBodyLight);
    p.fillRect(QRectF(12, 8, 1, 1), kPaper);
    p.fillRect(QRectF(4, 10, 8, 5), kInk);
    p.fillRect(QRectF(5, 10, 6, 4), kPaper);
    p.fillRect(QRectF(6, 11, 4, 1), kText);
    p.fillRect(QRectF(6, 13, 3, 1), kText);
}

void OnePage(QPainter& p) {
    Sheet(p, QRectF(3, 1, 10, 14));
}

void MultiPage(QPainter& p) {
    for (const QPointF corner : {QPointF(1, 1), QPointF(9, 1), QPointF(1, 9), QPointF(9, 9)})
        Sheet(p, QRectF(corner, QSizeF(6, 6)));
}

// A paging triangle pointing left or right, with a bar for the first and last page.
void Paging(QPainter& p, bool right, bool bar) {
    p.save();
    if (right) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    QPainterPath triangle;
    triangle.moveTo(bar ? 5 : 4, 8);
    triangle.lineTo(bar ? 12 : 11, 2.5);
    triangle.lineTo(bar ? 12 : 11, 13.5);
    triangle.closeSubpath();
    p.fillPath(triangle, kArrow);
    if (bar) p.fillRect(QRectF(2, 2.5, 2, 11), kArrow);
    p.restore();
}

bool Save(const QString& folder, const QString& name, int side,
          const std::function<void(QPainter&)>& draw) {
    return vellix::tools::SaveAtBothScales(folder, name, side, [&](QPainter& painter, int) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        draw(painter);
    });
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const std::optional<QString> chosen =
        vellix::tools::OutputFolder(argc, argv, "draw-preview-pictures");
    if (!chosen) return 2;
    const QString folder = *chosen;
    using Draw = std::function<void(QPainter&)>;
    const struct {
        const char* name;
        int side;
        Draw draw;
    } pictures[] = {
        {"CUR_ZOOMIN", 32, ZoomIn},
        {"CUR_ZOOMOUT", 32, ZoomOut},
        {"CUR_SELECT", 32, Select},
        {"PREVIEW_PRINT", 16, Print},
        {"PREVIEW_ONEPAGE", 16, OnePage},
        {"PREVIEW_MULTIPAGE", 16, MultiPage},
        {"PREVIEW_FIRST", 16, [](QPainter& p) { Paging(p, false, true); }},
        {"PREVIEW_PRIOR", 16, [](QPainter& p) { Paging(p, false, false); }},
        {"PREVIEW_NEXT", 16, [](QPainter& p) { Paging(p, true, false); }},
        {"PREVIEW_LAST", 16, [](QPainter& p) { Paging(p, true, true); }},
    };
    for (const auto& picture : pictures)
        if (!Save(folder, QString::fromLatin1(picture.name), picture.side, picture.draw)) return 1;
    return 0;
}
