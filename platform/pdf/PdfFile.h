#pragma once
// The body of a PDF file as it is written: numbered objects appended one after another,
// their offsets kept for the cross-reference table, streams Flate-compressed on the way.
// Nothing of a written object stays in memory but its offset, so a file of any length is
// written in the same small room. Object numbers are handed out by Reserve before or after
// the object is written; Close writes every reserved object that was not (as null), the
// cross-reference table and the trailer.

#include <cstdint>
#include <QFile>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace vellix {

// A zlib stream of the bytes, compressed at zlib's fastest level; what /FlateDecode reads.
// Empty when zlib fails (it never gives an empty stream otherwise).
std::string Deflate(std::string_view bytes);

class TPdfFile {
public:
    // Creates or truncates the file; IsOpen says whether that worked.
    explicit TPdfFile(const QString& path);
    ~TPdfFile();
    TPdfFile(const TPdfFile&) = delete;
    TPdfFile& operator=(const TPdfFile&) = delete;

    bool IsOpen() const { return open_; }
    // False once any write has failed; everything after a failure is skipped.
    bool Good() const { return open_ && !failed_; }

    int Reserve();
    // "n 0 obj <body> endobj".
    void Object(int number, std::string_view body);
    // A stream object: `entries` are extra dictionary entries ("/Subtype /Image ..."); the
    // data is compressed unless `compress` is false, and its /Length filled in.
    void Stream(int number, std::string_view entries, std::string_view data, bool compress = true);
    // The trailer names the catalog and the document information; true when the whole file
    // reached the disk.
    bool Close(int root, int info);

private:
    void Begin(int number);
    void Put(std::string_view bytes);
    void Flush();

    QFile file_;
    bool open_ = false;
    bool failed_ = false;
    bool closed_ = false;
    std::string buffer_;
    std::uint64_t flushed_ = 0;
    // Offset of each object by number; 0 for one not written yet.
    std::vector<std::uint64_t> offsets_{0};
};

} // namespace vellix
