#pragma once
// The writes of one accepted dialog, made as one change of the settings file: all of them or
// none. A dialog's values belong together (six bracket kinds and the switch over them, the
// four margins, a font's seven keys), and a settings file left half old and half new by a
// save that failed part way would hold a combination the user never chose.
//
// The writes are collected in the order they are asked for and changed nothing until Commit.
// Commit makes them on a copy of the file beside it, with the settings file's own rules
// (TIniFile: existing keys keep their letter case, comments and unknown lines stay, the
// file keeps its encoding), and then puts the copy in place of the file in one rename that
// follows a flush to the disk (platform/files/ReplaceFile.h): a reader, or a restart after a
// crash, finds either the old file or the new one. A settings file reached through a
// symbolic link is replaced at the link's target; the link stays.
//
// The transaction keeps the file's name and the values to write, nothing of any control.

#include <cstdint>
#include <functional>
#include <QString>
#include <vector>

namespace vellix {

class TIniFile;
class TRWFont;

class TIniTransaction {
public:
    explicit TIniTransaction(QString fileName);

    const QString& FileName() const { return fileName_; }

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, std::int32_t value);
    void WriteBool(const QString& section, const QString& key, bool value);
    // The font's seven keys into its section, as TRWFont::WriteFont writes them.
    void WriteFont(const TRWFont& font, const QString& section);

    // How many writes wait for the commit (a font counts once).
    std::size_t Size() const { return writes_.size(); }

    // Makes every collected write, or none: false when the file could not be written whole
    // (a name the file cannot hold, a folder that refuses the file, a full disk), and the
    // file is then exactly as it was; ErrorText says "Unable to write to <file name>". A
    // commit that changes no value leaves the file untouched. The collected writes are
    // dropped either way.
    bool Commit();

    const QString& ErrorText() const { return error_; }

private:
    QString fileName_;
    std::vector<std::function<bool(TIniFile&)>> writes_;
    QString error_;
};

} // namespace vellix
