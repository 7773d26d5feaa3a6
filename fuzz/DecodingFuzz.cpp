// Source bytes through every code page a user can choose and through the line rule: the
// first byte of the input picks the code page, the rest are the source. Decoding must
// account for every byte (a byte of a one-byte code page is one character; a line end is a
// line end in every code page; nothing valid is dropped or made up), the lines must be those
// of the decoded text, and the lines with their line ends must give the text back whole.

#include "FuzzSupport.h"
#include "platform/text/CodePage.h"
#include "platform/text/LineDecoding.h"
#include "platform/text/TextDecoding.h"
#include "platform/text/TextFile.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vellix;

namespace {

// How the bytes of a code page make its characters, as far as the checks need to know.
enum class TShape {
    Guessed, // the default rule: UTF-8 when valid and not plain ASCII, else Windows-1252
    OneByte, // a byte a character
    TwoByte, // one or two bytes a character; bytes below 0x40 are never a second byte
    Utf8,    // chosen by name: invalid sequences become replacement characters
};

struct TChoice {
    const char* Written;
    TShape Shape;
};

// What the code page setting offers and what its help names, plus the two the program
// decodes itself when they are chosen by name.
constexpr TChoice kChoices[] = {
    {"", TShape::Guessed},     {"932", TShape::TwoByte},       {"936", TShape::TwoByte},
    {"949", TShape::TwoByte},  {"950", TShape::TwoByte},       {"1250", TShape::OneByte},
    {"1251", TShape::OneByte}, {"1252", TShape::OneByte},      {"1253", TShape::OneByte},
    {"1254", TShape::OneByte}, {"1255", TShape::OneByte},      {"1256", TShape::OneByte},
    {"1257", TShape::OneByte}, {"1258", TShape::OneByte},      {"437", TShape::OneByte},
    {"850", TShape::OneByte},  {"Shift_JIS", TShape::TwoByte}, {"65001", TShape::Utf8},
};

const std::vector<TCodePage>& CodePages() {
    static const std::vector<TCodePage> pages = [] {
        std::vector<TCodePage> resolved;
        for (const TChoice& choice : kChoices) {
            const auto page = TCodePage::Named(QString::fromLatin1(choice.Written));
            if (!page) {
                std::fprintf(stderr, "no decoder for code page \"%s\"\n", choice.Written);
                std::abort();
            }
            resolved.push_back(*page);
        }
        return resolved;
    }();
    return pages;
}

bool IsLineEnd(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// The lines and the line ends between them give the text back, character for character,
// and no line holds a line end.
void CheckLinesRebuildText(const QString& text, const QStringList& lines) {
    QString rebuilt;
    rebuilt.reserve(text.size());
    qsizetype line = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        qsizetype end = i;
        while (end < n && !IsLineEnd(text[end].unicode()))
            ++end;
        FUZZ_CHECK(line < lines.size());
        FUZZ_CHECK(!lines[line].contains(u'\r') && !lines[line].contains(u'\n'));
        FUZZ_CHECK(lines[line].size() == end - i);
        rebuilt += lines[line++];
        if (end == n) break;
        const qsizetype width =
            (text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n') ? 2 : 1;
        rebuilt += QStringView(text).sliced(end, width);
        i = end + width;
    }
    FUZZ_CHECK(line == lines.size());
    FUZZ_CHECK(rebuilt == text);
}

// UTF-16 units of valid UTF-8: one for each sequence, two for a four-byte one.
qsizetype Utf16Length(QByteArrayView utf8) {
    qsizetype units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++units;
        if (byte >= 0xF0) ++units;
    }
    return units;
}

// The characters below `limit` of the text are the bytes below it, in the same order: such
// bytes are never part of a longer sequence, so none may be lost, moved or made up.
void CheckLowBytesKept(QByteArrayView bytes, const QString& text, unsigned limit) {
    qsizetype at = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= limit) continue;
        while (at < text.size() && text[at].unicode() >= limit)
            ++at;
        FUZZ_CHECK(at < text.size() && text[at].unicode() == byte);
        ++at;
    }
    for (; at < text.size(); ++at)
        FUZZ_CHECK(text[at].unicode() >= limit);
}

// A byte a character; the controls, digits and signs below 0x40 and 0x7F as themselves.
void CheckOneByte(QByteArrayView bytes, const QString& text) {
    FUZZ_CHECK(text.size() == bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const char16_t c = text[i].unicode();
        if (byte < 0x40 || byte == 0x7F)
            FUZZ_CHECK(c == byte);
        else
            FUZZ_CHECK(c >= 0x40 && c != 0x7F);
    }
}

void CheckTextAccountsForBytes(QByteArrayView bytes, const QString& text, TShape shape) {
    constexpr QByteArrayView kMark = "\xEF\xBB\xBF";
    switch (shape) {
    case TShape::Guessed: {
        bool ascii = true;
        for (const char c : bytes)
            ascii &= static_cast<unsigned char>(c) < 0x80;
        if (!ascii && IsValidUtf8(bytes)) {
            const QByteArrayView body = bytes.startsWith(kMark) ? bytes.sliced(3) : bytes;
            FUZZ_CHECK(text.size() == Utf16Length(body));
            FUZZ_CHECK(text.toUtf8() == body);
        } else {
            CheckOneByte(bytes, text);
            FUZZ_CHECK(text == DecodeWindows1252(bytes));
        }
        break;
    }
    case TShape::OneByte:
        CheckOneByte(bytes, text);
        break;
    case TShape::TwoByte:
        // Each unit of the text takes one byte or two.
        FUZZ_CHECK(text.size() <= bytes.size());
        FUZZ_CHECK(2 * text.size() >= bytes.size());
        CheckLowBytesKept(bytes, text, 0x40);
        break;
    case TShape::Utf8: {
        const QByteArrayView body = bytes.startsWith(kMark) ? bytes.sliced(3) : bytes;
        CheckLowBytesKept(body, text, 0x80);
        if (IsValidUtf8(body)) FUZZ_CHECK(text.toUtf8() == body);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CodePages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t choice = data[0] % std::size(kChoices);
    const TCodePage& page = CodePages()[choice];
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1),
                               static_cast<qsizetype>(size - 1));

    const QString text = page.Decode(bytes);
    CheckTextAccountsForBytes(bytes, text, kChoices[choice].Shape);

    const QStringList split = SplitLines(text);
    CheckLinesRebuildText(text, split);
    // The lines a source is read into are those of its decoded text, however they are made.
    const TSourceLines lines = DecodeLines(bytes, page);
    FUZZ_CHECK(lines == split);
    FUZZ_CHECK(SplitSourceLines(text) == split);
    return 0;
}
