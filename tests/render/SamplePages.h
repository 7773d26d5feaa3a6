#pragma once
// Pages recorded the way the listing engine records them, shared by the replay tests.

#include "render/VirtCanvas.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace vellix {
class TPageStorage;
}

namespace vellix::test {

// A canvas set up for a Letter page in page units (landscape 1056 x 816).
void SetUpPage(TVirtCanvas& canvas, bool landscape = true);

// Frame, shapes of every kind, texts in several fonts and sizes, opaque and transparent
// text over a shaded band, and a watermark.
void RecordShowcase(TVirtCanvas& canvas);

// What the showcase leaves out: pictures at their own size and stretched (registered under
// `picture`), the pen position, every pen and hatch style, underlined, struck-out, bold and
// italic text, and characters outside Latin-1 (one that no installed face may have).
void RecordEveryOtherKind(TVirtCanvas& canvas, const QString& picture);

// The text lines RecordEveryOtherKind writes, in order.
QStringList EveryOtherKindTexts();

// A dense listing page: `lines` lines of code text in two columns with fonts, rules and
// shade bands between them; about lines + lines / 10 records.
void RecordDenseListing(TVirtCanvas& canvas, int lines);

// A fresh store of `pages` landscape pages, page N showing "page N" at its top and "end of
// page N" at its foot with a few rules between them, left on its last page.
void RecordNumberedPages(TPageStorage& store, int pages);

// Writes the image to $VELLIX_PNG_DIR/name.png when that variable is set, so that a
// person can look at what the tests draw.
void SaveForViewing(const QImage& image, const QString& name);

} // namespace vellix::test
