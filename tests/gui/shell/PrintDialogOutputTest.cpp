// The print dialog's OK with "Print to File" naming a named pipe: the platform's dialog
// opens the file to see whether it may be written, which waits for ever on a pipe nobody
// reads, and the program stops answering. The dialog refuses it first, with the reason, and
// stays open for another name. (Found by tests/gui/monkey.sh.)

#include "gui/ModalAnswers.h"
#include "gui/shell/MainWindow.h"
#include "TestSupport.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace vellix;
using test::AnswerNextModal;

TEST(PrintDialogOutput, APipeAsTheOutputFileIsRefusedWhileTheDialogIsOpen) {
    test::ScratchDir dir;
    const QString pipe = dir.Path("listing.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    // The dialog opens at the file last printed to.
    const QString ini = dir.WriteFile("Vellix.INI", "[Print]\r\nOutputFile=" + pipe.toUtf8() + "\r\n");
    TfrmMain window(ini);
    window.OpenFiles({dir.WriteFile("m.bas", "Sub Main ()\r\nEnd Sub\r\n")});

    // Should the dialog open the pipe after all, a reader comes after a while so the test
    // ends, and fails, instead of waiting for ever.
    std::atomic<bool> done{false}, unblocked{false};
    std::thread rescue([&] {
        for (int i = 0; i < 200 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (done) return;
        const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
        unblocked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (reader >= 0) ::close(reader);
    });

    QString message;
    bool dialogStillOpen = false;
    AnswerNextModal<QPrintDialog>([](QPrintDialog* dialog) {
        // Print as a user presses it: the dialog's own checks of its fields run.
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(buttons);
        QMetaObject::invokeMethod(buttons->button(QDialogButtonBox::Ok), "click",
                                  Qt::QueuedConnection);
    });
    AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        auto* dialog = qobject_cast<QPrintDialog*>(box->parentWidget());
        dialogStillOpen = dialog && dialog->isVisible();
        box->close();
        if (dialog) QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    window.cmdPrintClick();
    done = true;
    rescue.join();

    EXPECT_FALSE(unblocked) << "the dialog opened the pipe and waited for a reader";
    EXPECT_EQ(message, "Unable to write to " + pipe + ": it is not a regular file");
    EXPECT_TRUE(dialogStillOpen) << "the dialog stays open for another name";
    EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the pipe is still a pipe";
}
