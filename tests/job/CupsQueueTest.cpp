// What reaches the spooler with a listing: never the range or the copies the print routine
// has already applied, and a clear failure when the queue is not there.

#include "job/printer/CupsQueue.h"

#include "TestSupport.h"

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <QFile>

using namespace vellix;

TEST(CupsQueue, TheRoutinesOwnRangeAndCopiesNeverReachTheSpooler) {
    const QStringList chosen = {"page-ranges", "2,4",   "copies",        "2",
                                "Collate",     "True",  "number-up",     "2",
                                "sides",       "one-sided"};
    EXPECT_EQ(SpoolerOptions(chosen), (QStringList{"number-up", "2", "sides", "one-sided"}));
    EXPECT_EQ(SpoolerOptions({"sides"}), QStringList{}) << "a name without its value is dropped";
    EXPECT_EQ(ListingJobOptions({"page-ranges", "5", "media", "A4"}, TPaper::Letter),
              (QStringList{"media", "A4", "media", "Letter"}))
        << "the listing's paper last, which CUPS takes over an earlier one";
}

TEST(CupsQueue, AQueueThatIsNotThereIsNamedInTheFailure) {
    const TJobResult known = CheckQueue("No Such Printer 42");
    EXPECT_EQ(known.Error(), TJobError::Printer);
    EXPECT_EQ(known.ExitStatus(), 1);
    const TJobResult sent = SubmitToCups({"No Such Printer 42", "/nonexistent.pdf", "Vellix", {}});
    EXPECT_FALSE(sent.Ok());
    EXPECT_TRUE(sent.Message().contains("No Such Printer 42")) << sent.Message().toStdString();
}

// A scheduler that is not running: the print commands fail at once with the server named,
// instead of libcups's minute of retries.
TEST(CupsQueue, AServerThatDoesNotAnswerIsNamedInTheFailure) {
    test::ScratchDir dir;
    const QString socket = dir.Path("nobody-listens.sock");
    cupsSetServer(QFile::encodeName(socket).constData());
    const TJobResult named = CheckQueue("Lab Printer");
    const TJobResult standard = CheckQueue({});
    const TJobResult sent = SubmitToCups({"Lab Printer", "/nonexistent.pdf", "Vellix", {}});
    cupsSetServer(nullptr);
    const QString server = "the print server (" + socket + ") does not answer";
    EXPECT_EQ(named.Message(), "Printing on Lab Printer failed: " + server);
    EXPECT_EQ(standard.Message(), "Printing failed: " + server);
    EXPECT_EQ(sent.Message(), named.Message());
    EXPECT_EQ(named.ExitStatus(), 1);
}
