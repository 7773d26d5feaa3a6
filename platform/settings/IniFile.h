#pragma once
// The settings file, read and written with the rules of the profile functions it comes from:
// section and key names in any letter case, text taken as it stands (cut to 255 characters,
// and stored and read without the blanks around it, so a value written reads back as it was),
// integers in decimal or "0x" hexadecimal, booleans as integers, and a default for anything
// absent or unparsable.
//
// Reads come from the file as it was when the object was made (or last written through it).
// Every write reads the file afresh, changes one value and replaces the file whole: a
// temporary file beside it is written and renamed over it, so an interrupted write never
// leaves a half-written file, and a second writer of the same file loses nothing to a stale
// copy. A write that fails leaves the old file as it was and sets ErrorText.

#include "platform/settings/IniFileLines.h"

#include <cstdint>
#include <optional>
#include <QString>
#include <QStringView>

namespace vellix {

class TIniFile {
public:
    static constexpr qsizetype kMaxTextLength = 255;

    // Reads the file now. An absent or unreadable file reads as empty; an empty name is a
    // file that never exists and cannot be written.
    explicit TIniFile(QString fileName);

    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    std::int32_t ReadInteger(const QString& section, const QString& key,
                             std::int32_t defaultValue) const;
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    bool SectionExists(const QString& section) const;

    // Each returns false when the file could not be written; ErrorText then says so.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, std::int32_t value);
    bool WriteBool(const QString& section, const QString& key, bool value);

    // "Unable to write to <file name>" after a failed write; empty after a good one.
    const QString& ErrorText() const { return error_; }

private:
    QString fileName_;
    TIniLines lines_;
    QString error_;
};

// An integer value by the file's rules: an optional minus sign and decimal digits, or "0x"
// (either case) and hexadecimal digits, filling at most 32 bits ("0xFFFFFFFF" is -1).
// Nothing for anything else, including values that do not fit.
std::optional<std::int32_t> ParseIniInteger(QStringView text);

// The message of a failed write, with the file's name shown as it stands.
QString UnableToWriteText(const QString& fileName);

} // namespace vellix
