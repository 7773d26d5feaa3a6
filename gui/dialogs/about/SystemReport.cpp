/*
 * Collects facts about the running machine from the C library, the user database, os-release, the
 * /proc tree and statvfs, and words them for display. ReadSystemReport drives the reading: it
 * starts from a default report and fills the fields one after another, so a source that fails
 * leaves its field as it was and the rest go on. The parsers return an empty optional when the
 * text does not match, which lets the caller turn to a fallback. Nothing is kept between calls.
 */
#include "gui/dialogs/about/SystemReport.h"

#include "gui/controls/SystemResources.h"

#include <pwd.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>
#if defined(__GLIBC__)
#include <gnu/libc-version.h>
#endif

namespace vellix {

namespace {

// The first processor's entry is all the report needs; a machine with many processors
// repeats it for each.
constexpr qint64 kCpuinfoBytes = 64 * 1024;

// A whole number at the start of the text, and where it ends.
std::optional<int> LeadingNumber(QByteArrayView text, qsizetype& end) {
    qsizetype i = 0;
    int value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Tested before the next digit is added, so the value cannot overflow: 99999 may still
        // grow to 999999, and one more digit after that gives nothing.
        if (value > 99999) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (i == 0) return std::nullopt;
    end = i;
    return value;
}

// The value of the first "key : value" line with that key.
std::optional<QByteArray> CpuinfoValue(QByteArrayView cpuinfo, QByteArrayView key) {
    for (const QByteArray& line : cpuinfo.toByteArray().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        if (line.first(colon).trimmed() == key) return line.mid(colon + 1).trimmed();
    }
    return std::nullopt;
}

// Blank text counts as no name. Trimming comes before the cut, so leading blanks do not use up the
// allowed length.
std::optional<QString> InstalledName(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed.left(kMaxInstalledNameLength);
}

// The account of the user running the program, from the user database.
void ReadUser(TSystemReport& report) {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when the system sets no limit; that, or any figure under 1024, is
    // replaced by 16384, since the value becomes the buffer's size.
    if (size < 1024) size = 16384;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    passwd entry{};
    passwd* found = nullptr;
    // A user missing from the database can come back as success with a null found, so both are
    // tested. The entry's strings point into buffer and must be copied before this function
    // returns.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return;
    if (found->pw_gecos) report.UserName = FullNameOfGecos(found->pw_gecos);
    if (!report.UserName && found->pw_name)
        report.UserName = InstalledName(QString::fromLocal8Bit(found->pw_name));
}

std::int64_t FreeBytesOfFileSystem(const QString& folder) {
    struct statvfs figures {};
    if (statvfs(QFile::encodeName(folder).constData(), &figures) != 0) return -1;
    const auto blocks = static_cast<std::uint64_t>(figures.f_bavail);
    // f_bavail is counted in units of f_frsize; f_bsize stands in where that is 0.
    const auto blockSize =
        static_cast<std::uint64_t>(figures.f_frsize ? figures.f_frsize : figures.f_bsize);
    // Dividing first tells whether the product would pass the largest signed value, and such a
    // size is reported as that maximum. The zero test keeps the division defined.
    if (blockSize != 0 && blocks > static_cast<std::uint64_t>(INT64_MAX) / blockSize)
        return INT64_MAX;
    return static_cast<std::int64_t>(blocks * blockSize);
}

// An os-release value: unquoted, with the shell escapes of a quoted value undone.
QString OsReleaseValue(QByteArray value) {
    value = value.trimmed();
    // At least two characters are needed: a lone quote mark is its own front and back, and slicing
    // it would ask for a negative length.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.sliced(1, value.size() - 2);
        QByteArray plain;
        for (qsizetype i = 0; i < value.size(); ++i) {
            // The backslash is dropped and the character after it taken as it is, so an escaped
            // quote stays in the text; a backslash at the very end is kept.
            if (value[i] == '\\' && i + 1 < value.size()) ++i;
            plain += value[i];
        }
        value = plain;
    }
    return QString::fromUtf8(value).trimmed();
}

// The running system's os-release file, where there is one.
std::optional<QString> ReadSystemName() {
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) return SystemNameOfOsRelease(file.read(64 * 1024));
    }
    return std::nullopt;
}

} // namespace

// The lines are all read before a choice is made, so the order of the keys does not matter, and a
// key given twice keeps its last value. With no PRETTY_NAME, NAME=Debian and VERSION_ID=12 give
// "Debian 12".
std::optional<QString> SystemNameOfOsRelease(QByteArrayView osRelease) {
    QString pretty, name, version, versionId;
    for (const QByteArray& line : osRelease.toByteArray().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || line.startsWith('#')) continue;
        const QByteArray key = line.first(equals).trimmed();
        const QString value = OsReleaseValue(line.mid(equals + 1));
        if (key == "PRETTY_NAME")
            pretty = value;
        else if (key == "NAME")
            name = value;
        else if (key == "VERSION")
            version = value;
        else if (key == "VERSION_ID")
            versionId = value;
    }
    if (!pretty.isEmpty()) return pretty;
    if (name.isEmpty()) return std::nullopt;
    const QString& shown = versionId.isEmpty() ? version : versionId;
    return shown.isEmpty() ? name : name + u' ' + shown;
}

