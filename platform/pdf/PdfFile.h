#pragma once
// The body of a PDF file as it is written: numbered objects appended one after another,
// their offsets kept for the cross-reference table, streams Flate-compressed on the way.
// Nothing of a written object stays in memory but its offset, so a file of any length is
// written in the same small room. Object numbers are handed out by Reserve before or after
// the object is written; Close writes every reserved object that was not (as null), the
// cross-reference table and the trailer.
//
// Streams are compressed on the other cores while the caller goes on: a few at a time wait
// in line, and every object or stream given after them waits behind them, so the file holds
// exactly what it would if each were written at once, byte for byte.

#include <cstdint>
#include <deque>
#include <memory>
#include <QFile>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace vellix {

class TDeflateQueue;

// A zlib stream of the bytes, compressed at zlib's fastest level; what /FlateDecode reads.
// Empty when zlib fails (it never gives an empty stream otherwise).
std::string Deflate(std::string_view bytes);

class TPdfFile {
public:
    // One compression worker for each core this process may run on besides the caller's,
    // at most kMaxWorkers; none on a single core.
    static constexpr int kAutomaticWorkers = -1;
    static constexpr int kMaxWorkers = 8;

    // Creates or truncates the file; IsOpen says whether that worked. With no workers every
    // stream is compressed on the calling thread as it is given.
    explicit TPdfFile(const QString& path, int workers = kAutomaticWorkers);
    // Writes out whatever still waits, without the table: the file is not a whole PDF.
    ~TPdfFile();
    TPdfFile(const TPdfFile&) = delete;
    TPdfFile& operator=(const TPdfFile&) = delete;

    bool IsOpen() const { return open_; }
    // False once any write or compression has failed; everything after a failure is
    // skipped. A compression on a worker is noticed when its stream's turn comes.
    bool Good() const { return open_ && !failed_; }
    // The system's words for the first write that failed ("No space left on device"); empty
    // while every write has worked or when what failed was not a write.
    const QString& ErrorString() const { return reason_; }
    int Workers() const { return workers_; }

    int Reserve();
    // "n 0 obj <body> endobj".
    void Object(int number, std::string_view body);
    // A stream object: `entries` are extra dictionary entries ("/Subtype /Image ..."); the
    // data is compressed unless `compress` is false or it is only a few hundred bytes, and
    // its /Length filled in.
    void Stream(int number, std::string_view entries, std::string_view data, bool compress = true);
    // The same, for data the caller gives up: it waits in line without being copied.
    void Stream(int number, std::string_view entries, std::string&& data, bool compress = true);
    // The trailer names the catalog and the document information; true when the whole file
    // reached the disk.
    bool Close(int root, int info);

private:
    enum class TKind { Object, Stream, Packed, Compressed };
    // An object or stream given while streams before it are still being compressed. A
    // packed one's data is in the queue; a compressed one's was compressed at once.
    struct TWaiting {
        TKind Kind;
        int Number;
        std::string Head; // the object's body, or the stream's extra entries
        std::string Data; // an uncompressed or compressed stream's data
    };

    bool Known(int number) const;
    // Whether a stream of that size goes to the workers.
    bool Queued(bool compress, std::size_t size) const;
    void Begin(int number);
    void Put(std::string_view bytes);
    void Flush();
    // Marks the file failed, keeping the file's own reason for the first failure.
    void FailWrite();
    void WriteObject(int number, std::string_view body);
    void WriteStream(int number, std::string_view entries, std::string_view data, bool packed);
    // Compresses the stream on this thread: written at once, or put in line when others wait.
    void CompressNow(int number, std::string_view entries, std::string_view data);
    void Enqueue(TKind kind, int number, std::string_view head, std::string data);
    // Writes what waits at the front and is ready; first waits for the front as long as
    // more than `room` streams are being compressed.
    void WriteReady(std::size_t room);

    QFile file_;
    bool open_ = false;
    bool failed_ = false;
    bool closed_ = false;
    QString reason_;
    std::string buffer_;
    std::uint64_t flushed_ = 0;
    // Offset of each object by number; 0 for one not written yet.
    std::vector<std::uint64_t> offsets_{0};

    int workers_ = 0;
    // Streams in the queue at most; with more, the caller waits for the oldest.
    std::size_t inFlight_ = 0;
    std::unique_ptr<TDeflateQueue> queue_;
    std::deque<TWaiting> waiting_;
};

} // namespace vellix
