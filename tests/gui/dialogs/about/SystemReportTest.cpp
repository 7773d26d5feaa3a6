// The about box's machine report: the formats of its figures and what it reads from the
// texts the system gives.

#include "gui/dialogs/about/SystemReport.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

// The minor number is a number and not a decimal fraction: 10 and 1 stay apart as 3.10 and 3.1,
// and a 0 is still written.
TEST(SystemReportFormats, VersionsShowEachNumberWithoutPadding) {
    EXPECT_EQ(VersionText(3, 10), QStringLiteral("3.10"));
    EXPECT_EQ(VersionText(3, 1), QStringLiteral("3.1"));
    EXPECT_EQ(VersionText(6, 0), QStringLiteral("6.0"));
}

// The rest is dropped and never rounded up, so 999 bytes show as 0 KB. The last count is 16 times
// 1024 cubed, which no longer fits in 32 bits.
TEST(SystemReportFormats, MemoryIsInWholeThousandsOfBytes) {
    EXPECT_EQ(FreeMemoryText(2500000), QStringLiteral("2500 KB"));
    EXPECT_EQ(FreeMemoryText(999), QStringLiteral("0 KB"));
    EXPECT_EQ(FreeMemoryText(1000), QStringLiteral("1 KB"));
    EXPECT_EQ(FreeMemoryText(0), QStringLiteral("0 KB"));
    EXPECT_EQ(FreeMemoryText(17179869184), QStringLiteral("17179869 KB"));
}

// One byte short of a million still shows 0 MB. A negative count means that there is no disk
// figure, and it must not be printed with its sign.
TEST(SystemReportFormats, DiskIsInWholeMillionsOfBytesAndNoDiskShowsNought) {
    EXPECT_EQ(FreeDiskText(41234567890), QStringLiteral("41234 MB"));
    EXPECT_EQ(FreeDiskText(999999), QStringLiteral("0 MB"));
    EXPECT_EQ(FreeDiskText(-1), QStringLiteral("0 MB"));
}

TEST(SystemReportFormats, ResourcesAreInPercent) {
    EXPECT_EQ(FreeResourcesText(62), QStringLiteral("62%"));
    EXPECT_EQ(FreeResourcesText(0), QStringLiteral("0%"));
}

// The expected pair is empty where the text does not begin with two numbers joined by a dot.
struct VersionCase {
    const char* text;
    std::optional<std::pair<int, int>> expected;
};

TEST(SystemReportParsing, TakesTheMajorAndMinorNumberAtTheStartOfAVersion) {
    const VersionCase cases[] = {
        {"6.1.0-18-amd64", std::pair(6, 1)},
        {"5.10.0", std::pair(5, 10)},
        {"2.36", std::pair(2, 36)},
        {"4.19-rt", std::pair(4, 19)},
        {"6", std::nullopt},
        {"6.", std::nullopt},
        {"v6.1", std::nullopt},
        {"", std::nullopt},
    };
    for (const VersionCase& c : cases) {
        // What follows the minor number is ignored, so "4.19-rt" gives 4 and 19. "6" and "6." lack
        // the second number, and "v6.1" does not start with a digit.
        const auto found = LeadingMajorMinor(c.text);
        // This must stop the test on a mismatch, because the lines below read the expected pair
        // whenever a version was found.
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << c.text;
        if (found) {
            EXPECT_EQ(found->Major, c.expected->first) << c.text;
            EXPECT_EQ(found->Minor, c.expected->second) << c.text;
        }
    }
}

// In the form of Linux's cpuinfo, with an empty line between processors. The second processor has
// no flags line, so what was learned from the first must outlast the reading of the second.
constexpr const char* kX86 = "processor\t: 0\n"
                             "vendor_id\t: GenuineIntel\n"
                             "cpu family\t: 6\n"
                             "model\t\t: 85\n"
                             "flags\t\t: fpu vme de pse tsc msr pae\n"
                             "\n"
                             "processor\t: 1\n"
                             "cpu family\t: 6\n";

TEST(SystemReportParsing, APresentDayX86ProcessorIsA486OrBetterWithACoprocessor) {
    const TProcessorFlags flags = ProcessorFlags(kX86);
    EXPECT_EQ(ProcessorClassText(flags), QStringLiteral("486 or better"));
    EXPECT_EQ(CoprocessorText(flags), QStringLiteral("Present"));
}

// A flags line without the word fpu is a known absence and gives "Not Present". That differs from
// text with no such line, which gives no answer at all.
TEST(SystemReportParsing, AnX86WithoutTheFpuFlagHasNoCoprocessor) {
    const TProcessorFlags flags = ProcessorFlags("cpu family\t: 3\nflags\t\t: vme de\n");
    EXPECT_EQ(ProcessorClassText(flags), QStringLiteral("386"));
    EXPECT_EQ(CoprocessorText(flags), QStringLiteral("Not Present"));
}

// ARM lists its abilities under Features, where fp takes the place of fpu, and this text has no
// cpu family. The class stays unset, and the about box then keeps the caption of its CPU label.
TEST(SystemReportParsing, AnArmProcessorHasNoClassButNamesItsFloatingPoint) {
    const TProcessorFlags flags =
        ProcessorFlags("processor\t: 0\nBogoMIPS\t: 48.00\nFeatures\t: fp asimd evtstrm aes\n");
    EXPECT_EQ(ProcessorClassText(flags), std::nullopt);
    EXPECT_EQ(CoprocessorText(flags), QStringLiteral("Present"));
}

