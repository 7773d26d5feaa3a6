// The main window through its handlers: start-up, the open command with its dialog and its
// refusals, single files and projects, the build command, recent files, help and closing.
// Modal dialogs are answered from the test.

#include "gui/shell/MainWindow.h"

#include "gui/controls/Gauge.h"
#include "gui/controls/MenuBitBtn.h"
#include "gui/controls/outline/Outline.h"
#include "gui/controls/StatusLabel.h"
#include "gui/dialogs/FontSetupDialog.h"
#include "gui/dialogs/PageSetupDialog.h"
#include "gui/dialogs/PrintOptionsDialog.h"
#include "gui/ModalAnswers.h"
#include "gui/navigator/FrmVBPrintJ.h"
#include "gui/navigator/PrintSelection.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/LastUsedMenu.h"
#include "job/BuildJob.h"
#include "layout/SourceCodePrint.h"
#include "platform/settings/IniFile.h"
#include "platform/text/TextFile.h"
#include "render/ImageRegistry.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <sys/stat.h>

using namespace vellix;
using test::AnswerNextModal;

namespace {

// Answers the next message box with OK and keeps its text.
void CollectMessage(QString& text) {
    // The reference is written while the box is open, so the caller's string has to outlive the
    // command that raises it. Call this before that command: a modal box holds the command up
    // until it is answered, and afterwards it is too late to arm anything.
    AnswerNextModal<QMessageBox>([&text](QMessageBox* box) {
        EXPECT_TRUE(box->isEnabled()) << "the box can be answered";
        text = box->text();
        box->close();
    });
}

// Answers every message box that opens while it lives with its default button, and keeps
// their texts in order.
class TMessageBoxes : public QObject {
public:
    // A filter on the application object sees the events of the program's widgets before they do,
    // so a box is caught without the test ever holding a pointer to it. The filter lasts as long
    // as this object, which makes the enclosing scope the span that is watched.
    TMessageBoxes() { qApp->installEventFilter(this); }
    ~TMessageBoxes() override { qApp->removeEventFilter(this); }
    QStringList Texts;
    // The button pressed on a box that asks a question.
    QMessageBox::StandardButton Answer = QMessageBox::NoButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // All sorts of objects pass through here. The cast gives null for whatever is not a
        // message box, and the Show test then keeps a box from being counted again on its other
        // events.
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            Texts.append(box->text());
            // The Show event arrives before the box has begun to wait for its answer, so the
            // answer is put off to the event loop. Naming the box as context drops the timer if
            // the box goes first, and the answer is copied so that the timer never reaches back
            // into this object.
            QTimer::singleShot(0, box, [box, answer = Answer] {
                // The wanted button is clicked only if the box has it. With no answer set, or a
                // box lacking that button, done() ends the box with the result Ok and clicks
                // nothing, so a plain notice cannot hang a test that set Yes or No.
                if (answer != QMessageBox::NoButton && box->button(answer))
                    box->button(answer)->click();
                else
                    box->done(QMessageBox::Ok);
            });
        }
        // False lets the event go on to its receiver, so the box still shows itself in the normal
        // way.
        return false;
    }
};

// An unreadable file gives nullopt and an empty one an empty list, so the two stay apart. A caller
// that dereferences the result at once must know that the file can be read.
std::optional<QStringList> ReadLines(const QString& path) {
    QStringList lines;
    if (!ReadTextLines(path, lines)) return std::nullopt;
    return lines;
}

class MainWindow : public ::testing::Test {
protected:
    // Declared before the window, so it is destroyed after it: the window saves its recent files
    // as it goes and still needs the folder then. Each test has its own folder, and with it its
    // own INI file.
    test::ScratchDir dir;
    std::unique_ptr<TfrmMain> window;

    // The window is built but not shown. Tests that write to the same INI path afterwards
    // therefore change the settings under a window that is already running.
    void SetUp() override { window = std::make_unique<TfrmMain>(dir.Path("Vellix.INI")); }

