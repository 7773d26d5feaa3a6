#pragma once
// "Vellix - Formatting Options": how the code of a listing is decorated and read. Five
// notebook pages (brackets, general, line wrap, project information, reports) of
// settings-bound controls, loaded over the build's defaults (BuildDefaults.h) from the
// settings file when the dialog opens and written, with the bracket colour and the fixed
// "RectIndent", when the user presses OK (OptionDialog.h). OK refuses a code page that no
// decoder knows, with a message naming it, and writes nothing then.
//
// The controls keep each other consistent through their click and change handlers, which run
// while the controls load as well: checking "Bracket All Conditionals" checks the six kinds,
// and the kinds check it when all six are on (the hidden "If Statements with Else Clauses"
// among them); a shade height above 0 turns on "Enable Emulation"; typing a custom indicator
// or clicking an arrow picture chooses it; "File names in the function index" can be changed
// only while "Function Index" is checked. The controls are made in the order the load must
// reach them, so that a later control can overrule what an earlier one's handler did.
//
// Spin edit values are plain counts: indent levels in page units, shade height in lines,
// blanks per tab. The bracket colour is 0x00BBGGRR.

#include "gui/dialogs/OptionDialog.h"
#include "platform/drawing/Graphics.h"

#include <array>

class QTabWidget;
class QPushButton;

namespace vellix {

class TClickImage;
class TColorSwatch;
class TINICheckBox;
class TINIComboBox;
class TINIEdit;
class TINIRadioButton;
class TINIRadioGroup;
class TINISpinEdit;

class TdlgPrintOptions : public TOptionDialog {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 15;
    // What OK always writes under "GENERAL" / "RectIndent"; no control holds it.
    static constexpr int kRectIndent = 32;

    // Reads `settingsFile` into the controls.
    explicit TdlgPrintOptions(const QString& settingsFile, QWidget* parent = nullptr);

    QTabWidget* TabbedNotebook1 = nullptr;

    // "Brackets"
    TINICheckBox* cbBracketAll = nullptr;
    TINICheckBox* cbBracketDo = nullptr;
    TINICheckBox* cbBracketWhile = nullptr;
    TINICheckBox* cbBracketFor = nullptr;
    TINICheckBox* cbBracketIf = nullptr;
    TINICheckBox* cbBracketSelect = nullptr;
    TINICheckBox* cbBracketIfElse = nullptr; // never shown
    TINISpinEdit* INISpinEdit2 = nullptr;    // first indent level
    TINISpinEdit* INISpinEdit1 = nullptr;    // nested indent level
    TINICheckBox* chkMultiColor = nullptr;
    TColorSwatch* Shape1 = nullptr;
    QPushButton* Button1 = nullptr;

    // "General"
    TINICheckBox* chkShade = nullptr;
    TINISpinEdit* seShadeHeight = nullptr;
    TINIRadioGroup* INIFileSepRG = nullptr;
    TINIEdit* txtCmtLimit = nullptr;
    TINISpinEdit* seTabSpace = nullptr;
    // Shows the code pages by name (CodePageChoices.h); stores a number, a typed name, or
    // nothing for "Automatic".
    TINIComboBox* cmbCodePage = nullptr;
    // What a form's designer block prints as, stored as the item's index: "Print", "Leave
    // out", "Control tree".
    TINIComboBox* cmbFormDesigner = nullptr;

    // "Line Wrap": pictures 1 to 5 (element 0 is unused), radio buttons 0 (the custom text)
    // to 5.
    std::array<TClickImage*, 6> imgNextLine{};
    std::array<TINIRadioButton*, 6> rdNLIOpt{};
    TINIEdit* txtNextLineInd = nullptr;
    TINICheckBox* bLineContIndent = nullptr;

    // "Project Information"
    TINIEdit* INIEdit2 = nullptr; // project name
    TINIEdit* INIEdit3 = nullptr; // client name
    TINIEdit* INIEdit4 = nullptr; // produced by
    TINIEdit* txtWatermark = nullptr;

    // "Reports"
    TINICheckBox* INICheckBox2 = nullptr; // title page
    TINICheckBox* INICheckBox1 = nullptr; // table of contents
    TINICheckBox* INICheckBox4 = nullptr; // function index
    TINICheckBox* chkIndexFileNames = nullptr;
    TINICheckBox* chkIndexCallers = nullptr;

public slots:
    void FormCreate();
    void cbBracketAllClick();
    // Shared by the six kinds.
    void cbBracketKindClick(TINICheckBox* kind);
    void seShadeHeightChange();
    void txtNextLineIndChange();
    // Picture n (1 to 5) chooses its radio button.
    void imgNextLineClick(int n);
    // "Bracket Color ...": the colour dialog, opened with the swatch's colour.
    void Button1Click();
    // "Function Index" enables the file names in it.
    void INICheckBox4Click();

protected:
    bool CheckSettings() override;
    void SaveSettings(TIniTransaction& writes) override;

private:
    void MakeControls();
    void BuildBracketsPage(QWidget& page);
    void BuildGeneralPage(QWidget& page);
    void BuildLineWrapPage(QWidget& page);
    void BuildProjectPage(QWidget& page);
    void BuildReportsPage(QWidget& page);
    void ConnectHandlers();
    void SetTabOrder();
    std::array<TINICheckBox*, 6> Kinds() const;

    // The parents the controls are made on, before they are laid out.
    QWidget* bracketsPage_ = nullptr;
    QWidget* generalPage_ = nullptr;
    QWidget* lineWrapPage_ = nullptr;
    QWidget* projectPage_ = nullptr;
    QWidget* reportsPage_ = nullptr;
    QWidget* bracketOnly_ = nullptr;
    QWidget* shadeGroup_ = nullptr;
    QWidget* wrapGroup_ = nullptr;
    QWidget* indexFileNamesNote_ = nullptr; // greyed with its check box
    QWidget* indexCallersNote_ = nullptr;
};

} // namespace vellix
