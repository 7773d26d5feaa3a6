// The main window's print command with the platform's print dialog and the "Print Status"
// window, and the two clipboard commands. Dialogs are answered from the test; printing goes
// into a PDF file, as "Print to File" does.

#include "gui/controls/Gauge.h"
#include "gui/controls/MenuBitBtn.h"
#include "gui/controls/StatusLabel.h"
#include "gui/controls/WindowFrame.h"
#include "gui/ModalAnswers.h"
#include "gui/preview/FrmPreview.h"
#include "gui/shell/FrmPrintStatus.h"
#include "gui/shell/MainWindow.h"
#include "job/Deliver.h"
#include "layout/SourceCodePrint.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

using namespace vellix;
using test::AnswerNextModal;

namespace {

// The page names of the PDF's text, in order: each test page carries one word "pageN".
QStringList PagesIn(const QString& pdf) {
    // Page order and repeats are kept, so a page printed twice shows up twice. A dash as the
    // second argument makes pdftotext write to standard output, which is then read back from the
    // process.
    QProcess tool;
    tool.start("pdftotext", {pdf, "-"});
    // This also fails when the tool can't be started, so a missing pdftotext gives the same empty
    // list as a PDF without page words.
    if (!tool.waitForFinished(30000)) return {};
    QStringList pages;
    // The pattern \s also matches the form feed that pdftotext puts between pages, so a page's
    // first word comes out clean. The digit test keeps "page12" and drops ordinary words such as
    // "pages".
    for (const QString& word : QString::fromUtf8(tool.readAllStandardOutput())
                                   .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        if (word.startsWith("page") && word.size() > 4 && word[4].isDigit()) pages.append(word);
    return pages;
}

// A file that can't be opened reads the same as an empty one, so compare the result with known
// content rather than with another possibly missing file.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets a fresh directory and main window. The usual order is to build a job with
// ClipboardJobOf, set the dialog's answer with WhenThePrintDialogOpens, call a print command, and
// then read the PDF back with PagesIn.
class PrintAndClipboard : public ::testing::Test {
protected:
    // Declared before the window so that it is destroyed after it: the window's settings file lies
    // in this directory.
    test::ScratchDir dir;
    std::unique_ptr<TfrmMain> window;

    void SetUp() override {
        // One page a sheet, so that each text page is a sheet of its own.
        dir.WriteFile("Vellix.INI", "[PAGELAYOUT]\r\nTwoPage=0\r\n");
        window = std::make_unique<TfrmMain>(dir.Path("Vellix.INI"));
        // The clipboard belongs to the whole process, so text set by an earlier test would
        // otherwise still be there. The test of an empty clipboard depends on this.
        QGuiApplication::clipboard()->clear();
    }

    // A clipboard job of `pages` pages, each starting with the word "pageN".
    void ClipboardJobOf(int pages) {
        // The separator line goes before every page but the first. For 2 pages the text is
        // "page1", "///PAGE", "page2", each on its own line, with no separator at the end that
        // could open an extra page.
        QString text;
        for (int n = 1; n <= pages; ++n) {
            if (n > 1) text += QStringLiteral("///PAGE\n");
            text += QStringLiteral("page%1\n").arg(n);
        }
        QGuiApplication::clipboard()->setText(text);
        window->mnuClipBoardClick();
    }

    // Answers the print dialog: the range, "Print to File" into `pdf`.
    void WhenThePrintDialogOpens(QAbstractPrintDialog::PrintRange range, const QString& pdf,
                                 bool* selectionOffered = nullptr, int from = 0, int to = 0,
                                 const QString& pages = {}, int copies = 1) {
        // This call merely sets up the answer, so it must come before the command that opens the
        // dialog. The lambda runs after this function has returned, hence the capture by value;
        // the flag behind selectionOffered has to live until then.
        AnswerNextModal<QPrintDialog>([=](QPrintDialog* dialog) {
            if (selectionOffered)
                *selectionOffered = dialog->testOption(QAbstractPrintDialog::PrintSelection);
            QPrinter* printer = dialog->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            dialog->setPrintRange(range);
            // With the default from of 0 the dialog's own page numbers stay as they are.
            if (from > 0) dialog->setFromTo(from, to);
            // What the dialog's free "Pages" field leaves in the printer.
            if (!pages.isEmpty()) printer->setPageRanges(QPageRanges::fromString(pages));
            printer->setCopyCount(copies);
            // done() takes the choices as set here; accept() would read them back from the
            // dialog's own fields.
            QMetaObject::invokeMethod(dialog, "done", Q_ARG(int, QDialog::Accepted));
        });
    }
};

} // namespace

TEST_F(PrintAndClipboard, LoadingTheClipboardBuildsItAsAJobOfItsOwn) {
    QGuiApplication::clipboard()->setText("first\r\nsecond");
    window->mnuClipBoardClick();
    EXPECT_EQ(window->JobKind, TJobKind::jkClipboard);
    // An assertion that ends the test, because the next line dereferences the optional text.
    ASSERT_TRUE(window->ClipboardText);
    // The outer parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(*window->ClipboardText, (QStringList{"first", "second"}));
    EXPECT_EQ(window->JobTitle, "Vellix - Clipboard Print");
    EXPECT_EQ(window->Engine->FileName, "Clipboard Print");
    EXPECT_TRUE(window->cmdPrint->isEnabled());
    EXPECT_FALSE(window->cmdVBProj->isEnabled());
    EXPECT_EQ(window->lblPages->text(), "1 Pages");

    QGuiApplication::clipboard()->setText("replaced");
    window->mnuClipBoardClick();
    EXPECT_EQ(*window->ClipboardText, QStringList{"replaced"}) << "a second load replaces";
}

TEST_F(PrintAndClipboard, AddOnTextsFollowTheFirstAfterTheSeparator) {
    QGuiApplication::clipboard()->setText("one");
    window->AddOnClipboardText1Click(); // the first clipboard command loads
    QGuiApplication::clipboard()->setText("two");
    window->AddOnClipboardText1Click();
    QGuiApplication::clipboard()->setText("three");
    window->AddOnClipboardText1Click();
    // Each added text brings four lines: an empty one, the row of stars, another empty one and the
    // text itself. One line plus two additions of four makes the nine expected here.
    EXPECT_EQ(*window->ClipboardText,
              (QStringList{"one", "", "**********", "", "two", "", "**********", "", "three"}));
}

TEST_F(PrintAndClipboard, AnEmptyClipboardDoesNothing) {
    window->mnuClipBoardClick();
    window->AddOnClipboardText1Click();
    EXPECT_EQ(window->JobKind, TJobKind::jkNone);
    // The text stays unset, which differs from being set to an empty list.
    EXPECT_FALSE(window->ClipboardText);
}

TEST_F(PrintAndClipboard, ATextAtTheSizeLimitIsKeptNotLaidOutAndTheStatusSaysSo) {
    // The limit itself already counts as too long. The same text one character shorter, further
    // down, is laid out and can be printed, which pins the boundary from both sides.
    QGuiApplication::clipboard()->setText(QString(TfrmMain::kClipboardLimit, u'x'));
    window->AddOnClipboardText1Click();
    EXPECT_TRUE(window->ClipboardText);
    EXPECT_FALSE(window->cmdPrint->isEnabled());
    // Page 1 exists even without a layout, so the check is that nothing was drawn on it.
    EXPECT_EQ(window->Engine->PageStore->Page(1)->Canvas->Count(), 0);
    EXPECT_EQ(window->lblStatus->text(), "Clipboard text of 32 767 bytes or more: not laid out");
    QGuiApplication::clipboard()->setText(QString(TfrmMain::kClipboardLimit - 1, u'x'));
    window->mnuClipBoardClick();
    EXPECT_TRUE(window->cmdPrint->isEnabled());
}

TEST_F(PrintAndClipboard, TheLimitNoteIsNotLeftOverAJobItDoesNotDescribe) {
    // A job of its own first: its page count must not pass for the clipboard's.
    ClipboardJobOf(3);
    ASSERT_EQ(window->lblPages->text(), "3 Pages");
    QGuiApplication::clipboard()->setText(QString(TfrmMain::kClipboardLimit, u'x'));
    window->mnuClipBoardClick();
    EXPECT_TRUE(window->lblPages->text().isEmpty());
    EXPECT_FALSE(window->cmdPrint->isEnabled());
    EXPECT_FALSE(window->PrintPreview1->isEnabled());

    // The next command that lays a text out says what it did instead.
    for (const auto& command :
         {&TfrmMain::mnuClipBoardClick, &TfrmMain::AddOnClipboardText1Click}) {
        // Each round starts again from the refused text, so that the second command also has a
        // limit note to clear and doesn't just find the first one's result.
        QGuiApplication::clipboard()->setText(QString(TfrmMain::kClipboardLimit, u'x'));
        window->mnuClipBoardClick();
        ASSERT_EQ(window->lblStatus->text(), TfrmMain::ClipboardLimitStatus());
        QGuiApplication::clipboard()->setText("a short text");
        (window.get()->*command)();
        EXPECT_EQ(window->lblStatus->text(), "Preview or Print the Current File");
        // An add-on text is laid out after the kept one, whatever their size.
        EXPECT_TRUE(window->lblPages->text().endsWith(" Pages"));
        EXPECT_TRUE(window->cmdPrint->isEnabled());
    }
}

TEST_F(PrintAndClipboard, TheMarkedPagesPrintAloneAndTheSelectionIsOfferedOnlyThen) {
    ClipboardJobOf(5);
    ASSERT_EQ(window->Engine->PageStore->PageCount(), 5);
    // Starts as the opposite of the expected value, so the check below also proves that the dialog
    // opened and its answer ran.
    bool offered = true;
    WhenThePrintDialogOpens(QAbstractPrintDialog::AllPages, dir.Path("all.pdf"), &offered);
    window->cmdPrintClick();
    EXPECT_FALSE(offered) << "no page is marked";
    EXPECT_EQ(PagesIn(dir.Path("all.pdf")),
              (QStringList{"page1", "page2", "page3", "page4", "page5"}));
    QFile all(dir.Path("all.pdf"));
    ASSERT_TRUE(all.open(QIODevice::ReadOnly));
    EXPECT_TRUE(all.readAll().contains("/PageLabels"))
        << "a PDF file from the print dialog is the listing's own, with its page labels";

    // Pages 2 and 5 are not neighbours, so a selection printed as one range from first to last
    // would show pages 3 and 4 as well.
    window->Engine->PageStore->SetPageMark(2, true);
    window->Engine->PageStore->SetPageMark(5, true);
    WhenThePrintDialogOpens(QAbstractPrintDialog::Selection, dir.Path("marked.pdf"), &offered);
    window->cmdPrintClick();
    EXPECT_TRUE(offered);
    EXPECT_EQ(PagesIn(dir.Path("marked.pdf")), (QStringList{"page2", "page5"}));
    EXPECT_FALSE(window->PrintStatus->isVisible());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(PrintAndClipboard, ACancelledDialogPrintsNothing) {
    ClipboardJobOf(2);
    const int current = window->Engine->PageStore->CurrentPage();
    AnswerNextModal<QPrintDialog>([this](QPrintDialog* dialog) {
        // The output is fully set before the dialog is rejected, so a print routine that ignored
        // the rejection would leave a file for the check to find.
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(dir.Path("none.pdf"));
        dialog->reject();
    });
    window->cmdPrintClick();
    EXPECT_FALSE(QFile::exists(dir.Path("none.pdf")));
    EXPECT_EQ(window->Engine->PageStore->CurrentPage(), current);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(PrintAndClipboard, AbortFromTheStatusWindowStopsAfterThePageBeingPrinted) {
    ClipboardJobOf(5);
    TfrmPrintStatus* status = window->PrintStatus;
    // Presses Abort as soon as the window names the second page.
    QTimer watcher;
    // An interval of zero fires whenever events are processed. cmdPrintClick doesn't return until
    // the job has ended, so the watcher can act only while the print routine lets events through.
    watcher.setInterval(0);
    bool pressed = false;
    bool enabledWhilePrinting = true;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!pressed && status->isVisible() && status->lblPageName->text().startsWith("Page 2")) {
            // Set first, so that later timeouts don't press Abort again.
            pressed = true;
            enabledWhilePrinting = window->isEnabled();
            status->BitBtn1Click();
        }
    });
    watcher.start();
    // An older file under the same name shows whether an aborted job touches its target before it
    // is complete.
    dir.WriteFile("aborted.pdf", "an older listing");
    WhenThePrintDialogOpens(QAbstractPrintDialog::AllPages, dir.Path("aborted.pdf"));
    window->cmdPrintClick();
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(enabledWhilePrinting) << "the owner is disabled while printing";
    // Nothing of an aborted job is left where it was going: the file that was there stays.
    EXPECT_EQ(Bytes(dir.Path("aborted.pdf")), "an older listing");
    // The pattern and the hidden flag also catch a temporary file named after the target, so the
    // older file must be the single match.
    EXPECT_EQ(QDir(dir.Path("")).entryList({"*aborted*"}, QDir::Files | QDir::Hidden),
              QStringList{"aborted.pdf"});
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(status->isVisible());
}

