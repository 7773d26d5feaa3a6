#pragma once
// "Vellix - Fonts Setup": the fonts of a listing (code, procedure declarations, header,
// footer, comments, reserved words, string literals), each shown on a sample text drawn in
// it. Double-clicking a sample (or
// Space on it) opens the font dialog (FontChooser.h) for that font. The dialog does not read
// the settings file: the main window gives it the fonts its layout engine has just loaded.
// OK writes each font into a section of its own and, for the four older ones, the sample's
// text under "FONTS" (OptionDialog.h).
//
// The comment font is the code font wherever the "comment" section leaves a key out, so a
// file without that section prints comments in the code font. While the two are the same, a
// code font chosen here is the comments' as well: a user who never chose a comment font
// keeps comments in the code font, as before. The keyword and string fonts follow the code
// font the same way, and are off until chosen: OK writes their sections only when they
// differ from the code font, or differed when the dialog opened (to turn them off again).
//
// Font sizes are in points, heights in pixels at 96 per inch; colours 0x00BBGGRR. The chosen
// fonts live only in the samples until OK writes them.

#include "gui/controls/ini/IniEdits.h"
#include "gui/dialogs/OptionDialog.h"

#include <vector>

namespace vellix {

struct TPrintSettings;

// A read-only sample edit that asks for its font to be changed.
class TFontSample : public TINIEdit {
    Q_OBJECT

public:
    explicit TFontSample(QWidget* parent = nullptr);

signals:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class TdlgFontSetup : public TOptionDialog {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 18;

    // `settingsFile` is where OK writes; it is not read.
    explicit TdlgFontSetup(const QString& settingsFile, QWidget* parent = nullptr);

    // Shows the fonts as the layout engine uses them: code, procedure declarations, header,
    // footer and comments. Without a comment font, comments show in the code font, as a
    // build without a "comment" section draws them.
    void SetSampleFonts(const TFont& code, const TFont& functions, const TFont& header,
                        const TFont& footer);
    void SetSampleFonts(const TFont& code, const TFont& functions, const TFont& header,
                        const TFont& footer, const TFont& comment);
    // Also the keyword and string fonts.
    void SetSampleFonts(const TPrintSettings& settings);

    TFontSample* txtFontHeader = nullptr;
    TFontSample* txtFooterFont = nullptr;
    TFontSample* txtCodeFont = nullptr;
    TFontSample* txtFunctionFont = nullptr;
    TFontSample* txtCommentFont = nullptr;
    TFontSample* txtKeywordFont = nullptr;
    TFontSample* txtStringFont = nullptr;

public slots:
    void FormCreate();
    // Shared by the five samples: the font dialog with the sample's font; the sample takes
    // the font chosen, or keeps its own when the dialog is cancelled.
    void txtFontDblClick(TFontSample* sample);

protected:
    void SaveSettings(TIniTransaction& writes) override;

private:
    // A sample writing its font into `fontSection` and, when `textKey` is given, its text
    // under "FONTS".
    TFontSample* Sample(const char* fontSection, const char* textKey, const TFont& font,
                        const QString& text);
    // The samples that follow the code font while they show it.
    std::vector<TFontSample*> Followers() const;

    // Whether the keyword and string fonts were their own when the dialog opened.
    bool keywordsOwn_ = false;
    bool stringsOwn_ = false;
};

} // namespace vellix
