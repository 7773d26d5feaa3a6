#include "platform/pdf/PdfFile.h"

#include "platform/pdf/DeflateQueue.h"
#include "platform/pdf/PdfBytes.h"
#include "platform/Threads.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <optional>
#include <utility>

namespace vellix {

namespace {
// Written out whenever this much has piled up.
constexpr std::size_t kFlushSize = 1 << 20;
} // namespace

namespace {

struct TFreeCompressor {
    void operator()(libdeflate_compressor* compressor) const {
        libdeflate_free_compressor(compressor);
    }
};

// One compressor a thread, made once: it holds a few hundred kilobytes of tables. Level 1
// is the fastest and still packs listing text to a fifth of its size; the output is the same
// for the same input whatever thread compresses it.
libdeflate_compressor* ThreadCompressor() {
    thread_local const std::unique_ptr<libdeflate_compressor, TFreeCompressor> compressor(
        libdeflate_alloc_compressor(1));
    return compressor.get();
}

} // namespace

std::string Deflate(std::string_view bytes) {
    libdeflate_compressor* compressor = ThreadCompressor();
    if (!compressor) return {};
    std::string out(libdeflate_zlib_compress_bound(compressor, bytes.size()), '\0');
    const std::size_t size =
        libdeflate_zlib_compress(compressor, bytes.data(), bytes.size(), out.data(), out.size());
    if (size == 0) return {};
    out.resize(size);
    return out;
}

namespace {

// Objects held behind the streams being compressed, at most, for each of those streams:
// a page is one stream and one or two objects.
constexpr std::size_t kWaitingPerStream = 4;

// Streams shorter than this are compressed at once on the caller's thread: handing one to a
// worker and taking it back costs more than compressing it (the second part of a page that
// a block drew on late is a few bracket lines, some hundred bytes).
constexpr std::size_t kQueuedStreamSize = 2048;

// Streams shorter than this are written as they are: compressing one costs a few
// microseconds of setting up whatever its size, and saves less than the filter's name takes.
constexpr std::size_t kCompressedStreamSize = 256;

int AutomaticWorkers() {
    return std::clamp(WorkThreads() - 1, 0, TPdfFile::kMaxWorkers);
}

} // namespace

TPdfFile::TPdfFile(const QString& path, int workers) : file_(path) {
    open_ = file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!open_) return;
    buffer_.reserve(kFlushSize + (kFlushSize >> 2));
    // The binary comment tells transfer programs that the file is not text.
    Put("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
    if (workers == kAutomaticWorkers) workers = AutomaticWorkers();
    if (workers <= 0) return;
    queue_ = std::make_unique<TDeflateQueue>(workers);
    workers_ = queue_->Workers();
    if (workers_ == 0) {
        queue_.reset();
        return;
    }
    // Enough to keep every worker busy, and no more pages' data than that in memory.
    inFlight_ = queue_->Capacity();
}

TPdfFile::~TPdfFile() {
    if (!open_ || closed_) return;
    WriteReady(0);
    Flush();
}

int TPdfFile::Reserve() {
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size() - 1);
}

void TPdfFile::Put(std::string_view bytes) {
    buffer_.append(bytes);
    if (buffer_.size() >= kFlushSize) Flush();
}

void TPdfFile::Flush() {
    if (!Good() || buffer_.empty()) {
        buffer_.clear();
        return;
    }
    errno = 0;
    const qint64 written = file_.write(buffer_.data(), static_cast<qint64>(buffer_.size()));
    if (written != static_cast<qint64>(buffer_.size())) FailWrite();
    flushed_ += buffer_.size();
    buffer_.clear();
}

void TPdfFile::FailWrite() {
    // The file's own text is often only "Unknown error" for a write its buffer passed on;
    // the system's error of the call that failed says what happened (a full disk).
    const int error = errno;
    if (!failed_ && reason_.isEmpty())
        reason_ = error ? QString::fromLocal8Bit(std::strerror(error)) : file_.errorString();
    failed_ = true;
}

bool TPdfFile::Known(int number) const {
    return number > 0 && static_cast<std::size_t>(number) < offsets_.size();
}

void TPdfFile::Begin(int number) {
    if (!Known(number)) {
        // Only this program's own code hands out numbers; an unknown one is a fault in it,
        // and writing it would leave a file whose table does not match.
        failed_ = true;
        return;
    }
    offsets_[static_cast<std::size_t>(number)] = flushed_ + buffer_.size();
    TPdfBytes head;
    head.Int(number) << " 0 obj\n";
    Put(head.Data());
}

void TPdfFile::WriteObject(int number, std::string_view body) {
    Begin(number);
    Put(body);
    Put("\nendobj\n");
}

void TPdfFile::WriteStream(int number, std::string_view entries, std::string_view data,
                           bool packed) {
    Begin(number);
    TPdfBytes dict;
    dict << "<<";
    if (packed) dict << "/Filter /FlateDecode ";
    dict << "/Length ";
    dict.Int(static_cast<long long>(data.size())) << ' ' << entries << ">>\nstream\n";
    Put(dict.Data());
    Put(data);
    Put("\nendstream\nendobj\n");
}