    // Chooses `path` in the open dialog (or cancels it when empty) and runs the command.
    void Open(const QString& path) {
        // Armed before the command runs, because the dialog holds up cmdOpenClick until it ends.
        // The path is captured by value, so the answer does not lean on the argument.
        AnswerNextModal<QFileDialog>([path](QFileDialog* od) {
            if (path.isEmpty()) {
                od->reject();
                return;
            }
            // Typed into the name field as a user would, then Open.
            od->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            // accept is a protected slot of QFileDialog and cannot be called from here directly,
            // so it is invoked by name.
            QMetaObject::invokeMethod(od, "accept");
            // A dialog that refuses the name stays open and would hold cmdOpenClick for good. The
            // test is marked as failed and the dialog rejected, so the run goes on.
            if (od->isVisible()) {
                ADD_FAILURE() << "the open dialog did not take " << path.toStdString();
                od->reject();
            }
        });
        window->cmdOpenClick();
    }

    QString Module(const QString& name) {
        QByteArray text = "Attribute VB_Name = \"modDemo\"\r\n";
        // Eighty procedures of three lines and the attribute line make 241 lines, enough for the
        // two pages or more that the tests count on. A much shorter module would leave the page
        // comparisons with nothing to tell apart.
        for (int i = 0; i < 80; ++i)
            text += "Sub Step" + QByteArray::number(i) + " ()\r\n    x = 1\r\nEnd Sub\r\n";
        return dir.WriteFile(name, text);
    }

    // Answers the navigator when it opens: `pick` chooses (by the navigator's own commands),
    // then the close box ends it, which builds what was chosen.
    void WhenTheNavigatorOpens(std::function<void(TFrmVBPrintJ&)> pick) {
        // The pick is copied into the answer, which runs later, once the navigator has opened.
        // Whatever the pick itself captures by reference must still be alive then, so callers keep
        // those variables in the test's own scope.
        AnswerNextModal<TFrmVBPrintJ>([pick](TFrmVBPrintJ* navigator) {
            EXPECT_TRUE(navigator->isEnabled()) << "the navigator can be used";
            pick(*navigator);
            navigator->close();
        });
    }

    // True needs both buttons and both menu items. False says merely that at least one is off, so
    // tests that expect a particular state of buttons or menu items check them one by one.
    bool PrintCommandsEnabled() const {
        return window->cmdPrint->isEnabled() && window->Print1->isEnabled() &&
               window->cmdPreview->isEnabled() && window->PrintPreview1->isEnabled();
    }
};

} // namespace

TEST_F(MainWindow, StartsWithNothingToPrint) {
    EXPECT_EQ(window->windowTitle(), "Vellix");
    EXPECT_EQ(window->lblStatus->text(), "Choose a single file or a VB project to open.");
    EXPECT_EQ(window->JobKind, TJobKind::jkNone);
    EXPECT_FALSE(window->cmdPrint->isEnabled());
    EXPECT_FALSE(window->Print1->isEnabled());
    EXPECT_FALSE(window->cmdPreview->isEnabled());
    EXPECT_FALSE(window->PrintPreview1->isEnabled());
    EXPECT_FALSE(window->cmdVBProj->isEnabled());
    EXPECT_TRUE(window->cmdOpen->isEnabled());
    EXPECT_FALSE(window->lblPages->isVisible());
    ASSERT_NE(window->Engine, nullptr);
}

