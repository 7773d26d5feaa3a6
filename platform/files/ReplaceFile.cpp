#include "platform/files/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <QFile>
#include <QFileInfo>
#include <memory>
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

namespace {

// Why `target` may not be replaced; empty when it may.
QString RefusalToReplace(const QByteArray& targetName) {
    struct stat old {};
    if (::stat(targetName.constData(), &old) != 0) return {};
    // Told now, not after the whole job has been written beside it for a rename that fails.
    if (S_ISDIR(old.st_mode)) return QStringLiteral("it is a folder");
    // A device or a pipe renamed over would be gone from its folder (as root, from /dev).
    if (!S_ISREG(old.st_mode)) return QStringLiteral("it is not a regular file");
    // Whoever may write anyway (the superuser), a file that nobody may write says by its
    // mode that it is to stay as it is.
    if ((old.st_mode & 0222) == 0) return QStringLiteral("it is read-only");
    if (::access(targetName.constData(), W_OK) == 0) return {};
    if (errno == EACCES || errno == EROFS || errno == EPERM) return QStringLiteral("it is read-only");
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString ErrnoText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

TFileReplacement::TFileReplacement(const QString& target) {
    const QFileInfo info(target);
    target_ = info.absoluteFilePath();
    reason_ = RefusalToReplace(QFile::encodeName(target_));
    if (!reason_.isEmpty()) return;
    // A folder that nobody may write is left alone by the superuser too, as a file is.
    struct stat folderMode {};
    const QByteArray folderName = QFile::encodeName(info.absolutePath());
    if (::stat(folderName.constData(), &folderMode) == 0 && S_ISDIR(folderMode.st_mode) &&
        (folderMode.st_mode & 0222) == 0) {
        reason_ = QStringLiteral("its folder is read-only");
        return;
    }
    temporary_ = std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.") +
                                                  info.fileName() + QStringLiteral(".XXXXXX"));
    errno = 0;
    if (!temporary_->open()) {
        const int error = errno;
        const QFileInfo folder(info.absolutePath());
        if (!folder.isDir())
            reason_ = QStringLiteral("its folder does not exist");
        else if (!folder.isWritable() || error == EACCES || error == EPERM || error == EROFS)
            reason_ = QStringLiteral("its folder is read-only");
        else
            reason_ = temporary_->errorString();
        temporary_.reset();
        return;
    }
    path_ = temporary_->fileName();
    temporary_->close();
}

TFileReplacement::~TFileReplacement() = default;

bool TFileReplacement::Commit() {
    if (!temporary_) return false;
    const QByteArray local = QFile::encodeName(path_);
    const QByteArray targetName = QFile::encodeName(target_);
    const auto fail = [this] {
        reason_ = ErrnoText();
        return false;
    };
    if (::chmod(local.constData(), PermissionsFor(targetName)) != 0) return fail();
    if (!SyncToDisk(local)) return fail();
    if (std::rename(local.constData(), targetName.constData()) != 0) return fail();
    temporary_->setAutoRemove(false);
    temporary_.reset();
    return true;
}

bool WriteReplacing(const QString& target, const std::function<bool(const QString&)>& write,
                    QString* reason) {
    if (reason) reason->clear();
    const QFileInfo info(target);
    if (info.exists() && !info.isFile() && !info.isDir()) return write(target);
    TFileReplacement replacement(target);
    const auto failed = [&] {
        if (reason) *reason = replacement.Reason();
        return false;
    };
    if (!replacement.IsOpen()) return failed();
    if (!write(replacement.Path())) return false;
    return replacement.Commit() || failed();
}

} // namespace vellix