void TPdfFile::CompressNow(int number, std::string_view entries, std::string_view data) {
    std::string packed = Deflate(data);
    // Compression fails only when it cannot get memory; the file would be damaged.
    if (packed.empty()) {
        failed_ = true;
        return;
    }
    if (waiting_.empty())
        WriteStream(number, entries, packed, true);
    else
        Enqueue(TKind::Compressed, number, entries, std::move(packed));
}

void TPdfFile::Enqueue(TKind kind, int number, std::string_view head, std::string data) {
    // The number is checked now, as it would be were the object written at once.
    if (!Known(number)) {
        failed_ = true;
        return;
    }
    if (kind == TKind::Packed) {
        queue_->Push(std::move(data));
        data.clear();
    }
    waiting_.push_back({kind, number, std::string(head), std::move(data)});
    WriteReady(inFlight_);
}

void TPdfFile::WriteReady(std::size_t room) {
    while (Good() && !waiting_.empty()) {
        const TWaiting& front = waiting_.front();
        if (front.Kind == TKind::Packed) {
            const bool wait =
                queue_->Size() > room || waiting_.size() > kWaitingPerStream * inFlight_;
            std::optional<std::string> packed = wait ? queue_->Pop() : queue_->TryPop();
            if (!packed) break;
            if (packed->empty())
                failed_ = true; // as CompressNow
            else
                WriteStream(front.Number, front.Head, *packed, true);
        } else if (front.Kind != TKind::Object) {
            WriteStream(front.Number, front.Head, front.Data, front.Kind == TKind::Compressed);
        } else {
            WriteObject(front.Number, front.Head);
        }
        waiting_.pop_front();
    }
    if (!Good()) {
        // Nothing more is written: what waits, and the workers, can go.
        waiting_.clear();
        queue_.reset();
    }
}

void TPdfFile::Object(int number, std::string_view body) {
    if (!Good()) return;
    if (waiting_.empty())
        WriteObject(number, body);
    else
        Enqueue(TKind::Object, number, body, {});
}

bool TPdfFile::Queued(bool compress, std::size_t size) const {
    return compress && queue_ && size >= kQueuedStreamSize;
}

void TPdfFile::Stream(int number, std::string_view entries, std::string_view data, bool compress) {
    if (!Good()) return;
    compress = compress && data.size() >= kCompressedStreamSize;
    if (Queued(compress, data.size()))
        Enqueue(TKind::Packed, number, entries, std::string(data));
    else if (compress)
        CompressNow(number, entries, data);
    else if (waiting_.empty())
        WriteStream(number, entries, data, false);
    else
        Enqueue(TKind::Stream, number, entries, std::string(data));
}

void TPdfFile::Stream(int number, std::string_view entries, std::string&& data, bool compress) {
    if (!Good()) return;
    compress = compress && data.size() >= kCompressedStreamSize;
    if (Queued(compress, data.size()))
        Enqueue(TKind::Packed, number, entries, std::move(data));
    else if (!waiting_.empty() && !compress)
        Enqueue(TKind::Stream, number, entries, std::move(data));
    else
        Stream(number, entries, std::string_view(data), compress);
}

bool TPdfFile::Close(int root, int info) {
    if (!open_ || closed_) return false;
    WriteReady(0);
    for (std::size_t number = 1; number < offsets_.size(); ++number)
        if (offsets_[number] == 0) Object(static_cast<int>(number), "null");
    const std::uint64_t table = flushed_ + buffer_.size();
    TPdfBytes xref;
    xref << "xref\n0 ";
    xref.Int(static_cast<long long>(offsets_.size())) << "\n0000000000 65535 f \n";
    // Ten digits of offset, zero-padded, and the rest of a fixed 20-byte entry; made by hand,
    // as a long listing has tens of thousands of entries.
    std::string& entries = xref.Data();
    entries.reserve(entries.size() + 20 * offsets_.size() + 128);
    for (std::size_t number = 1; number < offsets_.size(); ++number) {
        char line[] = "0000000000 00000 n \n";
        for (std::uint64_t rest = offsets_[number], at = 10; at > 0 && rest > 0; rest /= 10)
            line[--at] = static_cast<char>('0' + rest % 10);
        entries.append(line, 20);
    }
    xref << "trailer\n<</Size ";
    xref.Int(static_cast<long long>(offsets_.size())) << " /Root ";
    xref.Ref(root) << " /Info ";
    xref.Ref(info) << ">>\nstartxref\n";
    xref.Int(static_cast<long long>(table)) << "\n%%EOF\n";
    Put(xref.Data());
    Flush();
    closed_ = true;
    errno = 0;
    if (Good() && !file_.flush()) FailWrite();
    errno = 0;
    file_.close();
    if (file_.error() != QFileDevice::NoError) FailWrite();
    return Good();
}

} // namespace vellix