TEST_F(MainWindow, OpeningAFileBuildsItAndRemembersWhereItWas) {
    const QString path = Module("modDemo.bas");
    Open(path);
    EXPECT_EQ(window->JobKind, TJobKind::jkFile);
    EXPECT_EQ(window->JobTitle, path);
    EXPECT_GE(window->Engine->PageStore->PageCount(), 2);
    EXPECT_EQ(window->lblPages->text(),
              QString::number(window->Engine->PageStore->PageCount()) + " Pages");
    EXPECT_EQ(window->lblStatus->text(), "Preview or Print the Current File");
    EXPECT_EQ(window->G1->Progress(), 0);
    EXPECT_TRUE(PrintCommandsEnabled());
    EXPECT_FALSE(window->cmdVBProj->isEnabled());
    EXPECT_TRUE(window->isEnabled());

    // Read from the disk while the window is still alive, so the folder and the filter must have
    // been written by the open command and not at closing. The defaults, an empty text and 0,
    // differ from what is expected, so a missing key fails.
    const TIniFile ini(dir.Path("Vellix.INI"));
    EXPECT_EQ(ini.ReadString("Dialogs-OD", "LoadDir", {}), QDir(dir.Path("")).absolutePath() + "/");
    EXPECT_EQ(ini.ReadInteger("Dialogs-OD", "LoadFilter", 0), 1);
    EXPECT_EQ(window->LUM1->Items().size(), 1);
}

TEST_F(MainWindow, TheOpenDialogStartsWhereTheLastChoiceWas) {
    // The keys are written after the window was built. The dialog can show them only if the open
    // command reads the INI file each time it runs, not a copy kept from start-up.
    TIniFile ini(dir.Path("Vellix.INI"));
    QDir().mkpath(dir.Path("src"));
    ini.WriteString("Dialogs-OD", "LoadDir", dir.Path("src"));
    ini.WriteInteger("Dialogs-OD", "LoadFilter", 3);
    QString shownDir, shownFilter;
    AnswerNextModal<QFileDialog>([&](QFileDialog* od) {
        shownDir = od->directory().absolutePath();
        shownFilter = od->selectedNameFilter();
        od->reject();
    });
    window->cmdOpenClick();
    EXPECT_EQ(shownDir, dir.Path("src"));
    EXPECT_EQ(shownFilter, "Text Files (*.TXT)");
}

TEST_F(MainWindow, CancellingTheOpenDialogChangesNothing) {
    Open(Module("modDemo.bas"));
    const QString pages = window->lblPages->text();
    const int count = window->Engine->PageStore->PageCount();
    // The empty path takes the branch of Open that rejects the dialog.
    Open({});
    EXPECT_EQ(window->lblPages->text(), pages);
    EXPECT_EQ(window->Engine->PageStore->PageCount(), count);
    EXPECT_EQ(window->JobKind, TJobKind::jkFile);
}

TEST_F(MainWindow, FilesThatAreNotTextOrTooLargeAreRefusedWithTheMessage) {
    // The lengths are given because a literal beginning with a zero byte would otherwise end there
    // and write an empty file, which is a case of its own. The capital VBP puts a project through
    // the same check as the single files.
    const QString files[] = {dir.WriteFile("data.bas", QByteArray("\x01\x02", 2)),
                             dir.WriteFile("empty.bas", ""),
                             dir.WriteFile("big.txt", QByteArray(200000, 'x')),
                             dir.WriteFile("BIN.VBP", QByteArray("\x00\x01", 2))};
    for (const QString& path : files) {
        QString message;
        // Two answers wait at once in this loop: this one for the message box and the one Open
        // arms for the file dialog. The dialog type given to each keeps them apart, although the
        // file dialog, armed second, opens first.
        CollectMessage(message);
        Open(path);
        EXPECT_EQ(message, "The file chosen (" + path +
                               ") is either not a text file or over 200K. It cannot be processed.");
        EXPECT_EQ(window->JobKind, TJobKind::jkNone);
        EXPECT_TRUE(window->isEnabled());
    }
    EXPECT_EQ(window->LUM1->Items().size(), 0) << "a refused file is not a recent file";
    // One byte below the refused 200000, so the two files together pin the limit: 199999 is taken
    // and 200000 is not.
    Open(dir.WriteFile("fits.txt", QByteArray(199999, 'x')));
    EXPECT_EQ(window->JobKind, TJobKind::jkFile);
}