TEST_F(PrintAndClipboard, ThePreviewShowsTheJobAndPrintsThroughTheSameRoutine) {
    ClipboardJobOf(3);
    QString caption;
    bool previewDisabledWhilePrinting = false;
    AnswerNextModal<TfrmPreview>([&](TfrmPreview* preview) {
        caption = preview->windowTitle();
        // The watcher lives inside the answer, which spans the whole print call, and stops with
        // it. Seeing the preview disabled once while the status window is up is enough.
        QTimer watcher;
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (window->PrintStatus->isVisible() && !preview->isEnabled())
                previewDisabledWhilePrinting = true;
        });
        watcher.start();
        // All three pages are marked because the dialog is answered with Selection, which prints
        // marked pages.
        for (int page = 1; page <= 3; ++page)
            window->Engine->PageStore->SetPageMark(page, true);
        // An answer set up from within another: the print dialog opens on top of the preview while
        // the preview's own answer is still running.
        WhenThePrintDialogOpens(QAbstractPrintDialog::Selection, dir.Path("preview.pdf"));
        preview->sbPrintClick();
        // The preview is modal, so cmdPreviewClick returns only after it has closed.
        preview->close();
    });
    window->cmdPreviewClick();
    EXPECT_EQ(caption, "Vellix - Clipboard Print(Preview)");
    EXPECT_EQ(PagesIn(dir.Path("preview.pdf")), (QStringList{"page1", "page2", "page3"}));
    EXPECT_TRUE(previewDisabledWhilePrinting);
}

