#pragma once
// Where a finished listing goes: a PDF file, PNG pictures of its pages, or a printer (the
// printer is in job/printer/, the one part that needs the print support library). Files are
// written to a temporary file beside the target and renamed over it only when complete, so a
// full disk or a killed run leaves the old file as it was.

#include "job/JobResult.h"

#include <QString>

namespace vellix {

class TPageStorage;
class TProgressGauge;
class TSourceCodePrint;

// Pages from..to of a listing, 1-based and inclusive; 0 = from the first / to the last.
struct TPageRange {
    int From = 0;
    int To = 0;
    int First() const;
    int Last(int pageCount) const;
};

// Refuses an output that is the input file itself (under any name that reaches it).
TJobResult CheckOutputIsNotInput(const QString& output, const QString& input);

// The pages of a store as they are, with no outline.
TJobResult DeliverPdf(TPageStorage& store, const QString& path, TPageRange range = {},
                      TProgressGauge* pageGauge = nullptr);

// The listing an engine has built, as a PDF a reader can find their way in: bookmarks for
// the reports, the files and the procedures, contents and index entries that lead to what they
// name, the listing's own page numbers as page labels, and as document information the job's
// title (the name of its project or file, without the folder), the project name of the
// settings as its subject and their "Produced By" as its author. The engine is only read
// (its pages are replayed and left as they were).
TJobResult DeliverListingPdf(TSourceCodePrint& engine, const QString& jobTitle, const QString& path,
                             TPageRange range = {}, TProgressGauge* pageGauge = nullptr);

// The document information and navigation of a listing's PDF, as DeliverListingPdf writes
// them; the engine is borrowed for as long as the options are used.
struct TPdfOptions;
TPdfOptions ListingPdfOptions(TSourceCodePrint& engine, const QString& jobTitle);

// The PDF title of a job: the last component of its title ("Ledger.vbp"), or the title as it
// stands when it is no path.
QString PdfTitle(const QString& jobTitle);

// DIR/page-001.png, … (named by page number) at `scale` times the page size (1 = 96 pixels
// per inch).
TJobResult DeliverPng(TPageStorage& store, const QString& dir, double scale, TPageRange range = {});

} // namespace vellix
