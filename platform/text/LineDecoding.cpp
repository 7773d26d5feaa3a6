#include "platform/text/LineDecoding.h"

#include "platform/text/TextDecoding.h"

#include <algorithm>
#include <cstring>
#include <QFileDevice>
#include <utility>

namespace vellix {

namespace {

// Calls `line` with each line of `text` by the line rule; the line ends are found by the
// C library's vectorised byte search.
template <class Line> void EachLine(QByteArrayView text, Line line) {
    const char* data = text.data();
    const qsizetype n = text.size();
    // The next CR and LF at or after the current line's start; n when there is none.
    auto next = [&](char c, qsizetype from) {
        // An empty text may have no bytes at all to search.
        if (from >= n) return n;
        const void* found = std::memchr(data + from, c, static_cast<std::size_t>(n - from));
        return found ? static_cast<const char*>(found) - data : n;
    };
    qsizetype start = 0;
    qsizetype cr = next('\r', 0);
    qsizetype lf = next('\n', 0);
    while (start < n) {
        const qsizetype end = std::min(cr, lf);
        if (end == n) {
            line(text.sliced(start));
            return;
        }
        line(text.sliced(start, end - start));
        start = end + (data[end] == '\r' && end + 1 < n && data[end + 1] == '\n' ? 2 : 1);
        if (cr < start) cr = next('\r', start);
        if (lf < start) lf = next('\n', start);
    }
}

bool AllAscii(QByteArrayView bytes) {
    return IsAscii(bytes);
}

void AppendWindows1252Lines(QByteArrayView bytes, TSourceLines& lines) {
    // Nearly every piece has no byte where the code page differs from Latin-1: its lines
    // are kept as they are, without a look at each one.
    if (!HasWindows1252Extras(bytes)) {
        EachLine(bytes, [&](QByteArrayView line) { lines.AppendLatin1(line); });
        return;
    }
    EachLine(bytes, [&](QByteArrayView line) {
        if (HasWindows1252Extras(line))
            lines.Append(DecodeWindows1252(line));
        else
            lines.AppendLatin1(line);
    });
}

TSourceLines Windows1252Lines(QByteArrayView bytes) {
    TSourceLines lines;
    AppendWindows1252Lines(bytes, lines);
    return lines;
}

constexpr char kMark[] = "\xEF\xBB\xBF";

// Valid UTF-8 only: a line end is never part of a sequence there, so each line decodes as
// it would inside the whole text.
void AppendUtf8Lines(QByteArrayView bytes, TSourceLines& lines) {
    EachLine(bytes, [&](QByteArrayView line) {
        if (AllAscii(line))
            lines.AppendLatin1(line);
        else
            lines.Append(DecodeUtf8(line));
    });
}

TSourceLines ValidUtf8Lines(QByteArrayView bytes) {
    if (bytes.startsWith(kMark)) bytes = bytes.sliced(3);
    TSourceLines lines;
    AppendUtf8Lines(bytes, lines);
    return lines;
}

// A file in pieces of whole lines: each piece ends just after an LF (so neither a CR LF
// pair nor a UTF-8 sequence is ever cut), the last one where the file ends. A file whose
// lines are longer than a piece, or end in lone CRs only, comes in bigger pieces.
class TPieces {
public:
    explicit TPieces(QFileDevice& file) : file_(file) {}
    // The next piece; false at the end of the file or on a read error (Failed tells).
    bool Next(QByteArray& piece) {
        constexpr qint64 kPiece = 1 << 20;
        for (;;) {
            const qsizetype cut = carry_.lastIndexOf('\n');
            if (cut >= 0 && (carry_.size() >= kPiece || end_)) {
                // The piece is the carried bytes themselves cut after their last line end:
                // only the part line after it is copied, to be carried on.
                QByteArray rest = carry_.sliced(cut + 1);
                carry_.truncate(cut + 1);
                piece = std::exchange(carry_, std::move(rest));
                return true;
            }
            if (end_) {
                piece = std::exchange(carry_, {});
                return !piece.isEmpty();
            }
            // Read straight onto the end of what is carried.
            const qsizetype had = carry_.size();
            carry_.resize(had + kPiece);
            const qint64 got = file_.read(carry_.data() + had, kPiece);
            carry_.resize(had + std::max<qint64>(got, 0));
            if (got <= 0) {
                end_ = true;
                failed_ = file_.error() != QFileDevice::NoError;
                if (failed_) return false;
            }
        }
    }
    bool Failed() const { return failed_; }

private:
    QFileDevice& file_;
    QByteArray carry_;
    bool end_ = false;
    bool failed_ = false;
};

} // namespace

std::optional<TSourceLines> ReadFileLines(QFileDevice& file, const TCodePage& codePage) {
    const bool chooses = codePage.IsDefault();
    if (!chooses && codePage.Name() != u"windows-1252") {
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) return std::nullopt;
        return DecodeLines(bytes, codePage);
    }
    const qint64 start = file.pos();
    QByteArray piece;
    bool utf8 = false;
    if (chooses) {
        // The whole file decides between UTF-8 and Windows-1252: a first pass reads it.
        bool ascii = true;
        bool valid = true;
        TPieces pieces(file);
        while (pieces.Next(piece)) {
            // Plain ASCII is valid UTF-8, and once the file is known not to be UTF-8 the
            // rest is only read through (for a read error), not looked at.
            if (!valid) continue;
            const bool plain = AllAscii(piece);
            ascii = ascii && plain;
            valid = plain || IsValidUtf8(piece);
        }
        if (pieces.Failed() || !file.seek(start)) return std::nullopt;
        utf8 = !ascii && valid;
    }
    TSourceLines lines;
    TPieces pieces(file);
    bool first = true;
    while (pieces.Next(piece)) {
        if (utf8) {
            QByteArrayView bytes(piece);
            if (first && bytes.startsWith(kMark)) bytes = bytes.sliced(3);
            AppendUtf8Lines(bytes, lines);
        } else {
            AppendWindows1252Lines(piece, lines);
        }
        first = false;
    }
    if (pieces.Failed()) return std::nullopt;
    return lines;
}

TSourceLines SplitSourceLines(QStringView text) {
    TSourceLines lines;
    EachTextLine(text, [&](QStringView line) { lines.Append(line); });
    return lines;
}

TSourceLines DecodeLines(QByteArrayView bytes, const TCodePage& codePage) {
    if (codePage.IsDefault()) {
        if (!AllAscii(bytes) && IsValidUtf8(bytes)) return ValidUtf8Lines(bytes);
        return Windows1252Lines(bytes);
    }
    if (codePage.Name() == u"windows-1252") return Windows1252Lines(bytes);
    return SplitSourceLines(codePage.Decode(bytes));
}

} // namespace vellix
