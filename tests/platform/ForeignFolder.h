#pragma once
// A shared folder like /tmp for tests of a refused rename: sticky, open to everyone, and
// owned, with the file put in it, by another user. A new file may be made there, but the
// other user's file cannot be replaced. Making it needs root (to give the folder and the
// file away); while it is held, this thread gives up the capability that lets root replace
// anyone's files in a sticky folder, and takes it back afterwards.

#include <cstdio>
#include <linux/capability.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vellix::test {

class ForeignFolder {
public:
    // Makes the folder at `path` holding `fileName` with `bytes`.
    ForeignFolder(QString path, const QString& fileName, const QByteArray& bytes)
        : path_(std::move(path)), file_(path_ + u'/' + fileName) {
        QDir().mkpath(path_);
        QFile file(file_);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return;
        file.close();
        const QByteArray folder = QFile::encodeName(path_);
        const QByteArray owned = QFile::encodeName(file_);
        if (geteuid() != 0 || chmod(folder.constData(), 01777) != 0 ||
            chown(owned.constData(), kNobody, kNobody) != 0 ||
            chown(folder.constData(), kNobody, kNobody) != 0)
            return;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~(1u << CAP_FOWNER);
        dropped_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~ForeignFolder() {
        if (dropped_) syscall(SYS_capset, &header_, saved_);
        const QByteArray folder = QFile::encodeName(path_);
        if (chown(folder.constData(), geteuid(), getegid()) != 0) return;
        chmod(folder.constData(), 0700);
    }
    ForeignFolder(const ForeignFolder&) = delete;
    ForeignFolder& operator=(const ForeignFolder&) = delete;

    const QString& FilePath() const { return file_; }
    // Whether the file really cannot be replaced (else the test has nothing to show).
    bool Refuses() const {
        if (!dropped_) return false;
        const QString probe = path_ + QStringLiteral("/probe");
        QFile file(probe);
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.close();
        const bool refused = std::rename(QFile::encodeName(probe).constData(),
                                         QFile::encodeName(file_).constData()) != 0;
        QFile::remove(probe);
        return refused;
    }

private:
    static constexpr uid_t kNobody = 65534;
    QString path_;
    QString file_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

} // namespace vellix::test
