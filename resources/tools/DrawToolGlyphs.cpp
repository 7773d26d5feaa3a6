// Draws the glyphs of the main window's tool buttons and of the about box's closing button as
// 24 x 24 PNGs, with 48 x 48 "@2x" twins for high-density screens:
//   GLYPH_OPEN     Open: an open folder with a listing in it
//   GLYPH_PAGE     Page: a page with its margins marked
//   GLYPH_FONTS    Fonts: a large and a small letter
//   GLYPH_OPTIONS  Options: a list of ticked and empty choices
//   GLYPH_SUBS     Subs: a source file with the procedures chosen from it
//   GLYPH_PREVIEW  Preview: a listing under a magnifying glass
//   GLYPH_PRINT    Print: a printer with a listing coming out
//   GLYPH_OK       the about box's closing button: a tick
// They share the navigator pictures' palette and their way of drawing: shapes on a grid of
// whole cells, outlines one device pixel wide at either size. Disabled buttons grey them out
// themselves. The PNGs are committed; run this only to change them:
//   cmake --build build --target draw-tool-glyphs
//   QT_QPA_PLATFORM=offscreen build/resources/draw-tool-glyphs resources/pictures

#include "PictureTool.h"

#include <cstdio>
#include <functional>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <vector>

namespace {

constexpr int kSide = 24;

const QColor kInk(0x33, 0x36, 0x3d);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kShade(0xdc, 0xdf, 0xe4);
const QColor kBand(0xe3, 0xec, 0xf8);
const QColor kBlue(0x2b, 0x5f, 0xb8);
const QColor kBlueLight(0x6f, 0x9b, 0xe0);
const QColor kCode(0x6b, 0x70, 0x78);
const QColor kControl(0xb4, 0xba, 0xc4);
const QColor kFolder(0xe8, 0xb6, 0x4c);
const QColor kFolderLight(0xf6, 0xd6, 0x85);
const QColor kFolderDark(0xa8, 0x78, 0x1e);
const QColor kTag(0x7a, 0x4c, 0xb5);
const QColor kTagDark(0x4e, 0x2c, 0x7d);
const QColor kTagLight(0xe8, 0xdc, 0xf7);
const QColor kGreen(0x2e, 0x9e, 0x4f);
const QColor kGreenDark(0x1d, 0x6e, 0x35);
const QColor kRed(0xc8, 0x40, 0x2f);
const QColor kGlass(0xd6, 0xe6, 0xfa, 0xc8);
const QColor kPrinter(0xb4, 0xba, 0xc4);
const QColor kPrinterDark(0x80, 0x87, 0x92);

// The convex polygon moved in by `by` along every edge (its points in either turning order).
QPolygonF Inset(const QPolygonF& polygon, double by) {
    const int n = static_cast<int>(polygon.size());
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % n];
        area += a.x() * b.y() - b.x() * a.y();
    }
    const double side = area > 0 ? 1 : -1;
    // Each edge as a point on it and its inward normal, then each corner where two meet.
    std::vector<QLineF> edges;
    for (int i = 0; i < n; ++i) {
        const QLineF edge(polygon[i], polygon[(i + 1) % n]);
        const QPointF normal = QPointF(-edge.dy(), edge.dx()) * (side / edge.length());
        edges.push_back(edge.translated(normal * by));
    }
    QPolygonF inset;
    for (int i = 0; i < n; ++i) {
        QPointF corner;
        if (edges[(i + n - 1) % n].intersects(edges[i], &corner) == QLineF::NoIntersection)
            corner = edges[i].p1();
        inset.append(corner);
    }
    return inset;
}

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
    void Box(double x, double y, double w, double h, const QColor& face,
             const QColor& edge = kInk) const {
        Fill(x, y, w, h, face);
        Frame(x, y, w, h, edge);
    }
    void Clear(const QRectF& r) const {
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(r, Qt::transparent);
        p.restore();
    }
    // A smoothed convex shape with a one-pixel outline inside its edge: the outline colour
    // fills the shape and the face fills it again one pixel in, so that straight edges on
    // the grid stay sharp.
    void Shape(const QPolygonF& outline, const QColor& face, const QColor& edge) const {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(edge);
        p.drawPolygon(outline);
        p.setBrush(face);
        p.drawPolygon(Inset(outline, px));
        p.restore();
    }
    void Stroke(const QPainterPath& path, const QColor& colour, double width) const {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.restore();
    }
};

