#include "platform/text/TextDecoding.h"

#include <array>
#include <QStringDecoder>

namespace vellix {

namespace {

// 0x80..0x9F of Windows-1252; undefined slots keep their own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The scans below take the text in blocks of a fixed size with no branch inside a block: the
// compiler makes vector code of such loops, which reads the long runs of plain text a source
// is made of several times faster than a test of each character.
constexpr qsizetype kBlock = 32;

// The bitwise or of the kBlock code units from p on.
template <class Unit> unsigned BlockBits(const Unit* p) {
    Unit block = 0;
    for (qsizetype k = 0; k < kBlock; ++k)
        block |= p[k];
    return block;
}

// The same for a stretch of eight blocks: a scan that stops at the first unit it looks for
// asks after each stretch, not after each block.
template <class Unit> unsigned StretchBits(const Unit* p) {
    unsigned any = 0;
    for (qsizetype b = 0; b < 8; ++b)
        any |= BlockBits(p + b * kBlock);
    return any;
}
constexpr qsizetype kStretch = 8 * kBlock;

// The bitwise or of every code unit of the text. What is left after the whole blocks is
// taken as the text's last block, which reaches back over units already seen (an or does
// not mind them), so a row of source costs a block or two and no unit by unit tail.
template <class Unit> unsigned AllBits(const Unit* p, qsizetype n) {
    unsigned any = 0;
    qsizetype i = 0;
    for (; i + kBlock <= n; i += kBlock)
        any |= BlockBits(p + i);
    if (i == n) return any;
    if (n >= kBlock) return any | BlockBits(p + n - kBlock);
    for (; i < n; ++i)
        any |= p[i];
    return any;
}

// Whether one of the kBlock bytes from p on lies in 0x80..0x9F, the bytes whose top three
// bits are 100 (a byte-wide flag, not a bool, or the loop is not made vector code).
bool BlockHasExtras(const unsigned char* p) {
    unsigned char any = 0;
    for (qsizetype k = 0; k < kBlock; ++k)
        any |= (p[k] & 0xE0) == 0x80 ? 1 : 0;
    return any != 0;
}

// Narrows kBlock Latin-1 characters to bytes (parameters, so that the compiler knows the two
// do not overlap).
void NarrowBlock(char* __restrict to, const char16_t* __restrict from) {
    for (qsizetype k = 0; k < kBlock; ++k)
        to[k] = static_cast<char>(from[k]);
}

bool HasNonAscii(QByteArrayView bytes) {
    return !IsAscii(bytes);
}

} // namespace

bool IsAscii(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    // Stops at the first block that holds a byte above 127.
    qsizetype i = 0;
    for (; i + kStretch <= n; i += kStretch)
        if (StretchBits(p + i) & 0x80) return false;
    return (AllBits(p + i, n - i) & 0x80) == 0;
}

bool HasWindows1252Extras(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + kBlock <= n; i += kBlock)
        if (BlockHasExtras(p + i)) return true;
    if (i == n) return false;
    if (n >= kBlock) return BlockHasExtras(p + n - kBlock);
    for (; i < n; ++i)
        if ((p[i] & 0xE0) == 0x80) return true;
    return false;
}

bool IsLatin1(QStringView text) {
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i + kStretch <= n; i += kStretch)
        if (StretchBits(p + i) > 0xFF) return false;
    return AllBits(p + i, n - i) <= 0xFF;
}

void AppendLatin1(QByteArray& out, QStringView latin1) {
    const qsizetype at = out.size();
    const qsizetype n = latin1.size();
    out.resize(at + n);
    char* to = out.data() + at;
    const char16_t* from = latin1.utf16();
    qsizetype i = 0;
    for (; i + kBlock <= n; i += kBlock)
        NarrowBlock(to + i, from + i);
    // The last block of the row, which may write again bytes already written, the same.
    if (i < n && n >= kBlock) {
        NarrowBlock(to + n - kBlock, from + n - kBlock);
        return;
    }
    for (; i < n; ++i)
        to[i] = static_cast<char>(from[i]);
}

bool IsValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            // Plain ASCII, nearly all of any source, is passed over a block at a time.
            i += i + kBlock <= n && (BlockBits(p + i) & 0x80) == 0 ? kBlock : 1;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07, min = 0x10000;
        } else {
            return false;
        }
        if (i + extra >= n) return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char t = p[i + k];
            if ((t & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

QString DecodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // One byte gives exactly one character, so the string sized above is filled completely.
        out[i] = (c >= 0x80 && c <= 0x9F) ? QChar(kHighControls[c - 0x80]) : QChar(c);
    }
    return text;
}

QString DecodeUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QString DecodeSourceText(QByteArrayView bytes) {
    if (HasNonAscii(bytes) && IsValidUtf8(bytes)) {
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
        return DecodeUtf8(bytes);
    }
    return DecodeWindows1252(bytes);
}

} // namespace vellix