TEST_F(PrintAndClipboard, ThePagesFieldPrintsTheListedPagesOnceAndCopiesRepeatTheJobCollated) {
    ClipboardJobOf(5);
    // In "1-2,4-5,2" page 2 is named twice and printed once. Two copies of "2-3" come out as 2, 3,
    // 2, 3 rather than 2, 2, 3, 3.
    const struct {
        QString pages;
        int copies;
        QStringList printed;
    } cases[] = {
        {"2,4", 1, {"page2", "page4"}},
        {"5", 1, {"page5"}},
        {"1-2,4-5,2", 1, {"page1", "page2", "page4", "page5"}},
        {"2-3", 2, {"page2", "page3", "page2", "page3"}},
    };
    for (const auto& c : cases) {
        // Every case writes to the same file. The expected lists all differ, so a file left over
        // from the case before can't pass.
        const QString pdf = dir.Path("range.pdf");
        WhenThePrintDialogOpens(QAbstractPrintDialog::PageRange, pdf, nullptr, 0, 0, c.pages,
                                c.copies);
        window->cmdPrintClick();
        EXPECT_EQ(PagesIn(pdf), c.printed) << c.pages.toStdString() << " x" << c.copies;
    }
    WhenThePrintDialogOpens(QAbstractPrintDialog::AllPages, dir.Path("twice.pdf"), nullptr, 0, 0,
                            {}, 2);
    window->cmdPrintClick();
    EXPECT_EQ(PagesIn(dir.Path("twice.pdf")).size(), 10) << "two copies of five pages";
}

