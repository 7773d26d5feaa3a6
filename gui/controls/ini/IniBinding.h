#pragma once
// What every settings-bound control carries besides its widget: the section and the key of
// its value in the settings file, and its creation number.
//
// The creation number decides when the form-wide load and save (IniForm.h) reach the
// control. The dialogs depend on that order, because handlers run while the controls load
// and a later control may overrule what an earlier one's handler did. Qt keeps no list of a
// form's components in creation order: a widget's place among its parent's children moves
// whenever it is reparented, and adding it to a layout or a tab page reparents it. So every
// bound control draws a number from one counter of the program run when it is made, and the
// walk sorts by it. The walk and the controls run on the user-interface thread only.
//
// Names are texts a dialog's design holds, kept up to 255 characters; a longer one is cut.
// Every bound control is a Qt widget owned by its parent, as any other; the binding owns only
// its names.

#include <cstdint>
#include <QString>

namespace vellix {

class TINIBinding {
public:
    static constexpr qsizetype kMaxNameLength = 255;

    const QString& INISection() const { return section_; }
    void SetINISection(const QString& section);
    const QString& INIKeyword() const { return keyword_; }
    void SetINIKeyword(const QString& keyword);

    // Both names are set: only then does a control write its value.
    bool HasININame() const { return !section_.isEmpty() && !keyword_.isEmpty(); }

    // Grows with every bound control made in this program run.
    std::uint64_t CreationNumber() const { return creationNumber_; }

protected:
    TINIBinding();
    ~TINIBinding() = default;
    TINIBinding(const TINIBinding&) = delete;
    TINIBinding& operator=(const TINIBinding&) = delete;

private:
    QString section_;
    QString keyword_;
    std::uint64_t creationNumber_;
};

// The text cut to at most `length` UTF-16 units, never through the middle of a character.
QString CutText(const QString& text, qsizetype length);

} // namespace vellix
