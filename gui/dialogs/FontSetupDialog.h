#pragma once
// "Vellix - Fonts Setup": the four fonts of a listing (code, procedure declarations, header,
// footer), each shown on a sample text drawn in it. Double-clicking a sample (or Space on it)
// opens the font dialog (FontChooser.h) for that font. The dialog does not read the settings
// file: the main window gives it the fonts its layout engine has just loaded. OK writes each
// sample's text under "FONTS" and its font into a section of its own (OptionDialog.h).
//
// Font sizes are in points, heights in pixels at 96 per inch; colours 0x00BBGGRR. The chosen
// fonts live only in the samples until OK writes them.

#include "gui/controls/ini/IniEdits.h"
#include "gui/dialogs/OptionDialog.h"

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
    // footer (the comment font is not shown).
    void SetSampleFonts(const TFont& code, const TFont& functions, const TFont& header,
                        const TFont& footer);
    void SetSampleFonts(const TPrintSettings& settings);

    TFontSample* txtFontHeader = nullptr;
    TFontSample* txtFooterFont = nullptr;
    TFontSample* txtCodeFont = nullptr;
    TFontSample* txtFunctionFont = nullptr;

public slots:
    void FormCreate();
    // Shared by the four samples: the font dialog with the sample's font; the sample takes
    // the font chosen, or keeps its own when the dialog is cancelled.
    void txtFontDblClick(TFontSample* sample);

protected:
    void SaveSettings(TIniTransaction& writes) override;

private:
    TFontSample* Sample(const char* key, const TFont& font, const QString& text);
};

} // namespace vellix
