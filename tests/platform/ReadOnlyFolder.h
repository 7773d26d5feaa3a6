#pragma once
// A folder that refuses new files, for tests of failed writes. The tests may run as root,
// who writes into any folder; so while the folder is held, this thread also gives up the
// capability that overrides file permissions (capabilities belong to a thread on Linux) and
// takes it back afterwards.

#include <linux/capability.h>
#include <QFile>
#include <QString>
#include <sys/syscall.h>
#include <unistd.h>

namespace vellix::test {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path) : path_(std::move(path)) {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (syscall(SYS_capget, &header_, saved_) == 0) {
            __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
            reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            dropped_ = syscall(SYS_capset, &header_, reduced) == 0;
        }
    }
    ~ReadOnlyFolder() {
        if (dropped_) syscall(SYS_capset, &header_, saved_);
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether a new file really cannot be made there (else the test has nothing to show).
    bool Refuses() const {
        QFile probe(path_ + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly)) return true;
        probe.remove();
        return false;
    }

private:
    QString path_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

} // namespace vellix::test