// A sheet with its top right corner folded over, as the navigator's module picture has it.
void Sheet(const Grid& g, double x, double y, double w, double h, double fold) {
    for (double row = y; row < y + h; row += g.px) {
        const double inFold = row - y;
        const double right = inFold < fold ? x + w - fold + inFold + g.px : x + w;
        g.Fill(x, row, right - x, g.px, kPaper);
        if (inFold < fold) {
            g.Fill(x + w - fold, row, right - (x + w - fold), g.px, kShade);
            g.Fill(right - g.px, row, g.px, g.px, kInk);
        }
    }
    g.Fill(x, y, w - fold, g.px, kInk);
    g.Fill(x, y, g.px, h, kInk);
    g.Fill(x, y + h - g.px, w, g.px, kInk);
    g.Fill(x + w - g.px, y + fold - g.px, g.px, h - fold + g.px, kInk);
    g.Fill(x + w - fold, y, g.px, fold, kInk);
    g.Fill(x + w - fold, y + fold - g.px, fold, g.px, kInk);
}

// Rows of code from (x, y) two cells apart: each row a keyword-coloured or plain run.
struct Run {
    double indent;
    double length;
    bool keyword;
};
void Code(const Grid& g, double x, double y, std::initializer_list<Run> rows) {
    double row = y;
    for (const Run& r : rows) {
        g.Fill(x + r.indent, row, r.length, 1, r.keyword ? kBlue : kCode);
        row += 2;
    }
}

void Open(const Grid& g) {
    // The folder's back with its tab, the listing standing in it, the front tipped open.
    g.Box(2, 5, 8, 3, kFolderDark, kInk);
    g.Box(2, 7, 19, 13, kFolder, kInk);
    Sheet(g, 6, 3, 13, 12, 3);
    Code(g, 8, 6, {{0, 3, true}, {2, 5, false}, {2, 6, false}});
    g.Shape(QPolygonF({QPointF(2, 20), QPointF(5, 11), QPointF(23, 11), QPointF(20, 20)}),
            kFolderLight, kInk);
    g.Fill(6.5, 13, 13, 1, kFolder);
}

void Page(const Grid& g) {
    Sheet(g, 4, 2, 16, 20, 4);
    // The margins, as thin blue guides that run out to the page's edges.
    const auto dotted = [&](double x, double y, double w, double h) {
        const bool across = w > h;
        for (double at = 0; at < (across ? w : h); at += 2)
            g.Fill(across ? x + at : x, across ? y : y + at, across ? 1 : g.px, across ? g.px : 1,
                   kBlue);
    };
    dotted(7, 3, g.px, 18);
    dotted(16, 7, g.px, 14);
    dotted(5, 6, 14, g.px);
    dotted(5, 18, 14, g.px);
    Code(g, 8, 8, {{0, 3, true}, {1, 6, false}, {1, 5, false}, {1, 6, false}, {0, 4, true}});
}

void Fonts(const Grid& g) {
    const auto letter = [&](const QString& text, double size, QPointF at, const QColor& colour) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(static_cast<int>(size));
        font.setBold(true);
        QPainterPath path;
        path.addText(at, font, text);
        g.p.save();
        g.p.setRenderHint(QPainter::Antialiasing);
        g.p.setPen(Qt::NoPen);
        g.p.setBrush(colour);
        g.p.drawPath(path);
        g.p.restore();
    };
    letter(QStringLiteral("A"), 20, QPointF(0.5, 19), kInk);
    letter(QStringLiteral("a"), 14, QPointF(14.5, 19), kBlue);
    g.Fill(1, 21, 22, 1, kControl);
}

void Options(const Grid& g) {
    // Three choices, the first and last ticked; the tick is drawn cell by cell so that it
    // stays sharp at the small size.
    const auto choice = [&](double y, bool ticked, double length) {
        g.Box(2, y, 7, 7, kPaper);
        if (ticked)
            for (const QPoint cell :
                 {QPoint(4, 0), QPoint(3, 1), QPoint(4, 1), QPoint(0, 2), QPoint(2, 2),
                  QPoint(3, 2), QPoint(0, 3), QPoint(1, 3), QPoint(2, 3), QPoint(1, 4)})
                g.Fill(3 + cell.x(), y + 1 + cell.y(), 1, 1, kGreen);
        g.Fill(11, y + 3, length, 1, ticked ? kCode : kControl);
    };
    choice(1, true, 10);
    choice(9, false, 7);
    choice(17, true, 9);
}