TEST_F(MainWindow, AProjectOpensTheNavigatorAndBuildsWhatWasChosen) {
    QString label;
    int firstFileNode = 0;
    WhenTheNavigatorOpens([&](TFrmVBPrintJ& navigator) {
        label = navigator.lblProjName->text();
        firstFileNode = 1;
        // Node 1 of the outline is the first file of the project. That is why the first file must
        // have a selection afterwards and the last must have none.
        navigator.Selection().AddToSelection(firstFileNode);
    });
    Open(test::SourcePath("examples/ledger/Ledger.vbp"));
    EXPECT_EQ(label, "Ledger.vbp");
    EXPECT_EQ(window->JobKind, TJobKind::jkProject);
    EXPECT_TRUE(window->cmdVBProj->isEnabled());
    ASSERT_NE(window->SourceMgt, nullptr);
    EXPECT_TRUE(window->SourceMgt->Analysed);
    EXPECT_TRUE(TSourceMgt::FileHasSelection(*window->SourceMgt->Files.front()));
    EXPECT_FALSE(TSourceMgt::FileHasSelection(*window->SourceMgt->Files.back()));
    EXPECT_GE(window->Engine->PageStore->PageCount(), 1);
    EXPECT_TRUE(PrintCommandsEnabled());
    EXPECT_EQ(window->lblStatus->text(), "Preview or Print the Current File");

    // Subs again keeps the marks and the selection outline and builds anew.
    int selected = 0;
    // This pick chooses nothing and just counts the selection outline. A count above zero can
    // therefore come only from what was chosen when the project was opened.
    WhenTheNavigatorOpens(
        [&](TFrmVBPrintJ& navigator) { selected = navigator.OLSelection->ItemCount(); });
    window->cmdVBProjClick();
    EXPECT_GT(selected, 0);
    EXPECT_TRUE(TSourceMgt::FileHasSelection(*window->SourceMgt->Files.front()));

    // A single file afterwards keeps the project's model but not Subs.
    TSourceMgt* project = window->SourceMgt.get();
    Open(Module("modDemo.bas"));
    EXPECT_EQ(window->SourceMgt.get(), project);
    EXPECT_FALSE(window->cmdVBProj->isEnabled());
    EXPECT_EQ(window->JobKind, TJobKind::jkFile);
}

TEST_F(MainWindow, AnInvalidProjectDisablesTheButtonsAloneAndKeepsTheJob) {
    Open(Module("modDemo.bas"));
    const int pages = window->Engine->PageStore->PageCount();
    QString message;
    CollectMessage(message);
    // The file opened first gives the window a job to lose. The refused project must leave its
    // kind and its page count as they were, while the two buttons go off and the matching menu
    // items stay on.
    Open(dir.WriteFile("Bad.MAK", "Form1.frm\r\nModule1.bas\r\nno window sizes\r\n"));
    EXPECT_EQ(message, "This is Not a Valid VB Project File.");
    EXPECT_FALSE(window->cmdPrint->isEnabled());
    EXPECT_FALSE(window->cmdPreview->isEnabled());
    EXPECT_FALSE(window->cmdVBProj->isEnabled());
    EXPECT_TRUE(window->Print1->isEnabled()) << "the menu items keep their state";
    EXPECT_TRUE(window->PrintPreview1->isEnabled());
    EXPECT_EQ(window->JobKind, TJobKind::jkFile);
    EXPECT_EQ(window->Engine->PageStore->PageCount(), pages);
}

