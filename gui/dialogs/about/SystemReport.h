#pragma once
// The machine report of the about box: who the system is set up for, the system and C
// library versions, the processor, free memory, free system resources and free disk space,
// read once from the running system and turned into the texts the box shows.
//
// The old system's figures have these stand-ins here, each under a caption that says what
// it is: the system is the distribution's name and version (os-release), with the kernel's
// on a line of its own; the "DOS" version is the C library's, named; the processor class
// and coprocessor come from /proc/cpuinfo, free memory is what programs can still have
// (MemAvailable), the free resources are the status panel's system figure, free disk space
// is that of the file system holding the home folder, and the user is the full name of the
// account in the user database (its login name when the entry has none). The user database
// has no company, so the company is left unknown here (the box shows the program's name).
//
// A figure that cannot be had is empty (a text the box then leaves at its design caption) or
// 0 (a number). Memory and disk are in bytes, resources in whole percent. The parsers take
// plain text so that a test can feed them any.

#include <cstdint>
#include <optional>
#include <QByteArrayView>
#include <QString>

namespace vellix {

struct TSystemReport {
    std::optional<QString> UserName;
    std::optional<QString> CompanyName;
    std::optional<QString> WinVersion; // the system: "Debian GNU/Linux 12 (bookworm)"
    std::optional<QString> DosVersion; // the C library: "glibc 2.36"
    std::optional<QString> Kernel;     // "Linux 6.1.0-18-amd64"
    std::optional<QString> CoProcessor;
    std::optional<QString> CPU;
    std::int64_t FreeMemoryBytes = 0;
    int FreeResourcesPercent = 0;
    std::int64_t FreeDiskBytes = -1; // -1: no such disk
};

// The longest user or company name shown.
inline constexpr int kMaxInstalledNameLength = 30;

// "major.minor", each in plain decimal: 3 and 10 give "3.10", 3 and 1 give "3.1".
QString VersionText(int major, int minor);

// The major and minor number at the start of a version such as "6.1.0-18-amd64" or "2.36".
struct TMajorMinor {
    int Major = 0;
    int Minor = 0;
};
std::optional<TMajorMinor> LeadingMajorMinor(QByteArrayView version);

// The system's name and version from an os-release file: its PRETTY_NAME, else NAME and
// VERSION_ID (or VERSION); nothing when it names neither. Values may be quoted.
std::optional<QString> SystemNameOfOsRelease(QByteArrayView osRelease);

// Free memory in whole kilobytes of 1000 bytes, then " KB": 2 500 000 bytes give "2500 KB".
QString FreeMemoryText(std::int64_t bytes);
// Free resources in percent, then "%".
QString FreeResourcesText(int percent);
// Free disk space in whole megabytes of 1 000 000 bytes, then " MB"; no disk (-1) gives
// "0 MB".
QString FreeDiskText(std::int64_t bytes);

// What /proc/cpuinfo says of the processor, as the old system's flags had it.
struct TProcessorFlags {
    bool Cpu286 = false;
    bool Cpu386 = false;
    bool Cpu486 = false;
    std::optional<bool> Coprocessor; // nothing when the text does not say
};
TProcessorFlags ProcessorFlags(QByteArrayView cpuinfo);

// "486 or better", "386" or "286" by the flags, tested in that order so that the last one
// set decides; nothing when none is set.
std::optional<QString> ProcessorClassText(const TProcessorFlags& flags);
// "Present" or "Not Present"; nothing when unknown.
std::optional<QString> CoprocessorText(const TProcessorFlags& flags);

// The full name of a user database entry's comment field ("Ada Lovelace,Room 1,,"), or
// nothing when it has none; cut to kMaxInstalledNameLength.
std::optional<QString> FullNameOfGecos(QByteArrayView gecos);

// The report of the running system; the /proc tree may be another (a copy a test made).
TSystemReport ReadSystemReport(const QString& procRoot = QStringLiteral("/proc"));

} // namespace vellix
