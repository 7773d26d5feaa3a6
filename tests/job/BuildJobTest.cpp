// A file job built once by the command line lets go of its lines as they are laid out; the
// pages are the same as those of a build that keeps them for the next one.

#include "job/BuildJob.h"

#include "job/PrintJob.h"
#include "layout/SourceCodePrint.h"
#include "render/PageStorage.h"
#include "render/VirtCanvas.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace vellix;

namespace {

// Enough lines for several blocks of the line store, with brackets across pages.
TPrintJob FileJob() {
    // Each call makes a fresh job, because a build that releases its lines leaves the job empty.
    TPrintJob job;
    job.Kind = TJobKind::jkFile;
    job.Path = QStringLiteral("Long.bas");
    job.JobTitle = job.Path;
    for (int i = 0; i < 3000; ++i) {
        job.Lines.Append(QStringLiteral("Sub P%1 ()").arg(i));
        // The accented e fits in Latin-1 and the euro sign does not, so both kinds of character
        // have to come through the line store and its release unchanged.
        job.Lines.Append(QStringLiteral("    If x > %1 Then y = \"caf\u00e9 \u20ac\"").arg(i));
        job.Lines.Append(QStringLiteral("End Sub"));
    }
    return job;
}

// The records of every page, as text, to compare two builds.
QStringList Pages(const TSourceCodePrint& engine) {
    // One string a page, one line a record, in drawing order. Two builds are equal here when kind,
    // coordinates and text agree; nothing else of a record is compared. The text is the last
    // argument on purpose: put in earlier, a %1 inside it would be taken for a place marker by the
    // next arg call.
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
    // Each build has its own engine, so both sets of pages are still there to be compared at the
    // end. The two share one settings path, which leaves the handling of the lines as the only
    // difference.
    const auto keeping = NewEngine(QStringLiteral("/nonexistent/none.ini"));
    const auto releasing = NewEngine(QStringLiteral("/nonexistent/none.ini"));
    BuildJob(*keeping, kept, {}, DefaultPageFont(), TLinesAfterBuild::Keep);
    BuildJob(*releasing, released, {}, DefaultPageFont(), TLinesAfterBuild::Release);

    // 3000 procedures of three lines each.
    EXPECT_EQ(kept.Lines.size(), 9000) << "a kept job can be built again";
    EXPECT_TRUE(released.Lines.isEmpty());
    // Ensures that the comparison below spans many pages, and that two nearly empty builds cannot
    // pass for equal.
    ASSERT_GT(keeping->PageStore->PageCount(), 10);
    EXPECT_EQ(Pages(*releasing), Pages(*keeping));
}

} // namespace

namespace {

// A file job of the lines of a fixture, under the name given.
TPrintJob FormJob(const QString& fixture, const QString& name) {
    // The name is separate from the fixture so that one text can be built as a form, a control or
    // a module. Latin-1 turns each byte into one character, so no byte is lost in reading. If the
    // file does not open, the expectation fails but the job is still returned, with a single empty
    // line.
    QFile file(test::FixturePath(fixture));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    TPrintJob job;
    job.Kind = TJobKind::jkFile;
    job.Path = name;
    job.JobTitle = name;
    for (const QString& line : QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n")))
        job.Lines.Append(line);
    return job;
}

// Picks the row by its place, the top of the left column, so headers and footers drawn elsewhere
// are passed over. Returns an empty string when no text starts there.
QString FirstRow(const TSourceCodePrint& engine) {
    const TVirtCanvas& canvas = *engine.PageStore->Page(1)->Canvas;
    for (int i = 0; i < canvas.Count(); ++i) {
        const TRecordView r = canvas.View(i);
        if (r.Kind == TRecordKind::TextOut && r.X1 == engine.LeftColumnX && r.Y1 == engine.TopY)
            return r.Text;
    }
    return {};
}

} // namespace

TEST(BuildJob, AFormFilesDesignerBlockPrintsAsTheSettingsSay) {
    test::ScratchDir dir;
    // The same fixture goes through each case, and only the mode and the name change. The
    // upper-case FRM shows that the extension is matched whatever its case, and the bas name that
    // mode 2 leaves a module alone.
    const struct {
        const char* mode;
        const char* name;
        const char* first;
    } cases[] = {
        {"0", "frmPanel.frm", "VERSION 5.00"},
        {"1", "frmPanel.FRM", "Attribute VB_Name = \"frmPanel\""},
        {"2", "panel.ctl", "Uses: MSCOMCTL.OCX, COMDLG32.OCX, PanelParts.vbp"},
        {"2", "frmPanel.bas", "VERSION 5.00"}, // a module opens with no designer block
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings file is overwritten on each pass, so it has to be written before the two
        // engines are created from it.
        const QString ini =
            dir.WriteFile("Vellix.INI", QByteArray("[GENERAL]\nFormDesigner=") + c.mode + "\n");
        TPrintJob kept = FormJob("designer/frmPanel.frm", c.name);
        TPrintJob released = FormJob("designer/frmPanel.frm", c.name);
        const auto keeping = NewEngine(ini);
        const auto releasing = NewEngine(ini);
        BuildJob(*keeping, kept, {}, DefaultPageFont(), TLinesAfterBuild::Keep);
        BuildJob(*releasing, released, {}, DefaultPageFont(), TLinesAfterBuild::Release);
        EXPECT_EQ(FirstRow(*keeping), c.first);
        EXPECT_EQ(Pages(*releasing), Pages(*keeping)) << "the block is read before it is let go";
        // The block of this fixture does end, so there is nothing to report in any mode.
        EXPECT_TRUE(BuildNotice(*keeping).isEmpty());
    }
}

TEST(BuildJob, TheStatusEndsOnTheFormsWhoseBlockNeverEnds) {
    test::ScratchDir dir;
    const QString ini = dir.WriteFile("Vellix.INI", "[GENERAL]\nFormDesigner=2\n");
    TPrintJob job = FormJob("designer/frmBroken.frm", "frmBroken.frm");
    const auto engine = NewEngine(ini);
    test::RecordingSink status;
    BuildJob(*engine, job, {&status, nullptr});
    ASSERT_FALSE(status.texts.isEmpty());
    // The notice has to be the last text sent, or a progress message would replace it on the
    // status line.
    EXPECT_EQ(status.texts.back(),
              "frmBroken.frm: the designer block never ends, so it is printed whole");
    EXPECT_EQ(FirstRow(*engine), "VERSION 5.00");

    // Set by hand to check the wording for several files without building them. From two names on,
    // the notice gives a count and puts the names at the end.
    engine->UnendedDesigners = QStringList{"a.frm", "b.ctl"};
    EXPECT_EQ(BuildNotice(*engine),
              "2 designer blocks never end, so they are printed whole: a.frm, b.ctl");
}
