/*
 * Turns a zoom choice or a row and column count into a grid of cells, and that grid into pixel
 * rectangles. ZoomPercent and PageSizeAt100 prepare the inputs of LayoutGrid, which sizes the
 * cells and has FitPage find the slack around the page; CellRect and GridExtent then read the
 * finished grid. A cell's W is the step from one column to the next, gap included, so a picture is
 * narrower than its cell by at least kPreviewGap. No state is kept between calls.
 */
#include "gui/preview/PreviewGeometry.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vellix {

namespace {

constexpr int G = kPreviewGap;
constexpr int kTop = kPreviewTop;

// The percentages the list's entries draw at, in list order; 0 for the fitted entries.
constexpr int kEntryPercent[] = {130, 115, 100, 75, 50, 25, 10};
constexpr int kTypedDefault = 50;
constexpr int kTypedMin = 10;
constexpr int kTypedMax = 200;

int R(double value) {
    return static_cast<int>(Round(value));
}

} // namespace

const QStringList& ZoomEntries() {
    // The order matters to ZoomPercent: the first seven positions index kEntryPercent and the last
    // three follow its switch.
    static const QStringList entries{QStringLiteral("200%"),       QStringLiteral("150%"),
                                     QStringLiteral("100%"),       QStringLiteral("75%"),
                                     QStringLiteral("50%"),        QStringLiteral("25%"),
                                     QStringLiteral("10%"),        QStringLiteral("Page Width"),
                                     QStringLiteral("Whole Page"), QStringLiteral("Two Pages")};
    return entries;
}

TZoomChoice ZoomPercent(int entry, const QString& typedText) {
    constexpr int percentEntries = static_cast<int>(std::size(kEntryPercent));
    if (entry >= 0 && entry < percentEntries) return {TZoomFit::None, kEntryPercent[entry]};
    // With seven percentages, entries 7, 8 and 9 become 0, 1 and 2. An entry of -1 becomes -8 and
    // goes on to the typed text, as any other index outside the list does.
    switch (entry - percentEntries) {
    case 0:
        return {TZoomFit::PageWidth, 0};
    case 1:
        return {TZoomFit::WholePage, 0};
    case 2:
        return {TZoomFit::TwoPages, 0};
    default:
        break;
    }
    QString text = typedText.trimmed();
    if (text.endsWith(u'%')) text.chop(1);
    bool ok = false;
    // Trimmed again because a space may have stood before the sign: " 75 % " becomes "75 %", then
    // "75 ", then 75. A fraction such as "12.5" or an empty text fails and gives kTypedDefault.
    const int typed = text.trimmed().toInt(&ok);
    if (!ok) return {TZoomFit::None, kTypedDefault};
    return {TZoomFit::None, std::clamp(typed, kTypedMin, kTypedMax)};
}

QSize PageSizeAt100(bool landscape, int dpiX, int dpiY, TPaper paper) {
    const QSizeF inches = PaperInches(paper, landscape);
    return QSize(R(dpiX * inches.width()), R(dpiY * inches.height()));
}

// The two scales come down to W / PW and H / PH, and the smaller one limits the page. A cell of
// 400 x 600 and a page of 800 x 1000 give 0.5 and 0.6: the width limits, the page is drawn 500
// high, EY is 100 and the percentage 50. PW and PH must not be zero.
TFitResult FitPage(int W, int H, int PW, int PH) {
    const double sx = 1.0 - static_cast<double>(PW - W) / PW;
    const double sy = 1.0 - static_cast<double>(PH - H) / PH;
    if (sx > sy) return {R(W - static_cast<double>(PW) / PH * H), 0, sy * 100};
    return {0, R(H - static_cast<double>(PH) / PW * W), sx * 100};
}

QString ZoomText(double percent) {
    // The C library's formatting takes halves to the even neighbour, as Round does.
    char text[32];
    // The width of 2 pads a single digit with a space, so 5 gives " 5%".
    std::snprintf(text, sizeof text, "%2.0f%%", percent);
    return QString::fromLatin1(text);
}

