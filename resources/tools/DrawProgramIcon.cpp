// Draws the program icon: a listing page on banded line-printer paper, its folded corner at
// the top right, with blocks of code and the brackets the program draws beside them. One
// drawing serves every size; its edges are snapped to whole pixels at each size, the outline
// grows with the size, and the smallest sizes show fewer rows so that each stays sharp. The
// 256-pixel drawing is also written as the scalable icon. Writes, into the folder given:
//   vellix-16.png ... vellix-256.png   the sizes a desktop asks for
//   vellix.svg                         the scalable icon
// The files are committed; run this only to change them:
//   cmake --build build --target draw-program-icon
//   QT_QPA_PLATFORM=offscreen build/resources/draw-program-icon resources/icons

#include "PictureTool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <vector>

namespace {

const QColor kInk(0x33, 0x36, 0x3d);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kFold(0xdc, 0xdf, 0xe4);
const QColor kBand(0xe3, 0xec, 0xf8);
const QColor kKeyword(0x2b, 0x5f, 0xb8);
const QColor kCode(0x6b, 0x70, 0x78);
const QColor kOuterBracket(0xc8, 0x40, 0x2f);
const QColor kInnerBracket(0x2e, 0x9e, 0x4f);

// Where the drawing goes: a picture, or the text of a scalable one.
class Surface {
public:
    virtual ~Surface() = default;
    // Fills the path, then strokes it with a pen of that width (none for a width of 0).
    virtual void Path(const QPainterPath& path, const QColor& fill, const QColor& stroke,
                      double width) = 0;
    void Rect(double x, double y, double w, double h, const QColor& fill) {
        QPainterPath path;
        path.addRect(x, y, w, h);
        Path(path, fill, Qt::transparent, 0);
    }
};

class PictureSurface : public Surface {
public:
    // Small pictures are drawn without smoothing: their one diagonal, the fold, then stays a
    // clean staircase instead of a grey smear.
    PictureSurface(QImage& image, bool smooth) : painter_(&image) {
        painter_.setRenderHint(QPainter::Antialiasing, smooth);
    }
    void Path(const QPainterPath& path, const QColor& fill, const QColor& stroke,
              double width) override {
        painter_.setBrush(fill.alpha() ? QBrush(fill) : QBrush(Qt::NoBrush));
        painter_.setPen(width > 0 ? QPen(stroke, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                                  : QPen(Qt::NoPen));
        painter_.drawPath(path);
    }

private:
    QPainter painter_;
};

class SvgSurface : public Surface {
public:
    void Path(const QPainterPath& path, const QColor& fill, const QColor& stroke,
              double width) override {
        QString d;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const char* command = e.isMoveTo()    ? "M"
                                  : e.isLineTo()  ? "L"
                                  : e.isCurveTo() ? "C"
                                                  : "";
            d += QStringLiteral("%1%2 %3 ").arg(QLatin1StringView(command)).arg(e.x).arg(e.y);
        }
        body_ += QStringLiteral("  <path d=\"%1Z\" fill=\"%2\"").arg(d, Colour(fill));
        if (width > 0)
            body_ += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"miter\"")
                         .arg(Colour(stroke))
                         .arg(width);
        body_ += QStringLiteral("/>\n");
    }

    bool Save(const QString& path, int side) const {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        QTextStream out(&file);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << QStringLiteral(
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                   "viewBox=\"0 0 %1 %1\">\n")
                   .arg(side)
            << "  <title>Vellix</title>\n"
            << body_ << "</svg>\n";
        return out.status() == QTextStream::Ok && file.flush();
    }

private:
    static QString Colour(const QColor& c) { return c.alpha() ? c.name() : QStringLiteral("none"); }
    QString body_;
};

// One row of the listing: its indent level and its words (keyword or not, length in units).
struct Word {
    bool keyword;
    double length;
};
struct Row {
    int level;
    std::vector<Word> words;
};

// If ... For ... Next ... End If: the outer bracket spans every row, the inner one the loop.
const std::vector<Row> kLargeListing = {
    {0, {{true, 1.0}, {false, 4.5}}},
    {1, {{false, 5.0}}},
    {1, {{true, 1.5}, {false, 3.5}}},
    {2, {{false, 4.0}}},
    {1, {{true, 1.5}}},
    {1, {{false, 4.0}}},
    {0, {{true, 2.0}}},
};
const std::vector<Row> kSmallListing = {
    {0, {{true, 1.0}, {false, 3.0}}},
    {1, {{true, 1.0}, {false, 2.0}}},
    {2, {{false, 2.5}}},
    {1, {{true, 1.5}}},
    {0, {{true, 2.0}}},
};

