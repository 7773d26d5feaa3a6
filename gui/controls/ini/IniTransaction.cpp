#include "gui/controls/ini/IniTransaction.h"

#include "layout/RWFont.h"
#include "platform/files/ReplaceFile.h"
#include "platform/settings/IniFile.h"

#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vellix {

namespace {

// Links are followed to the file they name, the way the settings file's own writes go
// through them, so that replacing the file never replaces the link. A loop of links ends
// the search at the link it reached.
QString WrittenFile(const QString& fileName) {
    QString path = fileName;
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(path);
        if (!info.isSymLink()) break;
        path = info.symLinkTarget();
    }
    return path;
}

// The file's bytes; empty for a file that does not exist yet. Nothing when the name is not
// a regular file that can be read.
std::optional<QByteArray> ReadBytes(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return QByteArray();
    if (!info.isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

TIniTransaction::TIniTransaction(QString fileName) : fileName_(std::move(fileName)) {}

void TIniTransaction::WriteString(const QString& section, const QString& key,
                                  const QString& value) {
    writes_.emplace_back(
        [section, key, value](TIniFile& file) { return file.WriteString(section, key, value); });
}

void TIniTransaction::WriteInteger(const QString& section, const QString& key, std::int32_t value) {
    writes_.emplace_back(
        [section, key, value](TIniFile& file) { return file.WriteInteger(section, key, value); });
}

void TIniTransaction::WriteBool(const QString& section, const QString& key, bool value) {
    writes_.emplace_back(
        [section, key, value](TIniFile& file) { return file.WriteBool(section, key, value); });
}

void TIniTransaction::WriteFont(const TRWFont& font, const QString& section) {
    writes_.emplace_back([font, section](TIniFile& file) { return font.WriteFont(file, section); });
}

bool TIniTransaction::Commit() {
    error_.clear();
    const auto writes = std::move(writes_);
    writes_.clear();
    if (writes.empty()) return true;

    const QString target = WrittenFile(fileName_);
    bool unchanged = false;
    const auto writeCopy = [&](const QString& copy) {
        // A device or a pipe would be written in place, one value at a time: not all or none.
        if (copy == target) return false;
        const auto before = ReadBytes(target);
        if (!before || !WriteBytes(copy, *before)) return false;
        TIniFile file(copy);
        for (const auto& write : writes)
            if (!write(file)) return false;
        // Nothing to replace: the file keeps its time and the link to it its target.
        unchanged = ReadBytes(copy) == before;
        return !unchanged;
    };
    // The first write of a settings file makes its folder, as the file's own writes do.
    const QString folder = QFileInfo(target).absolutePath();
    QString reason;
    const bool written = !fileName_.isEmpty() && (QDir(folder).exists() || QDir().mkpath(folder)) &&
                         WriteReplacing(target, writeCopy, &reason);
    if (written || unchanged) return true;
    error_ = UnableToWriteText(fileName_);
    if (!reason.isEmpty()) error_ += QStringLiteral(": ") + reason;
    return false;
}

} // namespace vellix
