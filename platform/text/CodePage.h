#pragma once
// Code pages for sources written in an ANSI code page other than Windows-1252: Japanese,
// Chinese and Korean VB3 sources, Central European and Cyrillic ones, DOS-era files. What a
// user writes — a number ("932", "1250", "437"), or a name ("Shift_JIS", "windows-1251",
// "cp850") — is resolved once; decoding then goes through Qt's string decoders, which
// Debian's Qt builds over ICU, so every code page Windows knows is there under its Windows
// name and with Microsoft's own tables (932 keeps 0x5C a backslash, not a yen sign). Where
// ICU's tables of the Windows and DOS code pages differ from Windows' own reading — the
// controls some of them swap, a byte they cannot map given as a control — the bytes read as
// Windows reads them.
// Windows-1252 and UTF-8 use the program's own decoders, so they read exactly as sources
// do without a code page.
//
// The code page sources are read with is one for the whole program: the job layer sets it
// when a job is opened, and every later read of that job's files (the analysis, each
// file's lines during a build) follows it.

#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vellix {

class TCodePage {
public:
    // The rule for sources of no stated code page: UTF-8 when the bytes are valid UTF-8 and
    // not plain ASCII, Windows-1252 otherwise.
    TCodePage() = default;

    // The code page `written` names, any letter case, blanks around it ignored; empty
    // gives the default rule. Nothing when no decoder knows it.
    static std::optional<TCodePage> Named(const QString& written);

    bool IsDefault() const { return kind_ == TKind::Default; }
    // The name the code page was resolved to ("windows-932"); empty for the default rule.
    const QString& Name() const { return name_; }

    // The text of `bytes`. Bytes the code page cannot map (a lead byte without its trail
    // byte, an undefined pair) become a replacement character; nothing is dropped.
    QString Decode(QByteArrayView bytes) const;

    friend bool operator==(const TCodePage&, const TCodePage&) = default;

private:
    enum class TKind { Default, Windows1252, Utf8, Converter };
    TKind kind_ = TKind::Default;
    QString name_;
    // A Windows or DOS code page of ASCII below 0x40, which is read with Windows' controls.
    bool asciiBased_ = false;
};

// The code page source and project files are read with; the default rule until set.
const TCodePage& SourceCodePage();
void SetSourceCodePage(const TCodePage& codePage);

} // namespace vellix