TEST_F(MainWindow, TheBuildCommandLaysTheJobOutOnAFreshEngine) {
    Open(Module("modDemo.bas"));
    TIniFile ini(dir.Path("Vellix.INI"));
    // Changed after the first build, so the value can reach the layout only if the build command
    // makes an engine that reads the INI file again.
    ini.WriteString("PAGELAYOUT", "TwoPage", "0");
    window->cmdBuildPrintClick();
    // The pages are those of a build on a new engine, none left from the first build.
    auto fresh = NewEngine(dir.Path("Vellix.INI"));
    // A separate engine builds the same lines with the same settings as a yardstick. Had the
    // window kept the pages of its first build, its count would be higher than this one.
    BuildFileLines(*fresh, window->CurrentFile, *ReadLines(window->CurrentFile), {});
    EXPECT_EQ(window->Engine->PageStore->PageCount(), fresh->PageStore->PageCount());
    EXPECT_FALSE(window->Engine->Settings.TwoPage) << "the new engine read the settings again";
    EXPECT_FALSE(window->Engine->PageStore->Landscape());
    EXPECT_EQ(window->lblPages->text(),
              QString::number(window->Engine->PageStore->PageCount()) + " Pages");
}

TEST_F(MainWindow, ARecentFileReopensWithoutTheDialog) {
    const QString a = Module("a.bas");
    const QString b = Module("b.bas");
    Open(a);
    Open(b);
    // After the two openings b stands before a. Choosing a moves it to the front, which gives
    // Item1 as a and Item2 as b below.
    window->LUM1MenuClick(a);
    EXPECT_EQ(window->CurrentFile, a);
    EXPECT_EQ(window->JobTitle, a);
    // The window is destroyed before the INI file is read, since the list is saved as the window
    // goes.
    window.reset();
    const TIniFile ini(dir.Path("Vellix.INI"));
    EXPECT_EQ(ini.ReadString("RFU", "Item1", {}), a) << "saved when the window goes";
    EXPECT_EQ(ini.ReadString("RFU", "Item2", {}), b);
}

TEST_F(MainWindow, HelpOpensOnTheContentsOrTheWindowsOwnTopic) {
    window->Contents1Click();
    EXPECT_EQ(window->Help().ShownPage(), "contents.html");
    EXPECT_TRUE(window->Help().isVisible());
    EXPECT_EQ(THelpWindow::TopicPage(TfrmMain::kHelpContext), "main.html");
}

TEST_F(MainWindow, ClosingReleasesTheEngineAndThePictures) {
    Open(Module("modDemo.bas"));
    RegisterImage(QImage(4, 4, QImage::Format_RGB32), "TEST_PICTURE");
    window->show();
    // Closing does not destroy the window object here, so its Engine can still be looked at and
    // must be null. The picture registered above stands for those a job leaves behind.
    window->close();
    EXPECT_EQ(window->Engine, nullptr);
    EXPECT_FALSE(IsImageRegistered("TEST_PICTURE"));
}

TEST_F(MainWindow, FilesGivenAtStartOrDroppedOpenTheLastAndRememberTheOthers) {
    const QString a = Module("a.bas");
    const QString b = Module("b.bas");
    // The missing file stands in the middle on purpose: it must neither stop the one after it nor
    // enter the recent list, which ends up as b, then a.
    window->OpenFiles({a, dir.Path("gone.bas"), b});
    EXPECT_EQ(window->JobTitle, b);
    EXPECT_EQ(window->LUM1->Items(), (QStringList{b, a}));

    const QString c = Module("c.bas");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(c)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    // The drop event is delivered directly by sendEvent. This runs whatever the handler left in
    // the queue before the title is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->JobTitle, c);

    QString message;
    CollectMessage(message);
    window->OpenFiles({dir.Path("missing.bas")});
    EXPECT_TRUE(message.contains("missing.bas"));
    EXPECT_EQ(window->JobTitle, c);
}