TEST_F(PrintAndClipboard, AFileGetsTheListingAsTheCommandLineWritesItAndTheDialogRemembersIt) {
    ClipboardJobOf(3);
    WhenThePrintDialogOpens(QAbstractPrintDialog::AllPages, dir.Path("desktop.pdf"));
    window->cmdPrintClick();
    ASSERT_TRUE(DeliverListingPdf(*window->Engine, window->JobTitle, dir.Path("direct.pdf")).Ok());
    // Apart from the moment each was made.
    const QByteArray desktop = Bytes(dir.Path("desktop.pdf"));
    const QByteArray direct = Bytes(dir.Path("direct.pdf"));
    // Cuts from "/CreationDate (" through the next closing parenthesis, so "a/CreationDate (x)b"
    // becomes "ab". A PDF without the entry is returned unchanged.
    const auto undated = [](const QByteArray& pdf) {
        const qsizetype at = pdf.indexOf("/CreationDate (");
        return at < 0 ? pdf : pdf.left(at) + pdf.mid(pdf.indexOf(')', at) + 1);
    };
    EXPECT_EQ(undated(desktop), undated(direct)) << "one writer, the same document";

    QString offered;
    // The second dialog is opened just to read the file name it starts with, then rejected so that
    // nothing is printed.
    AnswerNextModal<QPrintDialog>([&offered](QPrintDialog* dialog) {
        offered = dialog->printer()->outputFileName();
        dialog->reject();
    });
    window->cmdPrintClick();
    EXPECT_EQ(offered, dir.Path("desktop.pdf")) << "the dialog opens on the file last used";
}

