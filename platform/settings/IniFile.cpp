#include "platform/settings/IniFile.h"

#include "platform/text/TextDecoding.h"

#include <array>
#include <limits>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vellix {

namespace {

// A real settings file is a few kilobytes; the cap keeps a mistaken name (a device, a disk
// image) from being read without end.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
constexpr qint64 kReadBlockBytes = 64 * 1024;

constexpr QByteArrayView kUtf8Bom = "\xEF\xBB\xBF";

enum class TEncoding { Utf8, Utf8WithBom, Windows1252 };

struct TFileText {
    QString text;
    TEncoding encoding = TEncoding::Utf8;
};

// The file's text; an absent file is empty text. Nothing when the name is not a regular file
// that can be read whole.
std::optional<TFileText> ReadFileText(const QString& fileName) {
    if (fileName.isEmpty()) return std::nullopt;
    const QFileInfo info(fileName);
    if (!info.exists()) // a dangling link counts as absent; the write goes to its target
        return TFileText{};
    if (!info.isFile() || info.size() > kMaxFileBytes) return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Read in blocks, not with one read of the cap: that would set aside the cap's worth of
    // memory for every read, which the sanitizer builds pay for in full.
    QByteArray bytes;
    for (;;) {
        const QByteArray block = file.read(kReadBlockBytes);
        if (block.isEmpty()) break;
        bytes += block;
        if (bytes.size() > kMaxFileBytes) return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) return std::nullopt;

    const bool bom = bytes.startsWith(kUtf8Bom);
    if (bom) bytes.remove(0, kUtf8Bom.size());
    if (IsValidUtf8(bytes))
        return TFileText{DecodeUtf8(bytes), bom ? TEncoding::Utf8WithBom : TEncoding::Utf8};
    return TFileText{DecodeWindows1252(bytes), TEncoding::Windows1252};
}

// Windows-1252 bytes of the text; nothing when a character has no byte there.
std::optional<QByteArray> EncodeWindows1252(const QString& text) {
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            t.insert(DecodeWindows1252(QByteArrayView(&byte, 1))[0].unicode(), byte);
        }
        return t;
    }();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const auto found = table.constFind(c.unicode());
        if (found == table.cend()) return std::nullopt;
        bytes.append(*found);
    }
    return bytes;
}

// The file keeps the encoding it was found in; text that Windows-1252 cannot hold turns the
// whole file into UTF-8 rather than losing a character. So does text whose Windows-1252
// bytes are valid UTF-8 (once a write has replaced the bytes that were not): the next read
// would take them as UTF-8 and every other non-ASCII letter of the file would change. And so
// does text that starts with the letters of a byte order mark's bytes ("ï»¿", as
// a file with two marks reads): the next read would drop them as the mark.
QByteArray Encode(const QString& text, TEncoding& encoding) {
    if (encoding == TEncoding::Windows1252) {
        if (const auto bytes = EncodeWindows1252(text);
            bytes && !IsValidUtf8(*bytes) && !bytes->startsWith(kUtf8Bom))
            return *bytes;
        encoding = TEncoding::Utf8;
    }
    QByteArray bytes = text.toUtf8();
    if (encoding == TEncoding::Utf8WithBom) bytes.prepend(kUtf8Bom.data(), kUtf8Bom.size());
    return bytes;
}

// Writes a temporary file beside the target, makes sure it is on the disk and renames it over
// the target, so that the target is always either the old file or the new one. QSaveFile
// keeps the old file's permissions and writes through a symbolic link to its target.
bool ReplaceFile(const QString& fileName, const QByteArray& bytes) {
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) return false;
    QSaveFile file(fileName);
    // Unbuffered, so that a write the disk refuses fails here: a buffered one would only
    // fail in the flush that commit makes, and commit would still put the part that was
    // written in place of the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// A value as it is read: cut to the longest text kept, and trimmed again when the cut falls
// on blanks. A write stores a value without the blanks around it, so a value read with a
// blank at its end would read differently once written back.
QString CutText(QString text) {
    if (text.size() > TIniFile::kMaxTextLength) {
        qsizetype n = TIniFile::kMaxTextLength;
        if (text[n - 1].isHighSurrogate()) --n;
        text.truncate(n);
        text = text.trimmed();
    }
    return text;
}

// The value of a hexadecimal digit, or -1.
int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> ParseIniInteger(QStringView text) {
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        std::uint64_t value = 0;
        for (const QChar c : text.sliced(2)) {
            const int digit = HexDigit(c.unicode());
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<std::uint64_t>(digit);
            if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty()) return std::nullopt;
    std::int64_t value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

QString UnableToWriteText(const QString& fileName) {
    QString text = QStringLiteral("Unable to write to %s");
    return text.replace(text.indexOf(u"%s"), 2, fileName);
}

TIniFile::TIniFile(QString fileName) : fileName_(std::move(fileName)) {
    if (const auto file = ReadFileText(fileName_)) lines_ = TIniLines(file->text);
}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    return CutText(lines_.Value(section, key).value_or(defaultValue));
}

std::int32_t TIniFile::ReadInteger(const QString& section, const QString& key,
                                   std::int32_t defaultValue) const {
    const auto value = lines_.Value(section, key);
    if (!value) return defaultValue;
    return ParseIniInteger(CutText(*value)).value_or(defaultValue);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(const QString& section) const {
    return lines_.HasSection(section);
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    error_.clear();
    auto file = ReadFileText(fileName_);
    if (file && IsStorableSectionName(section) && IsStorableKeyName(key)) {
        TIniLines lines(file->text);
        if (!lines.SetValue(section, key, value)) {
            lines_ = std::move(lines);
            return true;
        }
        if (ReplaceFile(fileName_, Encode(lines.Text(), file->encoding))) {
            lines_ = std::move(lines);
            return true;
        }
    }
    error_ = UnableToWriteText(fileName_);
    return false;
}

bool TIniFile::WriteInteger(const QString& section, const QString& key, std::int32_t value) {
    return WriteString(section, key, QString::number(value));
}

bool TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace vellix
