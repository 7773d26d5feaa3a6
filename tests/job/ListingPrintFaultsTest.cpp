// Printing a listing when the way out fails: a file that cannot be written (a read-only
// folder, a full disk, a folder in its place) or a queue that goes away or is disabled while
// the listing is written. Each is told with the file or the printer and the reason; the old
// file stays byte for byte, nothing half-written is left, the status window closes and the
// owner window is usable again.

#include "job/printer/ListingPrint.h"

#include "job/BuildJob.h"
#include "job/OpenJob.h"
#include "job/PrintJob.h"
#include "job/Selection.h"
#include "layout/SourceCodePrint.h"
#include "platform/FileSizeLimit.h"
#include "platform/ReadOnlyFolder.h"
#include "render/PageStorage.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

using namespace vellix;

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The status window and owner as the desktop's: whether the job showed, closed and gave
// the owner back.
struct FakeStatus : TPrintStatus {
    bool shown = false, closed = false;
    void Show() override { shown = true; }
    void SetPrintProgress(int) override {}
    TProgressGauge* PageGauge() override { return nullptr; }
    void SetPageName(const QString&) override {}
    void Close() override { closed = true; }
};
struct FakeOwner : TOwnerWindow {
    bool enabled = true;
    void SetEnabled(bool on) override { enabled = on; }
};

// The example project, every file, on an engine of its own.
struct Listing {
    test::ScratchDir dir;
    TPrintJob job;
    std::unique_ptr<TSourceCodePrint> engine;
    FakeStatus status;
    FakeOwner owner;

