/*
 * Turns text from /proc into percentages and byte counts. The file readers fetch the text and the
 * parsers pick one number out of it, answering with an empty optional when it is absent or
 * malformed. ReadFreeResources joins them: memory and descriptor figures are found independently,
 * so a failure in one leaves the other intact, and the combined figure is taken last.
 */
#include "gui/controls/SystemResources.h"

#include <algorithm>
#include <cstdint>
#include <QDir>
#include <QFile>
#include <QList>

namespace vellix {

namespace {

// /proc files are small; the cap only guards against a mistaken root.
constexpr qint64 kMaxProcFileBytes = 64 * 1024;

// A file that cannot be opened gives empty text, in which the parsers find nothing, so no separate
// error path is needed.
QByteArray ReadProcFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(kMaxProcFileBytes);
}

// Rejects negative numbers as well as non-numbers; an empty word fails too, which covers lines
// that end early.
std::optional<std::int64_t> ParseCount(QByteArrayView text) {
    bool ok = false;
    const qlonglong value = text.toByteArray().toLongLong(&ok);
    if (!ok || value < 0) return std::nullopt;
    return value;
}

// The number of a "Name:   1234 kB" line of /proc/meminfo, in bytes.
std::optional<std::int64_t> MeminfoBytes(QByteArrayView meminfo, QByteArrayView name) {
    for (const QByteArray& line : meminfo.toByteArray().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // The whole name before the colon must match, so a longer name with the same beginning is
        // passed over.
        if (colon < 0 || QByteArrayView(line).first(colon) != name) continue;
        // The padding is collapsed first: "MemTotal:   16384 kB" becomes the words "16384" and
        // "kB", giving 16777216 bytes.
        const QList<QByteArray> words = line.mid(colon + 1).simplified().split(' ');
        const auto value = ParseCount(words.value(0));
        if (!value) return std::nullopt;
        const bool kilobytes = words.size() > 1 && words[1].toLower() == "kb";
        return kilobytes ? *value * 1024 : *value;
    }
    return std::nullopt;
}

// Open descriptors of the process whose /proc folder this is.
std::int64_t OpenFileCount(const QString& processFolder) {
    // A folder that cannot be listed counts as no open files, which makes the whole limit look
    // free.
    return QDir(processFolder + QStringLiteral("/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

} // namespace

std::optional<std::int64_t> MemTotalBytes(QByteArrayView meminfo) {
    return MeminfoBytes(meminfo, "MemTotal");
}

std::optional<std::int64_t> MemAvailableBytes(QByteArrayView meminfo) {
    // MemFree also steps in when the MemAvailable line is there but its number cannot be read.
    if (const auto available = MeminfoBytes(meminfo, "MemAvailable")) return available;
    return MeminfoBytes(meminfo, "MemFree");
}

std::optional<std::int64_t> OpenFilesLimit(QByteArrayView limits) {
    constexpr QByteArrayView kName = "Max open files";
    for (const QByteArray& line : limits.toByteArray().split('\n')) {
        if (!line.startsWith(kName)) continue;
        // The name contains spaces itself, so it is cut off before splitting; the first word left
        // is then the soft limit.
        const QList<QByteArray> words = line.mid(kName.size()).simplified().split(' ');
        if (words.value(0) == "unlimited") return kNoLimit;
        return ParseCount(words.value(0));
    }
    return std::nullopt;
}

int PercentOf(std::int64_t part, std::int64_t whole) {
    if (whole <= 0) return 0;
    part = std::clamp<std::int64_t>(part, 0, whole);
    // Multiplying by 100 would overflow here, so the whole is divided instead. That can round up
    // past 100, hence the upper limit.
    if (whole > INT64_MAX / 100)
        return static_cast<int>(std::min<std::int64_t>(part / (whole / 100), 100));
    return static_cast<int>(part * 100 / whole);
}

TFreeResources ReadFreeResources(const QString& procRoot) {
    TFreeResources figures;
    const QByteArray meminfo = ReadProcFile(procRoot + QStringLiteral("/meminfo"));
    const auto total = MemTotalBytes(meminfo);
    const auto available = MemAvailableBytes(meminfo);
    // Without both numbers the figure keeps its initial 0.
    if (total && available) figures.Gdi = PercentOf(*available, *total);

    const QString self = procRoot + QStringLiteral("/self");
    const auto limit = OpenFilesLimit(ReadProcFile(self + QStringLiteral("/limits")));
    // Handled apart because taking even a few dozen open files from INT64_MAX would truncate to
    // 99. With a limit of 1024 and 24 files open, the other branch gives 100000 / 1024 = 97.
    if (limit == kNoLimit)
        figures.User = 100;
    else if (limit)
        figures.User = PercentOf(*limit - OpenFileCount(self), *limit);

    // Needs both figures finished; one that could not be read pulls this down to 0 as well.
    figures.System = std::min(figures.Gdi, figures.User);
    return figures;
}

std::int64_t ReadAvailableMemoryBytes(const QString& procRoot) {
    return MemAvailableBytes(ReadProcFile(procRoot + QStringLiteral("/meminfo"))).value_or(0);
}

} // namespace vellix