TEST_F(MainWindow, AnAcceptedOptionDialogRebuildsTheOpenJobACancelledOneDoesNot) {
    Open(Module("modDemo.bas"));
    ASSERT_TRUE(window->Engine->PageStore->Landscape());
    const int twoPages = window->Engine->PageStore->PageCount();
    // Page orientation serves as the witness here: the INI file now asks for one page, but the
    // open job stays landscape until something lays it out again. Cancel must leave it so, and OK
    // must turn it and raise the page count.
    TIniFile(dir.Path("Vellix.INI")).WriteString("PAGELAYOUT", "TwoPage", "0");

    AnswerNextModal<TDlgPageSetup>([](TDlgPageSetup* dialog) { dialog->cmdCancelClick(); });
    window->PageSetup1Click();
    EXPECT_TRUE(window->Engine->PageStore->Landscape()) << "Cancel builds nothing";
    EXPECT_EQ(window->Engine->PageStore->PageCount(), twoPages);

    bool usable = false;
    AnswerNextModal<TDlgPageSetup>([&usable](TDlgPageSetup* dialog) {
        usable = dialog->isEnabled();
        dialog->cmdOKClick();
    });
    window->PageSetup1Click();
    EXPECT_TRUE(usable);
    EXPECT_FALSE(window->Engine->PageStore->Landscape()) << "OK lays the job out again";
    EXPECT_EQ(window->lblPages->text(),
              QString::number(window->Engine->PageStore->PageCount()) + " Pages");
    EXPECT_GT(window->Engine->PageStore->PageCount(), twoPages);
}

TEST_F(MainWindow, WithNoJobOpenTheDialogsOnlySave) {
    for (const auto& run : std::vector<std::function<void()>>{
             [&] {
                 AnswerNextModal<TdlgPrintOptions>(
                     [](TdlgPrintOptions* dialog) { dialog->cmdOKClick(); });
                 window->Formatting1Click();
             },
             [&] {
                 AnswerNextModal<TdlgFontSetup>(
                     [](TdlgFontSetup* dialog) { dialog->cmdOKClick(); });
                 window->Fonts1Click();
             }}) {
        run();
        EXPECT_EQ(window->JobKind, TJobKind::jkNone);
        EXPECT_FALSE(HasLaidOut(*window->Engine));
    }
    EXPECT_TRUE(QFile::exists(dir.Path("Vellix.INI")));
}

TEST_F(MainWindow, HelpAskedForFromADialogCanBeUsedAboveIt) {
    bool usable = false;
    AnswerNextModal<TdlgPrintOptions>([&](TdlgPrintOptions* dialog) {
        dialog->cmdHelpClick();
        // Checked while the options dialog is still open. A modal dialog blocks other windows, so
        // the help can be used only if it is the active modal widget itself. It is closed before
        // the dialog beneath it.
        usable = QApplication::activeModalWidget() == &window->Help() && window->Help().isEnabled();
        window->Help().close();
        dialog->cmdCancelClick();
    });
    window->Formatting1Click();
    EXPECT_TRUE(usable);
    EXPECT_EQ(window->Help().ShownPage(), "options.html");
}

TEST_F(MainWindow, AboutShowsTheProgramAndClosesOnEscape) {
    QString caption;
    AnswerNextModal<QDialog>([&caption](QDialog* box) {
        caption = box->windowTitle();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The key goes to the widget with the focus, as a real key press would, or to the box if
        // none has it. A child that does not use Escape passes it up to the dialog, which closes
        // on it.
        QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &escape);
    });
    window->About1Click();
    EXPECT_EQ(caption, "About The Vellix");
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(window->cmdOpen),
                                    static_cast<QAbstractButton*>(window->cmdPrint)})
        EXPECT_FALSE(button->icon().isNull()) << "our own glyphs";
}

