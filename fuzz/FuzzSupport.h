#pragma once
// What every fuzz target shares: a headless GUI application (fonts and painting need one), a
// scratch folder for the files a target writes, and a check that stops the run with the
// reason when an invariant fails, so that libFuzzer keeps the input as a crash.

#include <cstddef>
#include <cstdint>
#include <QByteArray>
#include <QString>

namespace vellix::fuzz {

// Starts the offscreen GUI application once; call it from LLVMFuzzerInitialize.
void StartHeadless(int* argc, char*** argv);

// A folder that lasts as long as the process; on a memory file system when there is one,
// since some targets write files for every input.
const QString& ScratchFolder();

// Writes the bytes to a file under the scratch folder (making folders as needed) and returns
// its path.
QString WriteScratchFile(const QString& relative, const QByteArray& bytes);

[[noreturn]] void Fail(const char* condition, const char* file, int line);

inline QByteArray BytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace vellix::fuzz

#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? static_cast<void>(0) : ::vellix::fuzz::Fail(#condition, __FILE__, __LINE__))