    Listing() {
        EXPECT_TRUE(OpenSource(test::SourcePath("examples/ledger/Ledger.vbp"), {}, job).Ok());
        AnalyzeProject(job, nullptr, nullptr);
        SelectEverything(*job.Model);
        engine = NewEngine(dir.Path("Vellix.INI"));
        BuildJob(*engine, job, {});
        current = engine->PageStore->CurrentPage();
    }
    int current = 0;
    TPrintSetup Setup() {
        TPrintSetup setup;
        setup.Status = &status;
        setup.Owner = &owner;
        return setup;
    }
    TJobResult PrintTo(const QString& file) {
        return PrintListing(*engine, engine->FileName, Setup(), [file] {
            TPrintTarget target;
            target.File = file;
            return target;
        });
    }
    TJobResult PrintOn(const QString& printer, const TSpooler& spooler) {
        return PrintListing(
            *engine, engine->FileName, Setup(),
            [printer] {
                TPrintTarget target;
                target.Printer = printer;
                return target;
            },
            spooler);
    }
    void ExpectTheProgramUsable() const {
        EXPECT_TRUE(status.closed) << "the status window closes";
        EXPECT_TRUE(owner.enabled) << "the window that printed is usable again";
        EXPECT_EQ(engine->PageStore->CurrentPage(), current) << "the pages are as they were";
    }
};

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(PrintToFileFaults, AFileThatCannotBeWrittenIsToldAndTheOldOneStays) {
    struct Case {
        const char* what;
        const char* reason; // in the message after the file's name
        // Sets the fault up around `print`, which prints to `target` in `folder`.
        std::function<void(const QString& folder, const std::function<void()>& print)> around;
        bool folderInPlace = false;
        bool pipeInPlace = false;
    };
    const Case cases[] = {
        {"a read-only folder", "its folder is read-only",
         [](const QString& folder, const std::function<void()>& print) {
             const test::ReadOnlyFolder readOnly(folder);
             if (!readOnly.Refuses()) GTEST_SKIP() << "this system lets anyone write there";
             print();
         }},
        {"a full disk", "File too large",
         [](const QString&, const std::function<void()>& print) {
             // Room for the start of the listing, not for all of it.
             const test::FileSizeLimit full(16 * 1024);
             print();
         }},
        {"a folder where the file should be", "it is a folder",
         [](const QString&, const std::function<void()>& print) { print(); }, true},
        {"a pipe where the file should be", "it is not a regular file",
         [](const QString&, const std::function<void()>& print) { print(); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Listing listing;
        const QString folder = listing.dir.Path("out");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString target = folder + "/Ledger.pdf";
        const QByteArray old = "%PDF-1.4 the listing printed last week\n";
        if (c.folderInPlace) {
            ASSERT_TRUE(QDir().mkpath(target));
            QFile inside(target + "/kept.txt");
            ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
            inside.write(old);
        } else if (c.pipeInPlace) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
        } else {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        TJobResult printed;
        c.around(folder, [&] { printed = listing.PrintTo(target); });
        if (::testing::Test::IsSkipped()) return;
        EXPECT_FALSE(printed.Ok());
        EXPECT_EQ(printed.Error(), TJobError::CannotWrite);
        EXPECT_EQ(printed.Message(), QStringLiteral("Unable to write to %1: %2").arg(target, c.reason));
        EXPECT_EQ(Entries(folder), QStringList{"Ledger.pdf"}) << "no half-written file beside it";
        if (c.folderInPlace)
            EXPECT_EQ(Contents(target + "/kept.txt"), old);
        else if (c.pipeInPlace)
            EXPECT_FALSE(QFileInfo(target).isFile()) << "the pipe is still a pipe";
        else
            EXPECT_EQ(Contents(target), old) << "the old file byte for byte";
        listing.ExpectTheProgramUsable();
        EXPECT_TRUE(listing.PrintTo(folder + "/again.pdf").Ok()) << "the next job prints";
    }
}

TEST(PrintOnPrinterFaults, AQueueThatGoesAwayOrIsDisabledWhileTheListingIsWrittenIsTold) {
    struct Case {
        const char* what;
        QString refusal; // what the scheduler says when the job is handed over
    };
    const Case cases[] = {
        {"removed", "No printer named Lab Printer"},
        {"disabled", "Printing on Lab Printer failed: the printer is disabled (Paper jam)"},
        {"the scheduler stopped",
         "Printing on Lab Printer failed: the print server (/run/cups/cups.sock) does not "
         "answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Listing listing;
        int checks = 0;
        QString spooled;
        TSpooler spooler;
        // The queue is there when the job begins...
        spooler.Check = [&](const QString& printer) {
            ++checks;
            EXPECT_EQ(printer, "Lab Printer");
            return TJobResult{};
        };
        // ... and gone, disabled or unreachable once the listing is written.
        spooler.Submit = [&](const TCupsJob& job) {
            EXPECT_EQ(job.Printer, "Lab Printer");
            spooled = job.Pdf;
            EXPECT_TRUE(Contents(job.Pdf).endsWith("%%EOF\n")) << "the whole listing is handed over";
            return TJobResult::Failure(TJobError::Printer, c.refusal);
        };
        const TJobResult printed = listing.PrintOn("Lab Printer", spooler);
        EXPECT_EQ(checks, 1);
        EXPECT_EQ(printed.Error(), TJobError::Printer);
        EXPECT_EQ(printed.Message(), c.refusal);
        EXPECT_FALSE(QFile::exists(spooled)) << "the spooled listing is not left behind";
        listing.ExpectTheProgramUsable();
    }
}

TEST(PrintOnPrinterFaults, AQueueThatIsNotThereWhenTheJobBeginsIsToldBeforeAnythingIsWritten) {
    Listing listing;
    bool submitted = false;
    TSpooler spooler;
    spooler.Check = [](const QString& printer) {
        return TJobResult::Failure(TJobError::Printer, "No printer named " + printer);
    };
    spooler.Submit = [&](const TCupsJob&) {
        submitted = true;
        return TJobResult{};
    };
    const TJobResult printed = listing.PrintOn("Gone", spooler);
    EXPECT_EQ(printed.Message(), "No printer named Gone");
    EXPECT_FALSE(submitted);
    listing.ExpectTheProgramUsable();

    // vellix-print's --print says the same, and exits 1.
    const TJobResult command = PrintListingOnPrinter(*listing.engine, "Ledger", "Gone", 1, 2, 1, spooler);
    EXPECT_EQ(command.Message(), "No printer named Gone");
    EXPECT_EQ(command.ExitStatus(), 1);
    EXPECT_FALSE(submitted);
}
