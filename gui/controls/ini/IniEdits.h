#pragma once
// The settings-bound one-line edits. Each is a plain Qt line edit in every other respect; its
// change handler is QLineEdit::textChanged, which fires for every change of the text, the
// ones a load makes included, and not when a load leaves the text as it was.
//
// TINIEdit can also keep its font in a font section of the settings file (SaveFontInfo and
// FontSectionName). Its font is described as a TFont: face, a height in pixels at 96 per
// inch (so sizes in points come out as on the page) and style from the widget's font, the
// colour from the palette's text colour, which is where Qt keeps the colour of an edit's text.
// A font read or written is a value: the edit keeps it only as its own widget font.

#include "gui/controls/ini/IniBinding.h"
#include "platform/drawing/Graphics.h"

#include <QLineEdit>

namespace vellix {

class TINIEdit : public QLineEdit, public TINIBinding {
    Q_OBJECT

public:
    explicit TINIEdit(QWidget* parent = nullptr);

    bool SaveFontInfo() const { return saveFontInfo_; }
    void SetSaveFontInfo(bool save) { saveFontInfo_ = save; }
    const QString& FontSectionName() const { return fontSectionName_; }
    void SetFontSectionName(const QString& section);

    TFont EditFont() const;
    void SetEditFont(const TFont& font);

private:
    bool saveFontInfo_ = false;
    QString fontSectionName_;
};

// The text is stored as the mask presents it (QLineEdit::text with its input mask).
class TINIMaskEdit : public QLineEdit, public TINIBinding {
    Q_OBJECT

public:
    explicit TINIMaskEdit(QWidget* parent = nullptr);
};

} // namespace vellix
