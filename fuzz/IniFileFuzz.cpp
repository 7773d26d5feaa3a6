// The settings file, read and written: any bytes are a settings file. Every value read from
// it must read the same after it is written back, a new value must read back as written
// (trimmed, on one line, cut to 255 characters), a write must change no other value, and a
// refused write must leave the file's bytes alone.

#include "FuzzSupport.h"
#include "platform/settings/IniFile.h"
#include "platform/text/TextDecoding.h"
#include "platform/text/TextFile.h"

#include <QFile>
#include <vector>

using namespace vellix;

namespace {

struct TName {
    QString Section;
    QString Key;
};

// A few section and key names the file holds, found the simple way; the reader decides
// what they mean, this only proposes names to ask for.
std::vector<TName> NamesIn(const QByteArray& bytes) {
    constexpr std::size_t kMaxNames = 12;
    std::vector<TName> names;
    const QString text = IsValidUtf8(bytes) ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes);
    QString section;
    bool inSection = false;
    for (const QString& line : SplitLines(text)) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            section = trimmed.mid(1).section(u']', 0, 0).trimmed();
            inSection = true;
        } else if (const qsizetype equals = line.indexOf(u'='); inSection && equals > 0) {
            names.push_back({section, line.left(equals).trimmed()});
            if (names.size() == kMaxNames) break;
        }
    }
    return names;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kAbsent = QStringLiteral("\u0001absent");

std::vector<QString> ValuesOf(const QString& path, const std::vector<TName>& names) {
    const TIniFile ini(path);
    std::vector<QString> values;
    for (const TName& name : names)
        values.push_back(ini.ReadString(name.Section, name.Key, kAbsent));
    return values;
}

bool SameName(const TName& a, const TName& b) {
    return a.Section.toCaseFolded() == b.Section.toCaseFolded() &&
           a.Key.toCaseFolded() == b.Key.toCaseFolded();
}

// What a value reads back as once written.
QString Stored(QString value) {
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    value = value.trimmed();
    if (value.size() > TIniFile::kMaxTextLength) {
        qsizetype n = TIniFile::kMaxTextLength;
        if (value[n - 1].isHighSurrogate()) --n;
        value.truncate(n);
    }
    return value;
}

// Writes one value and checks that it reads back and that nothing else moved.
void WriteAndCompare(const QString& path, std::vector<TName> names, const TName& target,
                     const QString& value) {
    names.push_back(target);
    const std::vector<QString> before = ValuesOf(path, names);
    TIniFile ini(path);
    if (!ini.WriteString(target.Section, target.Key, value)) {
        FUZZ_CHECK(!IsStorableSectionName(target.Section) || !IsStorableKeyName(target.Key));
        FUZZ_CHECK(!ini.ErrorText().isEmpty());
        FUZZ_CHECK(ValuesOf(path, names) == before);
        return;
    }
    FUZZ_CHECK(ini.ErrorText().isEmpty());
    FUZZ_CHECK(ini.ReadString(target.Section, target.Key, kAbsent) == Stored(value));
    const std::vector<QString> after = ValuesOf(path, names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (SameName(names[i], target))
            FUZZ_CHECK(after[i] == Stored(value));
        else
            FUZZ_CHECK(after[i] == before[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartHeadless(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::BytesOf(data, size);
    const QString path = fuzz::WriteScratchFile(QStringLiteral("ini/Vellix.INI"), bytes);
    const std::vector<TName> names = NamesIn(bytes);

    // Read, write back what was read, read again: the same values.
    const std::vector<QString> original = ValuesOf(path, names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (original[i] == kAbsent) continue;
        TIniFile ini(path);
        FUZZ_CHECK(ini.WriteString(names[i].Section, names[i].Key, original[i]));
    }
    FUZZ_CHECK(ValuesOf(path, names) == original);

    // New values for the keys that are there, a new key, a new section, and a letter that
    // Windows-1252 cannot hold.
    for (std::size_t i = 0; i < names.size() && i < 4; ++i)
        WriteAndCompare(path, names, names[i], QStringLiteral(" v%1 ").arg(i));
    if (!names.empty())
        WriteAndCompare(path, names, {names.front().Section, QStringLiteral("FuzzNewKey")},
                        QStringLiteral("x\r\ny"));
    WriteAndCompare(path, names, {QStringLiteral("Fuzz New Section"), QStringLiteral("K")},
                    QStringLiteral("\u0141\u00F3d\u017A"));

    // A refused write leaves the file as it was.
    const QByteArray written = FileBytes(path);
    TIniFile ini(path);
    FUZZ_CHECK(!ini.WriteString(QStringLiteral("A"), QStringLiteral("a=b"), QStringLiteral("v")));
    FUZZ_CHECK(ini.ErrorText() == UnableToWriteText(path));
    FUZZ_CHECK(FileBytes(path) == written);
    return 0;
}
