// Draws the print job navigator's tree pictures as 16 x 16 PNGs, with 32 x 32 "@2x" twins
// for high-density screens:
//   FORMOPEN      a form file, expanded: an active window showing its controls
//   FORMCLOSE     a form file, collapsed: the same window inactive, its contents hidden
//   MODULEOPEN    any other source file: a sheet of code with a folded corner
//   FUNCTIONOPEN  a procedure: a violet tag holding two lines of code
// Each shape is laid out on a 16-unit grid of whole cells, so both sizes stay sharp; outlines
// are one device pixel wide at either size, which leaves the larger one its finer detail. The PNGs
// are committed; run this only to change them:
//   cmake --build build --target draw-navigator-pictures
//   QT_QPA_PLATFORM=offscreen build/resources/draw-navigator-pictures resources/pictures

#include "PictureTool.h"

#include <cstdio>
#include <functional>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

constexpr int kSide = 16;

const QColor kInk(0x33, 0x36, 0x3d);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kTitle(0x2b, 0x5f, 0xb8);
const QColor kTitleLight(0x6f, 0x9b, 0xe0);
const QColor kInactiveTitle(0x9a, 0xa6, 0xb8);
const QColor kInactiveBody(0xdc, 0xdf, 0xe4);
const QColor kControl(0xb4, 0xba, 0xc4);
const QColor kKeyword(0x2b, 0x5f, 0xb8);
const QColor kCode(0x6b, 0x70, 0x78);
const QColor kTag(0x7a, 0x4c, 0xb5);
const QColor kTagDark(0x4e, 0x2c, 0x7d);
const QColor kTagLight(0xe8, 0xdc, 0xf7);

// One device pixel, in grid units, at the scale being drawn.
struct Grid {
    QPainter& p;
    double px;

    void Fill(double x, double y, double w, double h, const QColor& colour) const {
        p.fillRect(QRectF(x, y, w, h), colour);
    }
    // A frame whose outer edge is the rectangle and whose line is one device pixel.
    void Frame(double x, double y, double w, double h, const QColor& colour) const {
        Fill(x, y, w, px, colour);
        Fill(x, y + h - px, w, px, colour);
        Fill(x, y, px, h, colour);
        Fill(x + w - px, y, px, h, colour);
    }
};

// The window both form pictures share: frame, a title bar of two cells, the body below.
void Window(const Grid& g, const QColor& title, const QColor& body) {
    g.Fill(1, 2, 14, 12, body);
    g.Fill(1, 2, 14, 4, title);
    g.Frame(1, 2, 14, 12, kInk);
    g.Fill(1, 5, 14, g.px, kInk);
}

void FormOpen(const Grid& g) {
    Window(g, kTitle, kPaper);
    // The title bar's highlight shows only where there are pixels to spare for it.
    if (g.px < 1) g.Fill(1 + g.px, 2 + g.px, 14 - 2 * g.px, g.px, kTitleLight);
    g.Fill(11, 3, 2, 2, kTitleLight);
    // A text box with some text in it, a label and a raised command button.
    g.Frame(3, 7, 10, 3, kControl);
    g.Fill(4, 8, 5, 1, kCode);
    g.Fill(3, 11, 3, 1, kControl);
    g.Fill(8, 11, 5, 2, kControl);
    g.Fill(8, 13 - g.px, 5, g.px, kCode);
    g.Fill(13 - g.px, 11, g.px, 2, kCode);
}

void FormClose(const Grid& g) {
    Window(g, kInactiveTitle, kInactiveBody);
    g.Fill(11, 3, 2, 2, kInactiveBody);
}

void Module(const Grid& g) {
    // The sheet, x 3 to 14 and y 1 to 15, its top right corner folded down along a diagonal
    // from (10, 1) to (14, 5), drawn one device row at a time.
    for (double y = 1; y < 15; y += g.px) {
        const double right = y < 5 ? 10 + (y - 1) + g.px : 14;
        g.Fill(3, y, right - 3, g.px, kPaper);
        if (y < 5) {
            g.Fill(10, y, right - 10, g.px, kInactiveBody);
            g.Fill(right - g.px, y, g.px, g.px, kInk);
        }
    }
    g.Fill(3, 1, 7, g.px, kInk);
    g.Fill(3, 1, g.px, 14, kInk);
    g.Fill(3, 15 - g.px, 11, g.px, kInk);
    g.Fill(14 - g.px, 5 - g.px, g.px, 10 + g.px, kInk);
    g.Fill(10, 1, g.px, 4, kInk);
    g.Fill(10, 5 - g.px, 4, g.px, kInk);
    // Lines of code: a keyword opening a block, an indented body, the block's end.
    g.Fill(5, 7, 3, 1, kKeyword);
    g.Fill(9, 7, 2, 1, kCode);
    g.Fill(7, 9, 4, 1, kCode);
    g.Fill(7, 11, 5, 1, kCode);
    g.Fill(5, 13 - g.px, 3, 1, kKeyword);
}

void Function(const Grid& g) {
    g.Fill(1, 3, 14, 10, kTag);
    g.Frame(1, 3, 14, 10, kTagDark);
    // Round the tag's corners by a pixel.
    for (const QPointF corner : {QPointF(1, 3), QPointF(15 - g.px, 3), QPointF(1, 13 - g.px),
                                 QPointF(15 - g.px, 13 - g.px)})
        g.p.fillRect(QRectF(corner, QSizeF(g.px, g.px)), Qt::transparent);
    // A declaration and its indented body.
    g.Fill(3, 6, 7, 1, kTagLight);
    g.Fill(5, 9, 7, 1, kTagLight);
}

bool Save(const QString& folder, const QString& name,
          const std::function<void(const Grid&)>& draw) {
    return vellix::tools::SaveAtBothScales(folder, name, kSide, [&](QPainter& painter, int scale) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        draw(Grid{painter, 1.0 / scale});
    });
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const std::optional<QString> chosen =
        vellix::tools::OutputFolder(argc, argv, "draw-navigator-pictures");
    if (!chosen) return 2;
    const QString folder = *chosen;
    const bool ok = Save(folder, QStringLiteral("FORMOPEN"), FormOpen) &&
                    Save(folder, QStringLiteral("FORMCLOSE"), FormClose) &&
                    Save(folder, QStringLiteral("MODULEOPEN"), Module) &&
                    Save(folder, QStringLiteral("FUNCTIONOPEN"), Function);
    return ok ? 0 : 1;
}
