// A job laid out again after an option dialog's OK has exactly the pages of a fresh build of
// the same job with the same settings. With a window manager the main window is activated
// again while that build runs (its yields let the activation through), and the activation
// reloads the settings: the tests let that happen mid-build, as it happens on a desktop.

#include "cli/PageDump.h"
#include "gui/dialogs/FontSetupDialog.h"
#include "gui/dialogs/PageSetupDialog.h"
#include "gui/dialogs/PrintOptionsDialog.h"
#include "gui/ModalAnswers.h"
#include "gui/navigator/FrmVBPrintJ.h"
#include "gui/navigator/PrintSelection.h"
#include "gui/shell/MainWindow.h"
#include "job/BuildJob.h"
#include "job/OpenJob.h"
#include "job/PrintJob.h"
#include "job/Selection.h"
#include "layout/SourceCodePrint.h"
#include "model/SourceMgt.h"
#include "platform/Yield.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QEventLoop>
#include <QFile>

using namespace vellix;
using test::AnswerNextModal;

namespace {

// The example project with its own settings, copied where the dialogs may write.
class RebuildAfterDialog : public ::testing::Test {
protected:
    test::ScratchDir dir;
    QString project;
    QString ini;
    std::unique_ptr<TfrmMain> window;

    void SetUp() override {
        const QDir example(test::SourcePath("examples/ledger"));
        for (const QString& name : example.entryList(QDir::Files))
            QFile::copy(example.filePath(name), dir.Path(name));
        project = dir.Path("Ledger.vbp");
        ini = dir.Path("Vellix.INI");
        window = std::make_unique<TfrmMain>(ini);
    }

    void TearDown() override {
        SetYieldHandler([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    }

    // Opens the project and, in the navigator, chooses every file whole.
    void OpenEveryFile() {
        AnswerNextModal<TFrmVBPrintJ>([](TFrmVBPrintJ* navigator) {
            for (int node = 1; node != 0; node = navigator->OLSource->Item(node)->NextSibling)
                navigator->Selection().AddToSelection(node);
            navigator->close();
        });
        window->CurrentFile = project;
        window->OpenSourceFile();
        ASSERT_EQ(window->JobKind, TJobKind::jkProject);
    }

    // The pages vellix-print makes of the same choice with the same settings file.
    QString FreshPages() const {
        TPrintJob job;
        EXPECT_TRUE(OpenSource(project, {}, job).Ok());
        AnalyzeProject(job, nullptr, nullptr);
        SelectEverything(*job.Model);
        auto engine = NewEngine(ini);
        BuildJob(*engine, job, {});
        return QString::fromUtf8(cli::PageDumpJson(*engine->PageStore));
    }

    QString ShownPages() const {
        return QString::fromUtf8(cli::PageDumpJson(*window->Engine->PageStore));
    }

    // From now on the window is activated once, in the middle of the next build.
    void ActivateDuringTheNextBuild() {
        auto calls = std::make_shared<int>(0);
        SetYieldHandler([this, calls] {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (++*calls == 200) window->FormActivate();
        });
    }
};

} // namespace

TEST_F(RebuildAfterDialog, EveryDialogsOKGivesThePagesOfAFreshBuild) {
    OpenEveryFile();
    const QString fresh = FreshPages();
    ASSERT_EQ(ShownPages(), fresh) << "the first build";

    const std::vector<std::pair<const char*, std::function<void()>>> dialogs = {
        {"Fonts",
         [&] {
             AnswerNextModal<TdlgFontSetup>([](TdlgFontSetup* d) { d->cmdOKClick(); });
             window->Fonts1Click();
         }},
        {"Formatting options",
         [&] {
             AnswerNextModal<TdlgPrintOptions>([](TdlgPrintOptions* d) { d->cmdOKClick(); });
             window->Formatting1Click();
         }},
        {"Page setup",
         [&] {
             AnswerNextModal<TDlgPageSetup>([](TDlgPageSetup* d) { d->cmdOKClick(); });
             window->PageSetup1Click();
         }},
    };
    for (const auto& [name, run] : dialogs) {
        ActivateDuringTheNextBuild();
        run();
        // OK without a change may still write what the dialog shows; the fresh build reads
        // the same file.
        const QString shown = ShownPages();
        const QString again = FreshPages();
        EXPECT_EQ(shown.left(40), again.left(40)) << name;
        EXPECT_TRUE(shown == again) << name;
    }
}

TEST_F(RebuildAfterDialog, AnEngineTakesNoSettingsOnceItsBuildHasBegun) {
    auto engine = NewEngine(ini);
    const int left = engine->Settings.MarginLeft;
    EXPECT_TRUE(engine->LoadSettings(ini)) << "an unused engine loads again";
    BuildFileLines(*engine, dir.Path("modMain.bas"), {QStringLiteral("Sub A()"),
                                                        QStringLiteral("End Sub")},
                   {});
    const int converted = engine->Settings.MarginLeft;
    EXPECT_NE(converted, left) << "the margins are in page units now";
    EXPECT_FALSE(engine->LoadSettings(ini));
    EXPECT_EQ(engine->Settings.MarginLeft, converted);
}
