#pragma once
// A job built straight into a PDF: the sheets the layout has finished are written (on other
// cores, when the job may use them) while it lays out the rest, and let go of once written,
// so a long listing is neither held whole nor written only after its last line. Its pages
// draw exactly what DeliverListingPdf draws from the finished engine, and the file is that
// one byte for byte unless a sheet had to be written before an open block's last bracket
// line (that sheet then has a second content stream). As there, it goes to a temporary file
// renamed over the target only when whole. For a caller that builds to
// deliver one whole PDF and nothing else: the engine's pages are empty afterwards.

#include "job/BuildJob.h"
#include "job/JobResult.h"

#include <QString>

namespace vellix {

class TSourceCodePrint;
struct TPrintJob;

// Builds the job on the fresh engine (as BuildJob does) into the PDF at `path`, titled as
// DeliverListingPdf titles it.
TJobResult BuildJobToPdf(TSourceCodePrint& engine, TPrintJob& job, const TBuildReporting& reporting,
                         const QString& jobTitle, const QString& path,
                         const TFont& pageFont = DefaultPageFont(),
                         TLinesAfterBuild after = TLinesAfterBuild::Release);

} // namespace vellix