TEST_F(PrintAndClipboard, TheStatusWindowHasNoSystemButtonsAndClosingItAsksForAbort) {
    TfrmPrintStatus* status = window->PrintStatus;
    EXPECT_EQ(BorderOnlyHints().Decorations, 2u) << "a border, no title bar or buttons";
    EXPECT_EQ(BorderOnlyHints().Functions, 4u) << "it can be moved, nothing more";
    // The abort request is shared by the whole program. It is cleared here so that the check
    // proves close() raised it, and again at the end so that no later print job finds it set.
    SetAbortRequested(false);
    status->Show();
    // Qt's close() is turned into an abort request and leaves the window up; the window's own
    // Close() is the call that ends its display.
    status->close();
    EXPECT_TRUE(AbortRequested());
    EXPECT_TRUE(status->isVisible()) << "the routine closes it when the job has stopped";
    status->Close();
    SetAbortRequested(false);
}

TEST_F(PrintAndClipboard, TheSourceItselfIsNotPrintedOver) {
    const QString source = dir.WriteFile("m.bas", "Sub Main ()\r\nEnd Sub\r\n");
    window->OpenFiles({source});
    ASSERT_EQ(window->JobKind, TJobKind::jkFile);
    QString message;
    // The message box comes after the print dialog, but its answer must be in place before
    // cmdPrintClick, which doesn't return while either is open.
    AnswerNextModal<QMessageBox>([&message](QMessageBox* box) {
        message = box->text();
        box->close();
    });
    WhenThePrintDialogOpens(QAbstractPrintDialog::AllPages, source);
    window->cmdPrintClick();
    EXPECT_TRUE(message.contains("is the input")) << message.toStdString();
    // The message alone isn't enough: the source must still hold exactly the bytes written at the
    // start.
    EXPECT_EQ(Bytes(source), "Sub Main ()\r\nEnd Sub\r\n");
}
