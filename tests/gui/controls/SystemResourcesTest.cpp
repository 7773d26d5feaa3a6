// The free-resource figures and what they are read from.

#include "gui/controls/SystemResources.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

// Both MemFree and MemAvailable are present with different values, so the test can tell which of
// them was used.
constexpr char kMeminfo[] = "MemTotal:       24680648 kB\n"
                            "MemFree:        19497144 kB\n"
                            "MemAvailable:   23289892 kB\n"
                            "Buffers:           18716 kB\n";

// The soft and hard limits for open files differ, so a reader that takes the wrong column is found
// out. The limit's name contains spaces, so the columns cannot be counted by words from the start
// of the line.
constexpr char kLimits[] =
    "Limit                     Soft Limit           Hard Limit           Units     \n"
    "Max cpu time              unlimited            unlimited            seconds   \n"
    "Max open files            1024                 524288               files     \n"
    "Max locked memory         8388608              8388608              bytes     \n";

// A /proc tree with the files the figures come from.
QString FakeProc(const test::ScratchDir& dir, const QByteArray& meminfo, const QByteArray& limits,
                 int openFiles) {
    dir.WriteFile("proc/meminfo", meminfo);
    dir.WriteFile("proc/self/limits", limits);
    // Each open descriptor appears as one entry in the fd folder; the files are empty because
    // their number is what matters.
    for (int fd = 0; fd < openFiles; ++fd)
        dir.WriteFile(QStringLiteral("proc/self/fd/%1").arg(fd), "");
    // The root of the tree is returned so that it can be passed to the readers in place of the
    // real /proc.
    return dir.Path("proc");
}

} // namespace

TEST(Meminfo, GivesTheFiguresInBytes) {
    // The text gives units of 1024 bytes. The total comes to 25272983552 bytes, more than 32 bits
    // hold, so the expected value is computed in 64 bits.
    EXPECT_EQ(MemTotalBytes(kMeminfo), std::int64_t{24680648} * 1024);
    EXPECT_EQ(MemAvailableBytes(kMeminfo), std::int64_t{23289892} * 1024);
}

TEST(Meminfo, OlderKernelsWithoutMemAvailableGiveMemFree) {
    EXPECT_EQ(MemAvailableBytes("MemTotal: 1000 kB\nMemFree:  250 kB\n"), 250 * 1024);
}

TEST(Meminfo, TextWithoutTheFiguresGivesNothing) {
    EXPECT_FALSE(MemTotalBytes(""));
    // A name that merely begins with the wanted one must not match.
    EXPECT_FALSE(MemTotalBytes("MemTotalish: 12 kB\n"));
    EXPECT_FALSE(MemTotalBytes("MemTotal: lots kB\n"));
    // Neither MemAvailable nor MemFree is there, so the fallback finds nothing either and the
    // result is empty, not zero.
    EXPECT_FALSE(MemAvailableBytes("MemTotal: 1000 kB\n"));
}

TEST(OpenFilesLimit, IsTheSoftLimit) {
    EXPECT_EQ(OpenFilesLimit(kLimits), 1024);
    // "unlimited" is a known answer and gives kNoLimit, while a missing line gives an empty
    // result. Callers can tell the two apart.
    EXPECT_EQ(OpenFilesLimit(
                  "Max open files            unlimited            unlimited            files\n"),
              kNoLimit);
    EXPECT_FALSE(OpenFilesLimit("Max cpu time              unlimited            unlimited\n"));
    EXPECT_FALSE(OpenFilesLimit(""));
}

TEST(PercentOf, IsTruncatedAndKeptWithinZeroToHundred) {
    struct Case {
        std::int64_t part, whole;
        int expected;
    };
    // A whole of zero or less gives 0 and avoids the division; a part outside 0..whole is cut to 0
    // or 100. The cases near kNoLimit show that very large values must not overflow on the way to
    // a percentage.
    const Case cases[] = {
        {15, 100, 15},
        {1, 3, 33},
        {2, 3, 66},
        {0, 100, 0},
        {100, 100, 100},
        {200, 100, 100},
        {-5, 100, 0},
        {5, 0, 0},
        {5, -1, 0},
        {kNoLimit - 10, kNoLimit, 99},
        {kNoLimit, kNoLimit, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PercentOf(c.part, c.whole), c.expected) << c.part << " of " << c.whole;
}

TEST(FreeResources, AreMemoryHandlesAndTheSmallerOfTheTwo) {
    test::ScratchDir dir;
    const QString proc = FakeProc(dir, "MemTotal: 1000 kB\nMemAvailable: 150 kB\n",
                                  "Max open files 10 4096 files\n", 2);
    // Memory is 150 of 1000, so 15. Two of ten descriptors are open, which leaves 8 and so 80. The
    // System figure in the middle is the smaller of those, 15.
    EXPECT_EQ(ReadFreeResources(proc), (TFreeResources{15, 15, 80}));
    EXPECT_EQ(ReadAvailableMemoryBytes(proc), 150 * 1024);
}

TEST(FreeResources, NoLimitOnFilesLeavesThemAllFree) {
    test::ScratchDir dir;
    const QString proc = FakeProc(dir, "MemTotal: 1000 kB\nMemAvailable: 900 kB\n",
                                  "Max open files unlimited unlimited files\n", 3);
    // An unlimited count needs its own treatment: subtracting the three open files from kNoLimit
    // and truncating the share would give 99, not 100.
    EXPECT_EQ(ReadFreeResources(proc), (TFreeResources{90, 90, 100}));
}

TEST(FreeResources, FiguresTheSystemDoesNotGiveAreZero) {
    test::ScratchDir dir;
    // A missing /proc tree is no error; each figure falls back to zero on its own.
    EXPECT_EQ(ReadFreeResources(dir.Path("no-proc")), (TFreeResources{0, 0, 0}));
    EXPECT_EQ(ReadAvailableMemoryBytes(dir.Path("no-proc")), 0);
}

TEST(FreeResources, ThisMachineGivesFiguresInRange) {
    // The real values differ from machine to machine, so only their range and the relation between
    // them are checked.
    const TFreeResources figures = ReadFreeResources();
    for (const int figure : {figures.Gdi, figures.System, figures.User}) {
        EXPECT_GE(figure, 0);
        EXPECT_LE(figure, 100);
    }
    EXPECT_GT(figures.User, 0) << "this process has descriptors left to open";
    // All three come from one reading, so this holds even while the machine's memory use is
    // changing.
    EXPECT_EQ(figures.System, std::min(figures.Gdi, figures.User));
}
