#include "platform/files/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool SyncToDisk(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

bool WriteReplacing(const QString& target, const std::function<bool(const QString&)>& write,
                    QString* reason) {
    const auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    const auto failWithErrno = [&fail]() { return fail(QString::fromLocal8Bit(std::strerror(errno))); };
    if (reason) reason->clear();
    const QFileInfo info(target);
    if (info.exists() && !info.isFile() && !info.isDir()) return write(target);
    const QByteArray targetName = QFile::encodeName(info.absoluteFilePath());
    if (info.isFile()) {
        // Whoever may write anyway (the superuser), a file that nobody may write says by its
        // mode that it is to stay as it is.
        struct stat old {};
        const bool noWriteBits =
            ::stat(targetName.constData(), &old) == 0 && (old.st_mode & 0222) == 0;
        if (noWriteBits) return fail(QStringLiteral("it is read-only"));
        if (::access(targetName.constData(), W_OK) != 0)
            return errno == EACCES || errno == EROFS || errno == EPERM
                       ? fail(QStringLiteral("it is read-only"))
                       : failWithErrno();
    }
    QTemporaryFile temporary(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        const QFileInfo folder(info.absolutePath());
        if (!folder.isDir()) return fail(QStringLiteral("its folder does not exist"));
        if (!folder.isWritable()) return fail(QStringLiteral("its folder is read-only"));
        return fail(temporary.errorString());
    }
    const QString path = temporary.fileName();
    temporary.close();
    if (!write(path)) return false;
    const QByteArray local = QFile::encodeName(path);
    if (::chmod(local.constData(), PermissionsFor(targetName)) != 0) return failWithErrno();
    if (!SyncToDisk(local)) return failWithErrno();
    if (std::rename(local.constData(), targetName.constData()) != 0) return failWithErrno();
    temporary.setAutoRemove(false);
    return true;
}

} // namespace vellix