void DrawIcon(Surface& s, int side) {
    const double unit = side / 16.0;
    const auto snap = [unit](double units) { return std::round(units * unit); };
    const double line = std::max(1.0, std::round(side / 48.0));
    const double half = line / 2;

    // The sheet, its corner folded over.
    const double left = snap(2), right = snap(14), top = snap(1), bottom = snap(15);
    const double fold = snap(3);
    QPainterPath sheet;
    sheet.moveTo(left + half, top + half);
    sheet.lineTo(right - fold, top + half);
    sheet.lineTo(right - half, top + fold);
    sheet.lineTo(right - half, bottom - half);
    sheet.lineTo(left + half, bottom - half);
    sheet.closeSubpath();
    s.Path(sheet, kPaper, kInk, line);

    const bool small = side < 32;
    const std::vector<Row>& rows = side < 64 ? kSmallListing : kLargeListing;
    const int count = static_cast<int>(rows.size());

    // A page header, as every listing page has: the file name over a rule.
    double listingTop = top + fold;
    if (!small) {
        const double rule = std::max(1.0, std::round(line / 2));
        s.Rect(left + snap(1.25), top + snap(1.25), snap(5), std::max(1.0, snap(0.6)), kCode);
        listingTop = top + fold + snap(0.4);
        s.Rect(left + line + snap(0.5), listingTop, right - left - 2 * line - 2 * snap(0.5), rule,
               kCode);
        listingTop += rule + snap(0.4);
    }

    const double listingBottom = bottom - line - (small ? 0 : snap(0.5));
    const double pitch =
        small ? (side < 20 ? 2 : 3) : std::floor((listingBottom - listingTop) / count);
    const double bar = small ? 1 : std::max(1.0, std::floor(pitch * 0.5));
    const double firstRow = std::floor(
        listingTop + (listingBottom - listingTop - count * pitch) / 2 + (pitch - bar) / 2);
    const auto rowY = [&](int i) { return firstRow + i * pitch; };

    // Shade bands behind every other pair of rows, as on line-printer paper.
    if (!small)
        for (int i = 1; i + 1 < count; i += 3)
            s.Rect(left + line, rowY(i) - std::floor((pitch - bar) / 2), right - left - 2 * line,
                   2 * pitch, kBand);

    // The folded corner over the bands.
    QPainterPath corner;
    corner.moveTo(right - fold, top + half);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right - half, top + fold);
    corner.closeSubpath();
    s.Path(corner, kFold, kInk, line);

    // Brackets in the gutter: the outer one beside the whole block, the inner beside the loop.
    const double tick = std::max({2.0, snap(0.9), 2 * bar});
    const auto bracket = [&](double x, int from, int to, const QColor& colour) {
        const double y1 = rowY(from);
        const double y2 = rowY(to) + bar;
        s.Rect(x, y1, bar, y2 - y1, colour);
        s.Rect(x, y1, tick, bar, colour);
        s.Rect(x, y2 - bar, tick, bar, colour);
    };
    const double gutter = left + line + std::max(1.0, snap(0.75));
    const double indent = snap(1.25);
    bracket(gutter, 0, count - 1, kOuterBracket);
    bracket(gutter + indent, 1, count - 3, kInnerBracket);

    // The code, each level one indent further in.
    const double codeLeft = gutter + 2 * indent + (small ? 0 : snap(0.25));
    const double gap = std::max(1.0, snap(0.5));
    for (int i = 0; i < count; ++i) {
        double x = codeLeft + rows[i].level * indent;
        for (const Word& word : rows[i].words) {
            const double length = std::min(snap(word.length), right - line - gap - x);
            if (length <= 0) break;
            s.Rect(x, rowY(i), length, bar, word.keyword ? kKeyword : kCode);
            x += length + gap;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const std::optional<QString> chosen =
        vellix::tools::OutputFolder(argc, argv, "draw-program-icon");
    if (!chosen) return 2;
    const QString folder = *chosen;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            PictureSurface surface(image, side >= 48);
            DrawIcon(surface, side);
        }
        const QString path = QStringLiteral("%1/vellix-%2.png").arg(folder).arg(side);
        if (!vellix::tools::SavePicture(image, path)) return 1;
    }
    SvgSurface svg;
    DrawIcon(svg, 256);
    const QString path = folder + QStringLiteral("/vellix.svg");
    if (!svg.Save(path, 256)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
