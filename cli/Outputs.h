#pragma once
// Where vellix-print sends a finished listing: PNG pages, a PDF or a printer.

#include <QString>

namespace vellix {
class TPageStorage;
}

namespace vellix::cli {

// DIR/page-001.png, … at `scale` times the page size (1 = 96 pixels per inch).
bool WritePngPages(TPageStorage& store, const QString& dir, double scale, QString& error);

// Sends pages from..to (0 = first / last) to the printer of that name (the default printer
// when empty), `copies` times.
bool PrintPages(TPageStorage& store, const QString& printer, int from, int to, int copies,
                QString& error);

} // namespace vellix::cli
