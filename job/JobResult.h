#pragma once
// What a job operation reports back: success, or what failed, the message to show and the
// exit status the command line ends with. The desktop shows the message in a box; the
// command line writes it to stderr and exits with the status.

#include <QString>

namespace vellix {

enum class TJobError {
    None,
    Usage,         // the caller asked for something that cannot be (exit 2)
    SettingsFile,  // an explicitly named settings file is missing or not a file (exit 2)
    Selection,     // --select names no file or procedure of the project (exit 2)
    Unreadable,    // the input is missing, a folder, not a regular file or cannot be read
    NotText,       // the input fails the text test or is over the caller's size limit
    NotProject,    // a project file that is not a valid project
    OutputIsInput, // an output would be written over the input
    CannotWrite,   // an output could not be written; the old file is left as it was
    Printer,       // no printer, or the printer could not be opened
    EmptyRange,    // the page range chosen holds no page of the listing
};

class TJobResult {
public:
    TJobResult() = default;
    static TJobResult Failure(TJobError error, QString message);

    bool Ok() const { return error_ == TJobError::None; }
    TJobError Error() const { return error_; }
    const QString& Message() const { return message_; }
    // 0 on success; 2 for usage errors; 1 for every other failure.
    int ExitStatus() const;

private:
    TJobError error_ = TJobError::None;
    QString message_;
};

} // namespace vellix
