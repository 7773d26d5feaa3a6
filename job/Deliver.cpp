/*
 * Writes a page store out as one PDF or as one PNG per page, and tells the outcome as a
 * TJobResult. Both PDF routes meet in one helper, which resolves the page range, refuses an empty
 * one before any file is touched and replaces the target in one step; they differ only in the
 * options they bring. The PNG route makes the same range check but replaces each picture
 * separately.
 */
#include "job/Deliver.h"

#include "layout/SourceCodePrint.h"
#include "platform/files/ReplaceFile.h"
#include "render/PageExport.h"
#include "render/PageStorage.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>

namespace vellix {

namespace {

TJobResult CannotWrite(const QString& path) {
    return TJobResult::Failure(TJobError::CannotWrite,
                               QStringLiteral("Unable to write to ") + path);
}

// Both names reach the same file: the same file system object, whatever links or "../" lead
// there. An output that does not exist yet reaches nothing.
bool SameFile(const QString& a, const QString& b) {
    const QString first = QFileInfo(a).canonicalFilePath();
    // A path that does not exist has an empty canonical path, so without the first test two
    // missing files would compare as the same file.
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

} // namespace

int TPageRange::First() const {
    return std::max(From, 1);
}

// An end past the listing is cut to it, but a start is not: in 10 pages, 8 to 15 gives 8 to 10,
// while 12 to 15 gives 12 to 10. First greater than Last is how the callers recognise an empty
// range.
int TPageRange::Last(int pageCount) const {
    return To > 0 ? std::min(To, pageCount) : pageCount;
}

// An empty name on either side passes, since there is then no pair of files to compare.
TJobResult CheckOutputIsNotInput(const QString& output, const QString& input) {
    if (output.isEmpty() || input.isEmpty() || !SameFile(output, input)) return {};
    return TJobResult::Failure(TJobError::OutputIsInput,
                               output + QStringLiteral(" is the input; it would be overwritten"));
}

namespace {

TJobResult WritePdfReplacing(TPageStorage& store, const QString& path, TPageRange range,
                             TPdfOptions options, TProgressGauge* pageGauge) {
    if (range.First() > range.Last(store.PageCount()))
        return TJobResult::Failure(TJobError::EmptyRange,
                                   QStringLiteral("The listing has no page in that range"));
    // The writer gets resolved page numbers, so the 0 that means "first" or "last" in a TPageRange
    // stops here.
    options.FirstPage = range.First();
    options.LastPage = range.Last(store.PageCount());
    const bool written = WriteReplacing(path, [&](const QString& temporary) {
        return WritePdf(store, temporary, nullptr, options, pageGauge);
    });
    return written ? TJobResult{} : CannotWrite(path);
}

} // namespace

TJobResult DeliverPdf(TPageStorage& store, const QString& path, TPageRange range,
                      TProgressGauge* pageGauge) {
    return WritePdfReplacing(store, path, range, {}, pageGauge);
}

// A title ending in a slash has no last component, so "src/" comes back whole; an empty title
// stays empty.
QString PdfTitle(const QString& jobTitle) {
    const QString name = QFileInfo(jobTitle).fileName();
    return name.isEmpty() ? jobTitle : name;
}

TPdfOptions ListingPdfOptions(TSourceCodePrint& engine, const QString& jobTitle) {
    TPdfOptions options;
    if (const QString title = PdfTitle(jobTitle); !title.isEmpty()) options.Title = title;
    options.Subject = engine.Settings.ProjectName.trimmed();
    options.Author = engine.Settings.ProducedBy.trimmed();
    // A pointer to the engine's live outline, not a snapshot: BuildJobToPdf takes these options
    // before the build that is handed the same outline.
    options.Outline = &engine.Outline;
    return options;
}

TJobResult DeliverListingPdf(TSourceCodePrint& engine, const QString& jobTitle, const QString& path,
                             TPageRange range, TProgressGauge* pageGauge) {
    return WritePdfReplacing(*engine.PageStore, path, range, ListingPdfOptions(engine, jobTitle),
                             pageGauge);
}

TJobResult DeliverPng(TPageStorage& store, const QString& dir, double scale, TPageRange range) {
    const int last = range.Last(store.PageCount());
    if (range.First() > last)
        return TJobResult::Failure(TJobError::EmptyRange,
                                   QStringLiteral("The listing has no page in that range"));
    if (!QDir().mkpath(dir)) return CannotWrite(dir);
    for (int number = range.First(); number <= last; ++number) {
        TVirtCanvas& canvas = *store.Page(number)->Canvas;
        const QImage image = RenderPageImage(canvas, PageImageSize(canvas, scale));
        // Padded to at least three digits: page 7 is page-007.png and page 1000 is page-1000.png,
        // which a plain name sort puts before page-101.png.
        const QString path = QDir(dir).filePath(QString::asprintf("page-%03d.png", number));
        const bool written = WriteReplacing(
            path, [&](const QString& temporary) { return image.save(temporary, "PNG"); });
        // The first failure ends the run; pictures already replaced stay in the folder.
        if (!written) return CannotWrite(path);
    }
    return {};
}

} // namespace vellix
