#include "job/BuildPdf.h"

#include "job/Deliver.h"
#include "layout/SourceCodePrint.h"
#include "platform/files/ReplaceFile.h"
#include "platform/Threads.h"
#include "render/PdfPageStream.h"

namespace vellix {

TJobResult BuildJobToPdf(TSourceCodePrint& engine, TPrintJob& job, const TBuildReporting& reporting,
                         const QString& jobTitle, const QString& path, const TFont& pageFont,
                         TLinesAfterBuild after) {
    bool built = false;
    const bool written = WriteReplacing(path, [&](const QString& temporary) {
        TPdfPageStream stream(*engine.PageStore, temporary, ListingPdfOptions(engine, jobTitle),
                              WorkThreads());
        engine.SheetsFinished = [&](int last) { stream.WriteThrough(last); };
        engine.SheetsLaidOut = [&](int last) { stream.WriteLaidOut(last); };
        BuildJob(engine, job, reporting, pageFont, after);
        built = true;
        engine.SheetsFinished = nullptr;
        engine.SheetsLaidOut = nullptr;
        return stream.Finish();
    });
    // A file that cannot be made is told before the build, as a PDF of the built pages would
    // be told after it: the job is built all the same, for what else it may be shown by.
    if (!built) BuildJob(engine, job, reporting, pageFont, after);
    if (written) return {};
    return TJobResult::Failure(TJobError::CannotWrite,
                               QStringLiteral("Unable to write to ") + path);
}

} // namespace vellix
