#pragma once
// "Vellix - Page Setup": one portrait page per sheet or two pages side by side on a landscape
// sheet, the paper, the four margins in inches, and the header and footer templates, with a
// miniature
// of the sheet beside the notebook that is drawn anew on every change of layout or margin
// (PageMiniature.h) in the paper's proportions, and how often the code's lines carry their
// number. The paper opens at what a build prints: a name the settings file gives that no
// paper has shows, and is written back as, Letter. When it opens, the
// bound controls load over the build's defaults (BuildDefaults.h), then the dialog reads the
// layout, the templates and the margins itself; OK writes them (OptionDialog.h): the layout,
// the templates and the line numbers through their bound controls, the margins in
// hundredths of an inch, rounded with halves to the even neighbour.
//
// The line-number spin edit counts lines, 0 (shown as "off") to 100.
// The margin edits hold inches (0.40 to 2.00 in steps of 0.1). The dialog owns its
// miniature picture, replaced whole on each drawing; the recording it is drawn from lives for
// that drawing only.

#include "gui/dialogs/OptionDialog.h"
#include "gui/dialogs/PageMiniature.h"

#include <QImage>

class QGroupBox;
class QLabel;
class QTabWidget;

namespace vellix {

class TClickImage;
class TDecimalSpinEdit;
class TINIComboBox;
class TINIRadioButton;
class TINISpinEdit;
class TTemplateEdit;
class TVariablePanel;

class TDlgPageSetup : public TOptionDialog {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 32;

    // Reads `settingsFile` into the controls.
    explicit TDlgPageSetup(const QString& settingsFile, QWidget* parent = nullptr);

    QTabWidget* TabbedNotebook1 = nullptr;
    // "Page Layout"
    TINIRadioButton* rbOnePage = nullptr;
    TINIRadioButton* rbTwoPage = nullptr;
    TClickImage* Image1 = nullptr;         // a portrait sheet
    TClickImage* Image3 = nullptr;         // a landscape sheet
    TINIComboBox* cmbPaper = nullptr;      // Letter, A4, Legal, A3
    TINISpinEdit* seLineNumbers = nullptr; // every n-th line numbered, 0 for none
    // "Margins", in inches
    TDecimalSpinEdit* DSETop = nullptr;
    TDecimalSpinEdit* DSEBottom = nullptr;
    TDecimalSpinEdit* DSELeft = nullptr;
    TDecimalSpinEdit* DSERight = nullptr;
    // "Header/Footer"
    TTemplateEdit* txtPageHeader = nullptr;
    TTemplateEdit* txtPageFooter = nullptr;
    TVariablePanel* Panel1 = nullptr;
    TVariablePanel* Panel2 = nullptr;
    TVariablePanel* Panel3 = nullptr;
    TVariablePanel* Panel4 = nullptr;
    TVariablePanel* Panel5 = nullptr; // the listing's page count
    // "Preview"
    QGroupBox* GroupBox1 = nullptr;

    // The miniature now shown, and the picture on it; null before the first drawing.
    QLabel* PreviewPicture() const { return preview_; }
    QImage PreviewImage() const { return previewImage_; }
    // The margins as the miniature draws them and OK writes them.
    TMarginsHundredths Margins() const;
    // The paper chosen.
    TPaper Paper() const;

public slots:
    void FormCreate();
    void DrawPreview();
    // The portrait picture chooses one page per sheet, the landscape one two pages.
    void Image1Click();
    void Image3Click();

protected:
    void SaveSettings(TIniTransaction& writes) override;

private:
    void MakeControls();
    void BuildLayoutPage();
    void BuildMarginsPage();
    void BuildTemplatesPage();
    void ConnectHandlers();
    void AppendVariable(const TVariablePanel& panel);

    QWidget* layoutPage_ = nullptr;
    QWidget* marginsPage_ = nullptr;
    QWidget* templatesPage_ = nullptr;
    QLabel* preview_ = nullptr;
    QImage previewImage_;
    TTemplateEdit* lastTemplate_ = nullptr;
};

} // namespace vellix