void Subs(const Grid& g) {
    // The source file, and a tree line down to the procedures chosen from it.
    Sheet(g, 2, 1, 9, 9, 3);
    Code(g, 4, 4, {{0, 3, true}, {1, 3, false}});
    g.Fill(5, 10, 1, 11, kInk);
    const auto procedure = [&](double y, bool chosen) {
        g.Fill(6, y + 2.5, 3, 1, kInk);
        g.Box(9, y, 13, 6, chosen ? kTag : kTagLight, kTagDark);
        for (const QPointF corner : {QPointF(9, y), QPointF(22 - g.px, y), QPointF(9, y + 6 - g.px),
                                     QPointF(22 - g.px, y + 6 - g.px)})
            g.Clear(QRectF(corner, QSizeF(g.px, g.px)));
        g.Fill(11, y + 2.5, 7, 1, chosen ? kTagLight : kTag);
    };
    procedure(9, true);
    procedure(17, true);
    g.Fill(5, 21 - 1, 1, 1, kInk);
}

void Preview(const Grid& g) {
    Sheet(g, 2, 1, 15, 19, 4);
    g.Fill(2 + g.px, 9, 15 - 2 * g.px, 4, kBand);
    Code(g, 4, 5,
         {{0, 3, true},
          {2, 6, false},
          {2, 5, false},
          {2, 7, false},
          {0, 4, true},
          {2, 5, false},
          {0, 3, true}});
    // The glass: a lens over the page, its rim, and the handle.
    QPainterPath handle(QPointF(18.2, 18.2));
    handle.lineTo(22, 22);
    g.Stroke(handle, kInk, 2.6);
    g.p.save();
    g.p.setRenderHint(QPainter::Antialiasing);
    g.p.setBrush(kGlass);
    g.p.setPen(QPen(kInk, 1.6));
    g.p.drawEllipse(QPointF(15, 15), 4.6, 4.6);
    g.p.setPen(QPen(kPaper, 0.9, Qt::SolidLine, Qt::RoundCap));
    g.p.drawArc(QRectF(12, 12, 6, 6), 100 * 16, 70 * 16);
    g.p.restore();
}

void Print(const Grid& g) {
    // The sheet waiting at the back, the printer, and the listing coming out at the front.
    g.Box(6, 1, 12, 8, kPaper);
    g.Box(1, 8, 22, 10, kPrinter);
    g.Fill(1 + g.px, 8 + g.px, 22 - 2 * g.px, 1, kPaper);
    g.Fill(1 + g.px, 17 - g.px, 22 - 2 * g.px, g.px, kPrinterDark);
    g.Fill(18, 10, 2, 1, kGreen);
    g.Box(4, 13, 16, 2, kPrinterDark);
    g.Box(5, 14, 14, 9, kPaper);
    Code(g, 7, 16, {{0, 3, true}, {2, 6, false}, {0, 4, true}});
}

void Ok(const Grid& g) {
    QPainterPath tick(QPointF(4.5, 12.5));
    tick.lineTo(9.5, 17.5);
    tick.lineTo(19.5, 6.5);
    g.Stroke(tick, kGreenDark, 4.2);
    g.Stroke(tick, kGreen, 2.4);
}

bool Save(const QString& folder, const QString& name,
          const std::function<void(const Grid&)>& draw) {
    return vellix::tools::SaveAtBothScales(folder, name, kSide, [&](QPainter& painter, int scale) {
        draw(Grid{painter, 1.0 / scale});
    });
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const std::optional<QString> chosen =
        vellix::tools::OutputFolder(argc, argv, "draw-tool-glyphs");
    if (!chosen) return 2;
    const QString folder = *chosen;
    const bool ok = Save(folder, QStringLiteral("GLYPH_OPEN"), Open) &&
                    Save(folder, QStringLiteral("GLYPH_PAGE"), Page) &&
                    Save(folder, QStringLiteral("GLYPH_FONTS"), Fonts) &&
                    Save(folder, QStringLiteral("GLYPH_OPTIONS"), Options) &&
                    Save(folder, QStringLiteral("GLYPH_SUBS"), Subs) &&
                    Save(folder, QStringLiteral("GLYPH_PREVIEW"), Preview) &&
                    Save(folder, QStringLiteral("GLYPH_PRINT"), Print) &&
                    Save(folder, QStringLiteral("GLYPH_OK"), Ok);
    return ok ? 0 : 1;
}