TEST_F(MainWindow, SourcesAreReadInTheCodePageTheSettingsName) {
    TIniFile(dir.Path("Vellix.INI")).WriteString("GENERAL", "CodePage", "932");
    // "Uriage" (sales) in Shift-JIS: the bytes of two kanji.
    const QString path = dir.WriteFile("m.bas", "' \x94\x84\x8F\xE3\r\nSub Main ()\r\nEnd Sub\r\n");
    Open(path);
    ASSERT_EQ(window->JobKind, TJobKind::jkFile);
    bool found = false;
    // The drawing records hold a handle to the text, so each one is turned back into a string
    // through its canvas. The four source bytes must come out as two characters, compared here
    // with the same two written as six bytes of UTF-8.
    for (const TDrawRecord& record : window->Engine->PageStore->Page(1)->Canvas->Records())
        if (const auto* text = std::get_if<rec::TextOut>(&record))
            found = found || window->Engine->PageStore->Page(1)
                                 ->Canvas->Text(text->Text)
                                 .contains(QString::fromUtf8("\xE5\xA3\xB2\xE4\xB8\x8A"));
    EXPECT_TRUE(found) << "the comment reads as Japanese";
}

TEST_F(MainWindow, AFormWhoseDesignerBlockNeverEndsIsNamedInTheStatus) {
    TIniFile(dir.Path("Vellix.INI")).WriteString("GENERAL", "FormDesigner", "2");
    window = std::make_unique<TfrmMain>(dir.Path("Vellix.INI")); // reads the settings at start
    const QString broken = dir.Path("frmBroken.frm");
    // Copied into the scratch folder under a known path, because the status text begins with the
    // full path of the opened file.
    ASSERT_TRUE(QFile::copy(test::FixturePath("designer/frmBroken.frm"), broken));
    Open(broken);
    EXPECT_EQ(window->lblStatus->text(),
              broken + ": the designer block never ends, so it is printed whole");
    window->cmdBuildPrintClick();
    EXPECT_EQ(window->lblStatus->text(),
              broken + ": the designer block never ends, so it is printed whole")
        << "the build command says it again";

    const QString panel = dir.Path("frmPanel.frm");
    ASSERT_TRUE(QFile::copy(test::FixturePath("designer/frmPanel.frm"), panel));
    Open(panel);
    EXPECT_EQ(window->lblStatus->text(), "Preview or Print the Current File");
}

TEST_F(MainWindow, AFileThatCannotBeOpenedIsNamedAsTheCommandLineNamesIt) {
    const QString folder = dir.Path("folder.bas");
    QDir().mkpath(folder);
    const QString fifo = dir.Path("pipe.bas");
    // Opening a pipe for reading normally waits until someone writes to it. The file's kind must
    // therefore be found out before it is opened, or this case would hang instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString notText = dir.WriteFile("data.bas", QByteArray("\x01\x02", 2));
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {dir.Path("gone.bas"), dir.Path("gone.bas") + ": No such file"},
        {folder, folder + ": is a folder"},
        {fifo, fifo + ": is not a regular file"},
        {notText, "The file chosen (" + notText +
                      ") is either not a text file or over 200K. It cannot be processed."},
    };
    for (const auto& c : cases) {
        // A new collector for each case starts the count at zero. The first way of opening must
        // add one text and the second way another, which makes the two checked below.
        TMessageBoxes boxes;
        window->OpenFiles({c.path});
        ASSERT_EQ(boxes.Texts.size(), 1) << c.path.toStdString();
        EXPECT_EQ(boxes.Texts.front(), c.message);
        window->CurrentFile = c.path;
        window->OpenSourceFile();
        ASSERT_EQ(boxes.Texts.size(), 2);
        EXPECT_EQ(boxes.Texts.back(), c.message) << "the open command says the same";
        EXPECT_EQ(window->JobKind, TJobKind::jkNone);
    }
}

