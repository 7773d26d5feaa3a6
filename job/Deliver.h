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

// Pages from..to of a listing, 1-based and inclusive; 0 = from the first / to the last.
struct TPageRange {
    int From = 0;
    int To = 0;
    int First() const;
    int Last(int pageCount) const;
};

// Refuses an output that is the input file itself (under any name that reaches it).
TJobResult CheckOutputIsNotInput(const QString& output, const QString& input);

TJobResult DeliverPdf(TPageStorage& store, const QString& path, TPageRange range = {},
                      TProgressGauge* pageGauge = nullptr);

// DIR/page-001.png, … (named by page number) at `scale` times the page size (1 = 96 pixels
// per inch).
TJobResult DeliverPng(TPageStorage& store, const QString& dir, double scale, TPageRange range = {});

} // namespace vellix
