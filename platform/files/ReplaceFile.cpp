/*
 * Replaces a file by way of a temporary one in the same folder, because a rename cannot cross file
 * systems. The order matters: content, permissions and flush must all succeed before the rename
 * makes the new file visible. An early return leaves the temporary file to its own automatic
 * removal.
 */
#include "platform/files/ReplaceFile.h"

#include <cstdio>
#include <fcntl.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <sys/stat.h>
#include <unistd.h>

namespace vellix {

namespace {

// The permissions the new file keeps: the old file's, or what a newly created file gets.
mode_t PermissionsFor(const QByteArray& target) {
    struct stat old {};
    if (::stat(target.constData(), &old) == 0) return old.st_mode & 07777;
    // The mask can be read only by setting it, so it is put back at once; a mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool SyncToDisk(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // close comes first in the test so that the descriptor is released even when fsync failed.
    return ::close(fd) == 0 && synced;
}

} // namespace

bool WriteReplacing(const QString& target, const std::function<bool(const QString&)>& write) {
    const QFileInfo info(target);
    // A folder is not written directly either; it goes on to the rename, which fails.
    if (info.exists() && !info.isFile() && !info.isDir()) return write(target);
    QTemporaryFile temporary(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) return false;
    const QString path = temporary.fileName();
    // Closing keeps the file and its name, so the callback can open it by path.
    temporary.close();
    if (!write(path)) return false;
    const QByteArray local = QFile::encodeName(path);
    const QByteArray targetName = QFile::encodeName(info.absoluteFilePath());
    if (::chmod(local.constData(), PermissionsFor(targetName)) != 0) return false;
    if (!SyncToDisk(local)) return false;
    if (std::rename(local.constData(), targetName.constData()) != 0) return false;
    // The temporary name is gone after the rename, so there is nothing left to remove.
    temporary.setAutoRemove(false);
    return true;
}

} // namespace vellix
