#pragma once
// The lines of a settings file, kept exactly as they were read, so that comments, blank lines,
// unknown sections and keys and the letter case of every name survive an update. Section and
// key names compare without regard to case. When a name occurs twice, the first occurrence
// wins: the profile functions the format comes from never looked further.

#include <optional>
#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

namespace vellix {

class TIniLines {
public:
    TIniLines() = default;
    // Splits decoded file text into lines (CR LF, LF and a lone CR each end one).
    explicit TIniLines(const QString& text);

    // The lines joined back with the line end the file used (LF for a new file), ending with
    // one exactly when the file did.
    QString Text() const;

    // The value of the first key of that name in a section of that name, trimmed of blanks;
    // nothing when there is no such key.
    std::optional<QString> Value(QStringView section, QStringView key) const;
    bool HasSection(QStringView section) const;

    // Replaces the value of an existing key in place (its line keeps its name's letter case
    // and its spacing around "="), or adds "key=value" after the last key of the section,
    // or adds the section at the end. Line breaks in the value become blanks, since they
    // would otherwise start new lines of the file, and the value is stored without blanks
    // around it, as it reads. False, and no change, when the value was already there.
    bool SetValue(const QString& section, const QString& key, const QString& value);

private:
    struct Section {
        qsizetype insertAfter = 0;      // the last key line of its first occurrence, or its header
        QHash<QString, qsizetype> keys; // folded key name -> line
    };
    void Reindex();

    std::vector<QString> lines_;
    QString lineEnd_ = QStringLiteral("\n");
    bool finalLineEnd_ = true;
    QHash<QString, Section> sections_; // folded section name -> section
};

// Whether a name can be stored in the file and read back as the same name: not empty
// (sections may be), no line break, no "=" in a key, no "]" in a section, and no key that
// would read as a comment or a section header.
bool IsStorableSectionName(QStringView section);
bool IsStorableKeyName(QStringView key);

} // namespace vellix