TEST_F(MainWindow, ARecentFileThatIsGoneIsOfferedForRemoval) {
    const QString kept = Module("kept.bas");
    const QString gone = Module("gone.bas");
    Open(kept);
    Open(gone);
    ASSERT_TRUE(QFile::remove(gone));
    // No has to come first: it must leave the entry in the list for the second round to find. Yes
    // then removes it, and just the kept file is saved when the window goes.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        TMessageBoxes boxes;
        boxes.Answer = answer;
        window->LUM1MenuClick(gone);
        ASSERT_EQ(boxes.Texts.size(), 1);
        EXPECT_EQ(boxes.Texts.front(), gone + ": No such file\n\nRemove it from the Recent Files?");
        EXPECT_EQ(window->LUM1->Items().contains(gone), answer == QMessageBox::No);
        EXPECT_EQ(window->JobTitle, gone) << "the job before stays";
        EXPECT_TRUE(window->isEnabled());
    }
    window.reset();
    EXPECT_EQ(TIniFile(dir.Path("Vellix.INI")).ReadString("RFU", "Item1", {}), kept);
    EXPECT_EQ(TIniFile(dir.Path("Vellix.INI")).ReadString("RFU", "Item2", {}), "")
        << "nor does it come back at the next start";
}

TEST_F(MainWindow, ProjectFilesLeftOutAreToldOncePerOpening) {
    // Five entries with three outcomes: Mod1.bas is read, Gone.frm does not exist and Bin.bas is
    // not text, while the Object line is not counted. That gives the 2 in the message and in the
    // status.
    dir.WriteFile("P.vbp", "Type=Exe\r\nModule=Mod1; Mod1.bas\r\nForm=Gone.frm\r\n"
                           "Module=Bin; Bin.bas\r\nObject={F9043C88-F6F2-101A-A3C9-08002B10D0B0}"
                           "#1.2#0; COMDLG32.OCX\r\nName=\"P\"\r\n");
    dir.WriteFile("Mod1.bas", "Attribute VB_Name = \"Mod1\"\r\nSub A()\r\nEnd Sub\r\n");
    dir.WriteFile("Bin.bas", QByteArray("\x01\x02\x03", 3));
    {
        TMessageBoxes boxes;
        WhenTheNavigatorOpens(
            [](TFrmVBPrintJ& navigator) { navigator.Selection().AddToSelection(1); });
        Open(dir.Path("P.vbp"));
        ASSERT_EQ(boxes.Texts.size(), 1);
        EXPECT_EQ(boxes.Texts.front(), "2 files of the project are left out:\n\n" +
                                           dir.Path("Gone.frm") + " (not found)\n" +
                                           dir.Path("Bin.bas") + " (not a text file)")
            << "the custom control is no source and goes without a word";
        EXPECT_EQ(window->lblStatus->text(), "Preview or Print (2 project files left out)");
    }
    // The first collector ended with its block, so this one hears the boxes of the second build
    // alone. The empty pick leaves the earlier choice in place.
    TMessageBoxes again;
    WhenTheNavigatorOpens([](TFrmVBPrintJ&) {});
    window->cmdVBProjClick();
    EXPECT_TRUE(again.Texts.isEmpty()) << "told once, when the project was opened";
    EXPECT_EQ(window->lblStatus->text(), "Preview or Print (2 project files left out)");
    Open(Module("modDemo.bas"));
    EXPECT_EQ(window->lblStatus->text(), "Preview or Print the Current File");
}

TEST_F(MainWindow, AProjectAwayFromAllItsFilesListsAFewAndCountsTheRest) {
    std::vector<TLeftOutEntry> lost(40);
    // The entries are named 0 to 39 and given no reason, so they carry the default one, which the
    // message words as not found.
    for (std::size_t i = 0; i < lost.size(); ++i)
        lost[i].FullName = QString::number(i);
    const QString message = TfrmMain::LeftOutMessage(lost);
    EXPECT_TRUE(message.startsWith("40 files of the project are left out:\n\n0 (not found)\n"));
    // Two line breaks follow the heading. The fifteen listed entries, 0 to 14, add one each, the
    // last of them leading to the closing line, so there are 17. The other 40 - 15 = 25 are the
    // count in that line.
    EXPECT_EQ(message.count(u'\n'), 2 + 15);
    EXPECT_TRUE(message.endsWith("\n... and 25 more (vellix-print lists them all)"));
}
