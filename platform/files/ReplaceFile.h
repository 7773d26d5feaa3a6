#pragma once
// Writing a file so that a failure never destroys the one it replaces: the new content goes
// to a temporary file beside the target, is flushed to the disk, and is renamed over the
// target only when it was written whole. Readers see either the old file or the new one.

#include <functional>
#include <memory>
#include <QString>

class QTemporaryFile;

namespace vellix {

// A replacement of a file in the making, for writers that cannot give their content in one
// call (a print job that may be aborted between pages): a temporary file beside the target,
// which Commit gives the old file's mode, flushes to the disk and renames over the target.
// Until then the target is untouched; a replacement that is never committed leaves nothing.
// The same refusals as WriteReplacing: a file that nobody may write is not replaced; nor is a
// folder, a device or a pipe, which the rename would put a plain file in place of.
class TFileReplacement {
public:
    explicit TFileReplacement(const QString& target);
    ~TFileReplacement();
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;

    // False when there is no temporary file to write (Reason says why).
    bool IsOpen() const { return !path_.isEmpty(); }
    // Where to write the new content.
    const QString& Path() const { return path_; }
    bool Commit();
    // Why the replacement could not be made or committed, in a few words.
    const QString& Reason() const { return reason_; }

private:
    QString target_;
    QString path_;
    QString reason_;
    std::unique_ptr<QTemporaryFile> temporary_;
};

// `write` is given the temporary path and says whether it wrote the file whole. A target
// that exists but is not a regular file (a device such as /dev/stdout, a pipe) is written
// directly, since there is nothing on the disk to keep. False when anything failed; the
// temporary file is gone then and the target untouched.
// A regular file the user may not write is not replaced, though its folder would allow the
// rename: its mode says it is not to change. `reason`, when given, says in a few words why
// nothing was written ("it is read-only", or the system's own words); it is left empty when
// `write` itself answered false.
bool WriteReplacing(const QString& target, const std::function<bool(const QString&)>& write,
                    QString* reason = nullptr);

} // namespace vellix