TPreviewGrid LayoutGrid(int rows, int cols, const TZoomChoice& zoom, QSize box, QSize page) {
    const int BW = box.width();
    const int BH = box.height();
    const int PW = page.width();
    const int PH = page.height();
    TPreviewGrid grid;
    bool fit = true;
    // One box at zero is enough for zoom mode; the other is then ignored.
    if (rows <= 0 || cols <= 0) {
        switch (zoom.Fit) {
        case TZoomFit::PageWidth:
            grid.Rows = grid.Cols = 1;
            grid.W = BW - 2 * G;
            grid.H = R(static_cast<double>(grid.W) * PH / PW);
            grid.ZoomText = ZoomText(static_cast<double>(grid.W) / PW * 100);
            // The height was derived from the page's own proportions, so there is no excess to
            // find and the text is already set.
            fit = false;
            break;
        case TZoomFit::WholePage:
            grid.Rows = grid.Cols = 1;
            grid.W = BW - 3 * G;
            grid.H = BH - 2 * kTop - G;
            break;
        case TZoomFit::TwoPages:
            grid.Rows = 1;
            grid.Cols = 2;
            grid.W = R((BW - 2 * G - 2 * G) / 2.0);
            grid.H = BH - 2 * kTop - G;
            break;
        case TZoomFit::None:
            grid.W = R(zoom.Percent / 100.0 * PW);
            grid.H = R(zoom.Percent / 100.0 * PH);
            grid.Rows = 1;
            // Several columns need a page no wider than half the box and no taller than it. A box
            // 1000 wide with pages 300 wide gives 985 / 315, cut to 3 columns.
            if (BW / 2.0 < grid.W || grid.H > BH)
                grid.Cols = 1;
            else
                grid.Cols = std::max(
                    1, static_cast<int>(Trunc(static_cast<double>(BW - G) / (G + grid.W))));
            // A single column has exactly the size asked for, so its excesses stay 0 and the zoom
            // list keeps its text.
            fit = grid.Cols > 1;
            break;
        }
    } else {
        grid.Rows = rows;
        grid.Cols = cols;
        // The gaps come off before the division: 1000 wide with 2 columns gives (1000 - 30 - 30) /
        // 2 = 470.
        grid.W = R(static_cast<double>(BW - 2 * G - cols * G) / cols);
        grid.H = R(static_cast<double>(BH - 2 * kTop - rows * G) / rows);
    }
    // FitPage divides by both page sizes, so a page without size skips it and leaves the excesses
    // at 0.
    if (fit && PW > 0 && PH > 0) {
        const TFitResult fitted = FitPage(grid.W, grid.H, PW, PH);
        grid.EX = fitted.EX;
        grid.EY = fitted.EY;
        grid.ZoomText = ZoomText(fitted.Percent);
    }
    return grid;
}

// Half of the excess goes to each side, which centres the picture. With W 470, no excess and
// column 2, left is 485 and right 940, so the picture is 455 wide.
QRect CellRect(const TPreviewGrid& grid, int r, int c) {
    const int halfEX = R(grid.EX / 2.0);
    const int halfEY = R(grid.EY / 2.0);
    const int left = (c - 1) * grid.W + G + halfEX;
    const int top = (r - 1) * grid.H + kTop + halfEY;
    const int right = c * grid.W - halfEX;
    const int bottom = r * grid.H + kTop - G - halfEY;
    // In a very small cell the right edge can fall left of the left one; the absolute value keeps
    // the size from going negative.
    return QRect(left, top, std::abs(right - left), std::abs(bottom - top));
}

QSize GridExtent(const TPreviewGrid& grid, int pages) {
    if (pages <= 0 || grid.Rows <= 0 || grid.Cols <= 0) return {};
    // Rounded up, so that a part-filled row counts: 4 pages in 3 columns take 2 rows.
    const int rows = std::min(grid.Rows, (pages + grid.Cols - 1) / grid.Cols);
    const int cols = std::min(grid.Cols, pages);
    const QRect last = CellRect(grid, rows, cols);
    // QRect's right and bottom are the last pixels inside, hence the 1 added to each.
    return QSize(last.right() + 1 + G, last.bottom() + 1 + G);
}

QSize ViewportFor(QSize box, QSize content, int bar) {
    bool across = content.width() > box.width();
    bool down = content.height() > box.height();
    // Content of 490 x 600 in a box of 500 x 400 with bars of 16 needs the vertical bar, which
    // leaves 484 across, so the horizontal one is needed too and 484 x 384 remains. One check each
    // way is enough, since a bar once needed stays needed.
    if (down && !across) across = content.width() > box.width() - bar;
    if (across && !down) down = content.height() > box.height() - bar;
    return QSize(box.width() - (down ? bar : 0), box.height() - (across ? bar : 0));
}

int ShadowWidth(int pictureWidth, int PW) {
    if (PW <= 0) return 0;
    // The strip is 14 wide at full size and shrinks with the picture: 400 of 800 gives 7.
    return static_cast<int>(Trunc(14.0 * pictureWidth / PW));
}

TStatusLefts StatusPanelLefts(int statusWidth, int currentWidth, int totalWidth) {
    // In a width of 300 with panels of 80 and 60, the total starts at 237 and ends 3 short of the
    // edge; the current page starts at 152 and ends 5 before the total.
    return {statusWidth - 8 - totalWidth - currentWidth, statusWidth - 3 - totalWidth};
}

} // namespace vellix
