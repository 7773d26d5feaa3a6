#pragma once
// The preview window's arithmetic as plain functions, so that a test can check it without a
// display: what a zoom entry means, the cells of the page grid, how a page is fitted into a
// cell, the shadow frame's width and where the status panels sit. All sizes are screen
// pixels (the window's logical pixels); a page "at 100 percent" is the page's paper at the
// screen's resolution. Nothing here owns anything.

#include "platform/drawing/Paper.h"

#include <optional>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vellix {

// The zoom list's entries, in list order.
const QStringList& ZoomEntries();
// The entry the window starts with as its text ("100%"; none is selected at start).
inline const QString kStartZoomText = QStringLiteral("100%");

enum class TZoomFit { None, PageWidth, WholePage, TwoPages };

struct TZoomChoice {
    TZoomFit Fit = TZoomFit::None;
    // The drawing percentage when Fit is None.
    int Percent = 50;
    bool operator==(const TZoomChoice&) const = default;
};

// What the zoom list asks for. `entry` is the selected entry's index, or -1 when the user
// has typed a text of their own. "200%" draws at 130 and "150%" at 115 percent: larger
// pictures would not fit a screen of the program's time. A typed whole number, with or
// without "%", draws at that percentage kept within 10 to 200 (the list's own range); any
// other text draws at 50.
TZoomChoice ZoomPercent(int entry, const QString& typedText = {});

// The page's size at 100 percent on a screen of that resolution, in pixels per inch, on
// that paper.
QSize PageSizeAt100(bool landscape, int dpiX, int dpiY, TPaper paper = TPaper::Letter);

// How the page's proportions fit a cell of W x H: the excess of the cell over the page in
// the direction that does not limit (EX across, EY down), and the percentage the page is
// drawn at.
struct TFitResult {
    int EX = 0;
    int EY = 0;
    double Percent = 0;
    bool operator==(const TFitResult&) const = default;
};
TFitResult FitPage(int W, int H, int PW, int PH);

// A percentage as the zoom list shows it: "%2.0f" followed by "%".
QString ZoomText(double percent);

// The gap between cells and the top margin above the first row.
constexpr int kPreviewGap = 15;
constexpr int kPreviewTop = 20;

// The page grid of one layout: Rows x Cols cells of W x H, the excesses that centre the page
// in a fitted cell, and the text the zoom list takes (none: it keeps its text).
struct TPreviewGrid {
    int Rows = 1;
    int Cols = 1;
    int W = 0;
    int H = 0;
    int EX = 0;
    int EY = 0;
    std::optional<QString> ZoomText;
};

// The grid for the Rows and Columns boxes (both 0: zoom mode, by `zoom`; otherwise 1 to 3
// each) in a page box of `box` for a page of `page` at 100 percent.
TPreviewGrid LayoutGrid(int rows, int cols, const TZoomChoice& zoom, QSize box, QSize page);

// The picture of the cell in row r and column c, both from 1.
QRect CellRect(const TPreviewGrid& grid, int r, int c);

// The room the first `pages` cells of the grid take in the page box, the gap after the last
// row and column included (`pages` beyond the grid's cells count as a full grid).
QSize GridExtent(const TPreviewGrid& grid, int pages);

// What is left of a page box of `box` (its size without scroll bars) for pages that take
// `content`, once the scroll bars they need are shown, each `bar` thick: a vertical bar
// takes width, which may make a horizontal one needed as well, and the other way round.
QSize ViewportFor(QSize box, QSize content, int bar);

// The width of the frame strips along the right and bottom edges of a picture of that width,
// for a page PW wide at 100 percent.
int ShadowWidth(int pictureWidth, int PW);

// The left edges of the current-page and total-pages panels in a status panel of that
// width: both kept at its right end.
struct TStatusLefts {
    int CurrentPage = 0;
    int TotalPages = 0;
    bool operator==(const TStatusLefts&) const = default;
};
TStatusLefts StatusPanelLefts(int statusWidth, int currentWidth, int totalWidth);

} // namespace vellix