QString VersionText(int major, int minor) {
    return QString::number(major) + u'.' + QString::number(minor);
}

// For "2.36" the first number ends at index 1, where the dot must be, and the rest, "36", gives
// the minor. A version without a dot, or with no digit after it, gives nothing.
std::optional<TMajorMinor> LeadingMajorMinor(QByteArrayView version) {
    qsizetype end = 0;
    const auto major = LeadingNumber(version, end);
    if (!major || end >= version.size() || version[end] != '.') return std::nullopt;
    version = version.sliced(end + 1);
    const auto minor = LeadingNumber(version, end);
    if (!minor) return std::nullopt;
    return TMajorMinor{*major, *minor};
}

QString FreeMemoryText(std::int64_t bytes) {
    return QString::number(std::max<std::int64_t>(bytes, 0) / 1000) + QStringLiteral(" KB");
}

QString FreeResourcesText(int percent) {
    return QString::number(percent) + u'%';
}

QString FreeDiskText(std::int64_t bytes) {
    return QString::number(std::max<std::int64_t>(bytes, 0) / 1000000) + QStringLiteral(" MB");
}

// Family 6 sets Cpu486 alone. A family below 2, or text without that line, leaves all three class
// flags false, and ReadSystemReport then falls back to the architecture's name.
TProcessorFlags ProcessorFlags(QByteArrayView cpuinfo) {
    TProcessorFlags flags;
    if (const auto family = CpuinfoValue(cpuinfo, "cpu family")) {
        qsizetype end = 0;
        if (const auto number = LeadingNumber(*family, end)) {
            flags.Cpu486 = *number >= 4;
            flags.Cpu386 = *number == 3;
            flags.Cpu286 = *number == 2;
        }
    }
    // x86 names its floating-point unit "fpu"; ARM its floating-point extensions "fp",
    // "vfp" and the like.
    if (const auto words = CpuinfoValue(cpuinfo, "flags")) {
        flags.Coprocessor = words->split(' ').contains("fpu");
    } else if (const auto features = CpuinfoValue(cpuinfo, "Features")) {
        // A Features line settles the question, so the answer starts at no; with neither line it
        // stays unknown.
        flags.Coprocessor = false;
        for (const QByteArray& word : features->split(' '))
            if (word == "fp" || word.startsWith("vfp")) flags.Coprocessor = true;
    }
    return flags;
}

std::optional<QString> ProcessorClassText(const TProcessorFlags& flags) {
    std::optional<QString> text;
    if (flags.Cpu486) text = QStringLiteral("486 or better");
    if (flags.Cpu386) text = QStringLiteral("386");
    if (flags.Cpu286) text = QStringLiteral("286");
    return text;
}

std::optional<QString> CoprocessorText(const TProcessorFlags& flags) {
    // This asks whether the answer is known, not what it is: an optional holding false goes on to
    // the next line and reads "Not Present".
    if (!flags.Coprocessor) return std::nullopt;
    return *flags.Coprocessor ? QStringLiteral("Present") : QStringLiteral("Not Present");
}

std::optional<QString> FullNameOfGecos(QByteArrayView gecos) {
    const qsizetype comma = gecos.indexOf(',');
    return InstalledName(QString::fromUtf8(comma < 0 ? gecos : gecos.first(comma)));
}

// procRoot redirects only the /proc readings; the user, kernel, os-release, C library and disk
// figures still come from the running system.
TSystemReport ReadSystemReport(const QString& procRoot) {
    TSystemReport report;
    ReadUser(report);

    utsname system{};
    // Kept because a failed uname must not feed the kernel line, the version fallback or the
    // processor fallback below.
    const bool named = uname(&system) == 0;
    if (named && system.sysname[0])
        report.Kernel =
            QString::fromLocal8Bit(system.sysname) + u' ' + QString::fromLocal8Bit(system.release);
    report.WinVersion = ReadSystemName();
    // Without an os-release file the kernel's name and version are all there is to say.
    if (!report.WinVersion && named)
        if (const auto version = LeadingMajorMinor(system.release))
            report.WinVersion = QString::fromLocal8Bit(system.sysname) + u' ' +
                                VersionText(version->Major, version->Minor);
#if defined(__GLIBC__)
    if (const auto version = LeadingMajorMinor(gnu_get_libc_version()))
        report.DosVersion = QStringLiteral("glibc ") + VersionText(version->Major, version->Minor);
#endif

    QFile cpuinfo(procRoot + QStringLiteral("/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly)) {
        const TProcessorFlags flags = ProcessorFlags(cpuinfo.read(kCpuinfoBytes));
        report.CPU = ProcessorClassText(flags);
        report.CoProcessor = CoprocessorText(flags);
    }
    // A processor outside the old classes is named by its architecture instead.
    if (!report.CPU && named && system.machine[0]) report.CPU = QString::fromLatin1(system.machine);

    report.FreeMemoryBytes = ReadAvailableMemoryBytes(procRoot);
    report.FreeResourcesPercent = ReadFreeResources(procRoot).System;
    report.FreeDiskBytes = FreeBytesOfFileSystem(QDir::homePath());
    return report;
}

} // namespace vellix
