#pragma once
// A file that would grow past the process's file-size limit (`ulimit -f`) raises SIGXFSZ,
// which ends the program at once: a print job onto a "full" disk would take the program with
// it and leave a half-written temporary file. Ignored, the write fails with EFBIG instead,
// which the writers report as they report a full disk, and the old file stays.

namespace vellix {

// Called once at start-up by each program.
void WritesPastTheSizeLimitFail();

} // namespace vellix
