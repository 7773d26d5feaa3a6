#pragma once
// Writing a file so that a failure never destroys the one it replaces: the new content goes
// to a temporary file beside the target, is flushed to the disk, and is renamed over the
// target only when it was written whole. Readers see either the old file or the new one.

#include <functional>
#include <QString>

namespace vellix {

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
