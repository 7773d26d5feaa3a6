// A file job built once by the command line lets go of its lines as they are laid out; the
// pages are the same as those of a build that keeps them for the next one.

#include "job/BuildJob.h"
#include "job/PrintJob.h"
#include "layout/SourceCodePrint.h"
#include "render/PageStorage.h"
#include "render/VirtCanvas.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

// Enough lines for several blocks of the line store, with brackets across pages.
TPrintJob FileJob() {
    TPrintJob job;
    job.Kind = TJobKind::jkFile;
    job.Path = QStringLiteral("Long.bas");
    job.JobTitle = job.Path;
    for (int i = 0; i < 3000; ++i) {
        job.Lines.Append(QStringLiteral("Sub P%1 ()").arg(i));
        job.Lines.Append(QStringLiteral("    If x > %1 Then y = \"caf\u00e9 \u20ac\"").arg(i));
        job.Lines.Append(QStringLiteral("End Sub"));
    }
    return job;
}

// The records of every page, as text, to compare two builds.
QStringList Pages(const TSourceCodePrint& engine) {
    QStringList pages;
    for (int page = 1; page <= engine.PageStore->PageCount(); ++page) {
        const TVirtCanvas& canvas = *engine.PageStore->Page(page)->Canvas;
        QString records;
        for (int i = 0; i < canvas.Count(); ++i) {
            const TRecordView r = canvas.View(i);
            records += QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                           .arg(static_cast<int>(r.Kind))
                           .arg(r.X1)
                           .arg(r.Y1)
                           .arg(r.X2)
                           .arg(r.Y2)
                           .arg(r.Text);
        }
        pages.append(records);
    }
    return pages;
}

TEST(BuildJob, ReleasedLinesLayOutAsKeptOnesDo) {
    TPrintJob kept = FileJob();
    TPrintJob released = FileJob();
    const auto keeping = NewEngine(QStringLiteral("/nonexistent/none.ini"));
    const auto releasing = NewEngine(QStringLiteral("/nonexistent/none.ini"));
    BuildJob(*keeping, kept, {}, DefaultPageFont(), TLinesAfterBuild::Keep);
    BuildJob(*releasing, released, {}, DefaultPageFont(), TLinesAfterBuild::Release);

    EXPECT_EQ(kept.Lines.size(), 9000) << "a kept job can be built again";
    EXPECT_TRUE(released.Lines.isEmpty());
    ASSERT_GT(keeping->PageStore->PageCount(), 10);
    EXPECT_EQ(Pages(*releasing), Pages(*keeping));
}

} // namespace