TEST(SystemReportParsing, TextThatSaysNothingOfTheProcessorGivesNothing) {
    const TProcessorFlags flags = ProcessorFlags("garbage without colons\n");
    EXPECT_EQ(ProcessorClassText(flags), std::nullopt);
    EXPECT_EQ(CoprocessorText(flags), std::nullopt);
}

// A later class overrides an earlier one: 386 wins over 486, and 286 over both. The order of the
// checks in ProcessorClassText is therefore part of its result.
TEST(SystemReportParsing, TheLastProcessorClassThatIsSetDecides) {
    TProcessorFlags flags;
    flags.Cpu486 = flags.Cpu386 = true;
    EXPECT_EQ(ProcessorClassText(flags), QStringLiteral("386"));
    flags.Cpu286 = true;
    EXPECT_EQ(ProcessorClassText(flags), QStringLiteral("286"));
}

// The account field is a list parted by commas, and only what stands before the first one is the
// name. If that part is empty there is no name, which is not the same as an empty one: the about
// box then keeps its caption.
TEST(SystemReportParsing, TheUserIsTheFullNameOfTheAccountCutTo30Characters) {
    EXPECT_EQ(FullNameOfGecos("Ada Lovelace,Room 1,555-1234,,"), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(FullNameOfGecos("Ada Lovelace"), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(FullNameOfGecos(",,,"), std::nullopt);
    EXPECT_EQ(FullNameOfGecos(""), std::nullopt);
    // The bytes c3 bc are one letter in UTF-8 and must come out as one character.
    EXPECT_EQ(FullNameOfGecos("J\xc3\xbcrgen M\xc3\xbcller"),
              QStringLiteral("J\u00fcrgen M\u00fcller"));
    // The name has 44 characters, so the last 14 are dropped.
    EXPECT_EQ(FullNameOfGecos("Maximilian Alexander von Hohenberg-Lindqvist")->size(), 30);
}

TEST(SystemReportParsing, TheSystemIsNamedByItsOsReleaseFile) {
    // PRETTY_NAME is taken first, otherwise NAME with a version after it. VERSION_ID goes before
    // VERSION, hence "Fedora 39" without the word in brackets. Values may be bare or in either
    // kind of quotes, with escaped quotes inside. A line starting with a hash is skipped, and
    // without either name there is no result, even if ID is given.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n",
         QStringLiteral("Debian GNU/Linux 12 (bookworm)")},
        {"NAME=Fedora\nVERSION=\"39 (Workstation)\"\nVERSION_ID=39\n", QStringLiteral("Fedora 39")},
        {"NAME='Alpine Linux'\nVERSION=3.19\n", QStringLiteral("Alpine Linux 3.19")},
        {"NAME=\"Plain\"\n", QStringLiteral("Plain")},
        {"# PRETTY_NAME=commented out\nNAME=\"A \\\"quoted\\\" name\"\n",
         QStringLiteral("A \"quoted\" name")},
        {"ID=debian\nVERSION_ID=12\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(SystemNameOfOsRelease(text), name) << text;
}

TEST(SystemReportReading, ReadsMemoryResourcesAndProcessorFromTheProcTreeItIsGiven) {
    // A folder with just these two files takes the place of the system's proc tree, so the figures
    // are known beforehand.
    test::ScratchDir proc;
    proc.WriteFile(QStringLiteral("meminfo"),
                   "MemTotal:       16000000 kB\nMemAvailable:    4000000 kB\n");
    proc.WriteFile(QStringLiteral("cpuinfo"), kX86);
    const TSystemReport report = ReadSystemReport(proc.Path(QString()));
    // The available memory is read and not the total. The file counts in units of 1024 bytes while
    // FreeMemoryText counts in thousands, so these 4000000 kB are 4096000000 bytes and would show
    // as 4096000 KB.
    EXPECT_EQ(report.FreeMemoryBytes, 4000000LL * 1024);
    EXPECT_EQ(report.CPU, QStringLiteral("486 or better"));
    EXPECT_EQ(report.CoProcessor, QStringLiteral("Present"));
    EXPECT_EQ(report.FreeResourcesPercent, 0) << "no figures for the descriptors";
    // The reader leaves the company unset; Fill supplies the program's name.
    EXPECT_EQ(report.CompanyName, std::nullopt);
}

// These values come from the machine that runs the test, so only their form can be checked and not
// their content.
TEST(SystemReportReading, ThisMachineGivesItsVersionsUserAndDisk) {
    const TSystemReport report = ReadSystemReport();
    // Each of these assertions guards the line after it, which reads the optional value.
    ASSERT_TRUE(report.WinVersion.has_value());
    EXPECT_FALSE(report.WinVersion->isEmpty());
    ASSERT_TRUE(report.Kernel.has_value());
    EXPECT_TRUE(report.Kernel->startsWith("Linux ")) << report.Kernel->toStdString();
    ASSERT_TRUE(report.DosVersion.has_value());
    EXPECT_TRUE(report.DosVersion->startsWith("glibc ")) << "the C library, by its name";
    ASSERT_TRUE(report.UserName.has_value());
    EXPECT_FALSE(report.UserName->isEmpty());
    // A full disk gives 0, which is allowed, but the -1 that means no disk figure would fail.
    EXPECT_GE(report.FreeDiskBytes, 0);
    EXPECT_GT(report.FreeMemoryBytes, 0);
}

} // namespace
