/*
 * Lets the user set how a listing is formatted: brackets, treatment of the sources, wrap marks,
 * project texts and reports. Controls are tied to a section and keyword as they are made, and the
 * form-wide load and save carry their values; the bracket colour is read and written by hand, and
 * the code page is converted on the way. Handlers are connected before FormCreate loads, so loaded
 * values can set them off, and the order in which MakeControls makes the controls decides which
 * value has the last word. CheckSettings judges the code page in the form SaveSettings writes.
 */
#include "gui/dialogs/PrintOptionsDialog.h"

#include "gui/controls/ApplicationTitle.h"
#include "gui/controls/ini/IniButtons.h"
#include "gui/controls/ini/IniEdits.h"
#include "gui/controls/ini/IniForm.h"
#include "gui/controls/ini/IniLists.h"
#include "gui/controls/ini/IniRadioGroup.h"
#include "gui/controls/ini/IniSpinEdit.h"
#include "gui/controls/ini/IniTransaction.h"
#include "gui/dialogs/BuildDefaults.h"
#include "gui/dialogs/CodePageChoices.h"
#include "gui/dialogs/DialogParts.h"
#include "platform/drawing/ResourcePictures.h"
#include "platform/settings/IniFile.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <QApplication>
#include <QColorDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vellix {

namespace {

// Brackets, project information and reports have a section each; the general page and the
// line-wrap page share GENERAL, so their keywords must differ from one another.
const QString kBrackets = QStringLiteral("BRACKETS");
const QString kGeneral = QStringLiteral("GENERAL");
const QString kProjectInfo = QStringLiteral("PROJECT INFO");
const QString kReports = QStringLiteral("REPORTS");

// The wrap-indicator pictures are 33 pixels square on the page.
constexpr QSize kIndicatorPictureSize(33, 33);

// A settings-bound control on `parent`, with its place in the settings file.
template <class Control, class... Args>
Control* Bound(QWidget* parent, const QString& section, const char* key, Args&&... args) {
    // The control's own arguments come first and the parent last, so a check box is made from
    // (text, parent) and a spin edit from (parent). The parent owns the result. The key is copied
    // into a QString, so a caller may pass a short-lived buffer, as the NLIPicture loop does.
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->SetINISection(section);
    control->SetINIKeyword(QString::fromLatin1(key));
    return control;
}

TINISpinEdit* SpinEdit(QWidget* parent, const QString& section, const char* key, int minValue,
                       int maxValue, int value) {
    // The limits go in before the value, since a QSpinBox cuts a value to the limits it has at
    // that moment. The value given stands until the load.
    auto* spin = Bound<TINISpinEdit>(parent, section, key);
    spin->SetMinValue(minValue);
    spin->SetMaxValue(maxValue);
    spin->SetValue(value);
    return spin;
}

QLabel* LabelFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QLabel* WrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

TdlgPrintOptions::TdlgPrintOptions(const QString& settingsFile, QWidget* parent)
    : TOptionDialog(QStringLiteral("Vellix - Formatting Options"), settingsFile, kHelpContext,
                    parent) {
    // The page builders make the colour swatch and its button, the arrow pictures and the two
    // index notes, so ConnectHandlers and FormCreate, which use them, come later. FormCreate is
    // last, so the links between controls are live while the file's values arrive.
    MakeControls();
    BuildBracketsPage(*bracketsPage_);
    BuildGeneralPage(*generalPage_);
    BuildLineWrapPage(*lineWrapPage_);
    BuildProjectPage(*projectPage_);
    BuildReportsPage(*reportsPage_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabbedNotebook1, 1);
    layout->addLayout(ButtonRow());
    ConnectHandlers();
    SetTabOrder();
    resize(sizeHint().expandedTo(QSize(431, 471)));
    FormCreate();
}

// Made in the order the load reaches them; the pages and groups they sit on first.
void TdlgPrintOptions::MakeControls() {
    TabbedNotebook1 = new QTabWidget(this);
    // Every page's name is shown whole; the dialog widens to hold them.
    TabbedNotebook1->setUsesScrollButtons(false);
    TabbedNotebook1->setElideMode(Qt::ElideNone);
    bracketsPage_ = new QWidget;
    generalPage_ = new QWidget;
    lineWrapPage_ = new QWidget;
    projectPage_ = new QWidget;
    reportsPage_ = new QWidget;
    TabbedNotebook1->addTab(bracketsPage_, QStringLiteral("&Brackets"));
    TabbedNotebook1->addTab(generalPage_, QStringLiteral("&General"));
    TabbedNotebook1->addTab(lineWrapPage_, QStringLiteral("&Line Wrap"));
    TabbedNotebook1->addTab(projectPage_, QStringLiteral("&Project Information"));
    TabbedNotebook1->addTab(reportsPage_, QStringLiteral("&Reports"));
    // No member keeps this group; BuildBracketsPage finds it again as the parent of cbBracketAll.
    auto* bracketAllGroup = new QGroupBox(bracketsPage_);
    bracketAllGroup->setObjectName(QStringLiteral("bracketAllGroup"));
    bracketOnly_ = new QGroupBox(QStringLiteral("Bracket Only ..."), bracketsPage_);
    shadeGroup_ = new QGroupBox(QStringLiteral("Line Printer Shade Emulation"), generalPage_);
    wrapGroup_ = new QGroupBox(QStringLiteral("Line Wrap Indicator"), lineWrapPage_);

    cbBracketIf =
        Bound<TINICheckBox>(bracketOnly_, kBrackets, "If", QStringLiteral("&If Statements"));
    cbBracketSelect = Bound<TINICheckBox>(bracketOnly_, kBrackets, "Select",
                                          QStringLiteral("&Select Case Statements"));
    cbBracketFor =
        Bound<TINICheckBox>(bracketOnly_, kBrackets, "For", QStringLiteral("&For Next Loops"));
    cbBracketDo = Bound<TINICheckBox>(bracketOnly_, kBrackets, "Do", QStringLiteral("&Do Loops"));
    cbBracketIfElse = Bound<TINICheckBox>(bracketOnly_, kBrackets, "IfElse",
                                          QStringLiteral("If Statements with Else Clauses"));
    cbBracketWhile =
        Bound<TINICheckBox>(bracketOnly_, kBrackets, "While", QStringLiteral("&While Loops"));
    INISpinEdit1 = SpinEdit(bracketsPage_, kBrackets, "NestedIndent", 0, 5, 5);
    INISpinEdit2 = SpinEdit(bracketsPage_, kBrackets, "INITINDENT", 1, 8, 1);
    // Made after the six kinds so that the load reaches it after them. If it is stored as ticked,
    // its handler then ticks every kind, even one stored as off. Loaded before them, it would be
    // cleared again by the first kind that went from ticked to clear.
    cbBracketAll = Bound<TINICheckBox>(bracketAllGroup, kBrackets, "BracketAll",
                                       QStringLiteral("Bracket &All Conditionals"));
    chkMultiColor = Bound<TINICheckBox>(bracketsPage_, kBrackets, "MultiColor",
                                        QStringLiteral("&MultiColored Nested Indent"));
    chkMultiColor->SetChecked(true);

    seTabSpace = SpinEdit(generalPage_, kGeneral, "TabsToSpaces", 0, 9, 0);
    txtCmtLimit = Bound<TINIEdit>(generalPage_, kGeneral, "COMMENT DELIMITER");
    txtCmtLimit->setText(QStringLiteral("*"));
    // The height is made before the check box. A loaded height runs seShadeHeightChange, which
    // sets the box to match; the box's stored value arrives after that and wins, so a height of 3
    // with the emulation off opens that way.
    seShadeHeight = SpinEdit(shadeGroup_, kGeneral, "ShadeBoxHeight", 0, 5, 0);
    chkShade = Bound<TINICheckBox>(shadeGroup_, kGeneral, "ShadeBoxEmulation",
                                   QStringLiteral("&Enable Emulation"));
    INIFileSepRG =
        Bound<TINIRadioGroup>(generalPage_, kGeneral, "FileSep", QStringLiteral("File Separators"));
    INIFileSepRG->SetColumns(2);
    INIFileSepRG->SetItems({QStringLiteral("&New Page"), QStringLiteral("&Double Line and Name"),
                            QStringLiteral("N&one")});
    // The items must exist before one is chosen; 1 is the double line with the name. SetTabOrder
    // lists the buttons 0 to 2 by number, so a fourth item needs an entry there.
    INIFileSepRG->SetItemIndex(1);
    cmbCodePage = Bound<TINIComboBox>(generalPage_, kGeneral, "CodePage");
    cmbCodePage->setEditable(true);
    // Enter is OK, as in every other field; it must not add what was typed to the list.
    cmbCodePage->setInsertPolicy(QComboBox::NoInsert);
    AddCodePageChoices(*cmbCodePage);
    cmbCodePage->setMaxVisibleItems(cmbCodePage->count());
    cmbFormDesigner = Bound<TINIComboBox>(generalPage_, kGeneral, "FormDesigner");
    // With the index as the stored value, the order of the items is part of the settings: 0 Print,
    // 1 Leave out, 2 Control tree. A new item belongs at the end.
    cmbFormDesigner->SetINISaveIndex(true);
    cmbFormDesigner->addItems(
        {QStringLiteral("Print"), QStringLiteral("Leave out"), QStringLiteral("Control tree")});

    // Made before the radio buttons, because a text loaded here chooses the custom indicator
    // through txtNextLineIndChange. The stored choice has to come after that: with NLIPicture3
    // set, button 0 may be checked for a moment and then button 3 takes over.
    txtNextLineInd = Bound<TINIEdit>(wrapGroup_, kGeneral, "NextLineInd");
    txtNextLineInd->setText(QStringLiteral("-->"));
    // Index 0 is the custom text and 1 to 5 are the arrows, in this array, in the keys and in the
    // pictures alike. Qt groups radio buttons by their parent, so all six share wrapGroup_. They
    // are made without a text, hence the accessible names.
    for (int n = 0; n <= 5; ++n) {
        const QByteArray key = "NLIPicture" + QByteArray::number(n);
        rdNLIOpt[n] = Bound<TINIRadioButton>(wrapGroup_, kGeneral, key.constData());
        rdNLIOpt[n]->setAccessibleName(n == 0 ? QStringLiteral("Custom indicator")
                                              : QStringLiteral("Arrow %1").arg(n));
    }
    bLineContIndent = Bound<TINICheckBox>(lineWrapPage_, kGeneral, "IndentContinuedLines",
                                          QStringLiteral("&Smart Indent Wrap"));
    bLineContIndent->SetChecked(true);

    INIEdit2 = Bound<TINIEdit>(projectPage_, kProjectInfo, "Project Name");
    INIEdit2->setText(QStringLiteral("Project Name"));
    INIEdit3 = Bound<TINIEdit>(projectPage_, kProjectInfo, "Client Name");
    INIEdit3->setText(QStringLiteral("Client Name"));
    INIEdit4 = Bound<TINIEdit>(projectPage_, kProjectInfo, "Produced By");
    INIEdit4->setText(QStringLiteral("Produced By"));
    txtWatermark = Bound<TINIEdit>(projectPage_, kProjectInfo, "Watermark");
    txtWatermark->setText(QStringLiteral("txtWatermark"));

    INICheckBox2 =
        Bound<TINICheckBox>(reportsPage_, kReports, "TitlePage", QStringLiteral("&Title Page"));
    INICheckBox1 =
        Bound<TINICheckBox>(reportsPage_, kReports, "TOC", QStringLiteral("Table &Of Contents"));
    INICheckBox4 = Bound<TINICheckBox>(reportsPage_, kReports, "FunctionIndex",
                                       QStringLiteral("&Function Index"));
    chkIndexFileNames = Bound<TINICheckBox>(reportsPage_, kReports, "IndexFileNames",
                                            QStringLiteral("File &names in the function index"));
    chkIndexCallers = Bound<TINICheckBox>(reportsPage_, kReports, "IndexCallers",
                                          QStringLiteral("&Callers in the function index"));

    // The typing capacities of the design; texts read from the file are shown whole.
    LimitTyping(*txtCmtLimit, 1);
    LimitTyping(*txtNextLineInd, 5);
    // The label beside the field on the project page states this limit in words, so the two have
    // to change together.
    LimitTyping(*txtWatermark, 30);
    for (TINIEdit* edit : {INIEdit2, INIEdit3, INIEdit4})
        LimitTyping(*edit, TIniFile::kMaxTextLength);
}

void TdlgPrintOptions::BuildBracketsPage(QWidget& page) {
    auto* allLayout = new QVBoxLayout(cbBracketAll->parentWidget());
    allLayout->addWidget(cbBracketAll);

    auto* kinds = new QGridLayout(bracketOnly_);
    kinds->addWidget(cbBracketDo, 0, 0);
    kinds->addWidget(cbBracketWhile, 1, 0);
    kinds->addWidget(cbBracketFor, 2, 0);
    kinds->addWidget(cbBracketIf, 0, 1);
    kinds->addWidget(cbBracketSelect, 1, 1);
    kinds->addWidget(cbBracketIfElse, 2, 1);
    // The hidden box stays bound to its key and stays one of Kinds(), so Bracket All ticks it as
    // well.
    cbBracketIfElse->hide();
    // The hidden box keeps its row, so the right column lines up with the left one.
    QSizePolicy keepPlace = cbBracketIfElse->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    cbBracketIfElse->setSizePolicy(keepPlace);

    auto* indents = new QGridLayout;
    indents->addWidget(LabelFor(QStringLiteral("Firs&t Indent Level"), INISpinEdit2, &page), 0, 0);
    indents->addWidget(INISpinEdit2, 0, 1);
    indents->addWidget(LabelFor(QStringLiteral("&Nested Indent Level"), INISpinEdit1, &page), 1, 0);
    indents->addWidget(INISpinEdit1, 1, 1);
    indents->setColumnStretch(2, 1);

    Shape1 = new TColorSwatch(&page);
    Shape1->setFixedSize(48, 24);
    Shape1->setAccessibleName(QStringLiteral("Bracket color"));
    Button1 = new QPushButton(QStringLiteral("Bracket &Color ..."), &page);
    // Push buttons in a dialog are auto-default, so Enter would press this one while it has the
    // focus. With that turned off, Enter goes to the dialog's default button.
    Button1->setAutoDefault(false);
    auto* colour = new QHBoxLayout;
    colour->addWidget(Shape1);
    colour->addWidget(Button1);
    colour->addStretch();

    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(cbBracketAll->parentWidget());
    layout->addWidget(bracketOnly_);
    layout->addSpacing(6);
    layout->addLayout(indents);
    layout->addWidget(chkMultiColor);
    layout->addLayout(colour);
    layout->addStretch();
}

void TdlgPrintOptions::BuildGeneralPage(QWidget& page) {
    auto* shade = new QGridLayout(shadeGroup_);
    shade->addWidget(chkShade, 0, 0, 1, 2);
    shade->addWidget(
        LabelFor(QStringLiteral("Thic&kness of Shade Height"), seShadeHeight, shadeGroup_), 1, 0);
    shade->addWidget(seShadeHeight, 1, 1);
    shade->setColumnStretch(2, 1);

    // Typing stops at one character, but a longer text from the file is shown whole, so there is
    // room for three wide letters and 12 pixels more: 45 pixels where a W takes 11.
    txtCmtLimit->setMaximumWidth(txtCmtLimit->fontMetrics().horizontalAdvance(u'W') * 3 + 12);
    auto* standardize = new QGridLayout;
    standardize->addWidget(
        LabelFor(QStringLiteral("&Comment Delimiter Replacement"), txtCmtLimit, &page), 0, 0);
    standardize->addWidget(txtCmtLimit, 0, 1);
    auto* tabs = new QHBoxLayout;
    tabs->addWidget(LabelFor(QStringLiteral("Convert &Tabs to "), seTabSpace, &page));
    tabs->addWidget(seTabSpace);
    tabs->addWidget(new QLabel(QStringLiteral("Spaces"), &page));
    tabs->addStretch();
    standardize->addLayout(tabs, 1, 0, 1, 3);
    standardize->setColumnStretch(2, 1);

    auto* sources = new QHBoxLayout;
    sources->addWidget(LabelFor(QStringLiteral("Code page of &sources"), cmbCodePage, &page));
    sources->addWidget(cmbCodePage, 1);
    auto* designer = new QHBoxLayout;
    designer->addWidget(LabelFor(QStringLiteral("&Form designer"), cmbFormDesigner, &page));
    designer->addWidget(cmbFormDesigner);
    designer->addStretch();

    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(shadeGroup_);
    layout->addWidget(INIFileSepRG);
    layout->addSpacing(6);
    layout->addWidget(BoldLabel(QStringLiteral("Standardize"), &page));
    layout->addLayout(standardize);
    layout->addSpacing(6);
    layout->addWidget(BoldLabel(QStringLiteral("Sources"), &page));
    layout->addLayout(sources);
    layout->addLayout(designer);
    layout->addStretch();
}

void TdlgPrintOptions::BuildLineWrapPage(QWidget& page) {
    auto* pictures = new QGridLayout;
    pictures->setHorizontalSpacing(6);
    // An arrow takes three grid columns, for its button, its picture and a gap of 24 pixels, and
    // three arrows fill a row. Arrow 3 goes to row 0, column 6; arrow 5 goes to row 1, column 3,
    // with its picture in column 4. FormCreate loads the pictures later.
    for (int n = 1; n <= 5; ++n) {
        imgNextLine[n] = new TClickImage(kIndicatorPictureSize, wrapGroup_);
        imgNextLine[n]->setToolTip(QStringLiteral("Arrow %1").arg(n));
        const int row = (n - 1) / 3;
        const int column = (n - 1) % 3 * 3;
        pictures->addWidget(rdNLIOpt[n], row, column);
        pictures->addWidget(imgNextLine[n], row, column + 1);
        pictures->setColumnMinimumWidth(column + 2, 24);
    }
    // The three groups take columns 0 to 8, so column 9 is the first free one and absorbs the
    // spare width.
    pictures->setColumnStretch(9, 1);

    auto* custom = new QHBoxLayout;
    custom->addWidget(rdNLIOpt[0]);
    txtNextLineInd->setMaximumWidth(txtNextLineInd->fontMetrics().horizontalAdvance(u'W') * 6 + 12);
    custom->addWidget(txtNextLineInd);
    custom->addStretch();

    auto* group = new QVBoxLayout(wrapGroup_);
    group->addWidget(WrappedLabel(
        QStringLiteral("Choose one of the following line-wrap indicator arrows..."), wrapGroup_));
    group->addLayout(pictures);
    group->addSpacing(6);
    auto* customLabel = WrappedLabel(
        QStringLiteral("...or t&ype in a custom character for the next line indicator."),
        wrapGroup_);
    customLabel->setBuddy(txtNextLineInd);
    group->addWidget(customLabel);
    group->addLayout(custom);

    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(wrapGroup_);
    layout->addWidget(bLineContIndent);
    layout->addStretch();
}

void TdlgPrintOptions::BuildProjectPage(QWidget& page) {
    auto* watermark = new QHBoxLayout;
    watermark->addWidget(txtWatermark, 1);
    watermark->addWidget(new QLabel(QStringLiteral("(Up to 30 Chars)"), &page));

    auto* form = new QFormLayout;
    form->addRow(LabelFor(QStringLiteral("Project &Name"), INIEdit2, &page), INIEdit2);
    form->addRow(LabelFor(QStringLiteral("&Client Name"), INIEdit3, &page), INIEdit3);
    form->addRow(LabelFor(QStringLiteral("Pro&duced By"), INIEdit4, &page), INIEdit4);
    form->addRow(LabelFor(QStringLiteral("&Watermark"), txtWatermark, &page), watermark);

    auto* layout = new QVBoxLayout(&page);
    layout->addLayout(form);
    layout->addStretch();
}

void TdlgPrintOptions::BuildReportsPage(QWidget& page) {
    auto* note = WrappedLabel(
        QStringLiteral("Choose from the following to add additional information to your "
                       "printout allowing for easy reference to files and functions."),
        &page);
    note->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    note->setMargin(6);

    auto* reports = new QGridLayout;
    reports->setVerticalSpacing(12);
    const std::pair<TINICheckBox*, const char*> rows[] = {
        {INICheckBox2,
         "Generated and placed as the first sheet of the printout which will contain all of the "
         "information in the Project Information folder of this dialog box."},
        {INICheckBox1,
         "Generated second and placed behind the Title Page if selected.  It contains a complete "
         "reference of each fully or partially printed file and the respective page location."},
        {INICheckBox4, "Placed after all the code has been printed, the function index will show "
                       "a page reference for each function printed."},
    };
    // After the loop this is 3, one past the table, and the two index options below use it as
    // their row. A report added to the table moves them down by itself, but INICheckBox4 has to
    // stay last for them to stand under its explanation.
    int row = 0;
    for (const auto& [box, explanation] : rows) {
        reports->addWidget(box, row, 0, Qt::AlignTop);
        reports->addWidget(WrappedLabel(QString::fromLatin1(explanation), &page), row, 1);
        ++row;
    }
    // Under the index's explanation, as a part of the index.
    auto* fileNames = new QVBoxLayout;
    fileNames->setSpacing(2);
    fileNames->addWidget(chkIndexFileNames);
    indexFileNamesNote_ = WrappedLabel(
        QStringLiteral("An entry whose name more than one printed file uses shows the name of "
                       "its file behind it."),
        &page);
    fileNames->addWidget(indexFileNamesNote_);
    fileNames->addSpacing(6);
    fileNames->addWidget(chkIndexCallers);
    indexCallersNote_ = WrappedLabel(
        QStringLiteral("Each entry also lists the pages whose code names the procedure."),
        &page);
    fileNames->addWidget(indexCallersNote_);
    reports->addLayout(fileNames, row, 1);
    reports->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(note);
    layout->addSpacing(6);
    layout->addLayout(reports);
    layout->addStretch();
}

void TdlgPrintOptions::ConnectHandlers() {
    connect(cbBracketAll, &TINICheckBox::OnClick, this, &TdlgPrintOptions::cbBracketAllClick);
    // The six kinds share one handler, and the captured pointer tells it which box changed. It is
    // captured by value because the loop variable does not outlive the loop.
    for (TINICheckBox* kind : Kinds())
        connect(kind, &TINICheckBox::OnClick, this, [this, kind] { cbBracketKindClick(kind); });
    connect(seShadeHeight, &QSpinBox::valueChanged, this, &TdlgPrintOptions::seShadeHeightChange);
    connect(txtNextLineInd, &QLineEdit::textChanged, this, &TdlgPrintOptions::txtNextLineIndChange);
    for (int n = 1; n <= 5; ++n)
        connect(imgNextLine[n], &TClickImage::OnClick, this, [this, n] { imgNextLineClick(n); });
    connect(Button1, &QPushButton::clicked, this, &TdlgPrintOptions::Button1Click);
    connect(INICheckBox4, &TINICheckBox::OnClick, this, &TdlgPrintOptions::INICheckBox4Click);
}

// Tab follows the pages as they are seen, not the order the controls were made in.
void TdlgPrintOptions::SetTabOrder() {
    // The hidden If-Else box and the arrow pictures are left out; the radio buttons make the same
    // choice as the pictures. Button 0 comes after the arrows because it stands below them on the
    // page.
    ChainTabOrder({TabbedNotebook1,
                   cbBracketAll,
                   cbBracketDo,
                   cbBracketWhile,
                   cbBracketFor,
                   cbBracketIf,
                   cbBracketSelect,
                   INISpinEdit2,
                   INISpinEdit1,
                   chkMultiColor,
                   Button1,
                   chkShade,
                   seShadeHeight,
                   INIFileSepRG->Button(0),
                   INIFileSepRG->Button(1),
                   INIFileSepRG->Button(2),
                   txtCmtLimit,
                   seTabSpace,
                   cmbCodePage,
                   cmbFormDesigner,
                   rdNLIOpt[1],
                   rdNLIOpt[2],
                   rdNLIOpt[3],
                   rdNLIOpt[4],
                   rdNLIOpt[5],
                   rdNLIOpt[0],
                   txtNextLineInd,
                   bLineContIndent,
                   INIEdit2,
                   INIEdit3,
                   INIEdit4,
                   txtWatermark,
                   INICheckBox2,
                   INICheckBox1,
                   INICheckBox4,
                   chkIndexFileNames,
                   chkIndexCallers,
                   cmdOK,
                   cmdCancel,
                   cmdHelp});
}

void TdlgPrintOptions::FormCreate() {
    LoadFormOverBuildDefaults(*this, SettingsFile());
    ShowCodePage(*cmbCodePage, cmbCodePage->Text());
    // A value no item stands for prints the block as it stands, as "Print" does.
    if (cmbFormDesigner->ItemIndex() < 0) cmbFormDesigner->SetItemIndex(0);
    // The box's click handler runs only on a change; the load may have left it as it was.
    INICheckBox4Click();
    const TIniFile file(SettingsFile());
    // The swatch is not a bound control, so its colour is read by hand. Its present colour serves
    // as the default, so a file without the key leaves it unchanged.
    Shape1->SetColor(static_cast<TColor>(
        file.ReadInteger(kBrackets, QStringLiteral("COLOR"), static_cast<int>(Shape1->Color()))));
    for (int n = 1; n <= 5; ++n)
        imgNextLine[n]->SetPicture(LoadResourcePicture(QStringLiteral("NEXTLINE_%1").arg(n)));
    TabbedNotebook1->setCurrentIndex(0);
    cmdOK->setFocus();
}

std::array<TINICheckBox*, 6> TdlgPrintOptions::Kinds() const {
    // The If-Else box counts although it is hidden. A new kind belongs in this list, with the
    // array's size raised to match, or Bracket All would pass it by.
    return {cbBracketIf,  cbBracketIfElse, cbBracketSelect,
            cbBracketFor, cbBracketDo,     cbBracketWhile};
}

void TdlgPrintOptions::cbBracketAllClick() {
    // Clearing the box leaves the kinds as they are. This matters when cbBracketKindClick does the
    // clearing: if the user unticks For, Bracket All goes off and this handler returns; without
    // the test it would tick For again at once.
    if (!cbBracketAll->Checked()) return;
    // Each tick can run cbBracketKindClick, which sets Bracket All once all kinds are on. It is
    // ticked already by then, so no further click follows and the chain ends.
    for (TINICheckBox* kind : Kinds())
        kind->SetChecked(true);
}

void TdlgPrintOptions::cbBracketKindClick(TINICheckBox* kind) {
    // One clear kind clears Bracket All, and the tick that completes the six sets it. The hidden
    // If-Else box is among them, so its state counts too.
    if (!kind->Checked()) cbBracketAll->SetChecked(false);
    const auto kinds = Kinds();
    if (std::all_of(kinds.begin(), kinds.end(), [](TINICheckBox* k) { return k->Checked(); }))
        cbBracketAll->SetChecked(true);
}

void TdlgPrintOptions::seShadeHeightChange() {
    // A height of 0 turns the emulation off and 1 to 5 turn it on. The link runs one way: ticking
    // the box does not touch the height.
    chkShade->SetChecked(seShadeHeight->Value() > 0);
}

void TdlgPrintOptions::txtNextLineIndChange() {
    // The text itself is not looked at, so emptying the field chooses the custom indicator too.
    rdNLIOpt[0]->SetChecked(true);
}

void TdlgPrintOptions::imgNextLineClick(int n) {
    // Button 0 belongs to the typed text and has no picture. A number outside 1 to 5 is ignored
    // instead of being used as an index.
    if (n >= 1 && n <= 5) rdNLIOpt[n]->SetChecked(true);
}

void TdlgPrintOptions::Button1Click() {
    QColorDialog dialog(ToQColor(Shape1->Color()), this);
    if (dialog.exec() == QDialog::Accepted) Shape1->SetColor(FromQColor(dialog.selectedColor()));
}

void TdlgPrintOptions::INICheckBox4Click() {
    // Disabled boxes keep their ticks, so switching the index off and on again loses no choice.
    chkIndexFileNames->setEnabled(INICheckBox4->Checked());
    indexFileNamesNote_->setEnabled(INICheckBox4->Checked());
    chkIndexCallers->setEnabled(INICheckBox4->Checked());
    indexCallersNote_->setEnabled(INICheckBox4->Checked());
}

bool TdlgPrintOptions::CheckSettings() {
    // The text is tested in the form that would be stored, since a code page of the list is shown
    // by name but written as its number.
    const QString codePage = StoredCodePage(cmbCodePage->Text());
    if (TCodePage::Named(codePage)) return true;
    // The page is turned to before the message opens, so the user sees the field in question, and
    // it can take the focus afterwards.
    TabbedNotebook1->setCurrentWidget(generalPage_);
    QMessageBox box(QMessageBox::Critical, kApplicationTitle,
                    QStringLiteral("The code page \"%1\" is not known.\n\nType a code page "
                                   "number such as 932 or 1250, a name such as Shift_JIS, or "
                                   "choose Automatic.")
                        .arg(codePage),
                    QMessageBox::Ok, this);
    // What the user typed is shown as it stands, never taken as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    cmbCodePage->setFocus();
    cmbCodePage->lineEdit()->selectAll();
    return false;
}

void TdlgPrintOptions::SaveSettings(TIniTransaction& writes) {
    // A code page of the list is written as its number alone; the box keeps showing its name.
    const QString shownCodePage = cmbCodePage->Text();
    // SaveFormINI takes its values from the controls, so the box has to hold the stored form while
    // it runs. The shown text was kept beforehand and is put back after; without that the user
    // would be left with the bare number.
    cmbCodePage->SetText(StoredCodePage(shownCodePage));
    SaveFormINI(*this, writes);
    cmbCodePage->SetText(shownCodePage);
    writes.WriteInteger(kBrackets, QStringLiteral("COLOR"), static_cast<int>(Shape1->Color()));
    // No control made in this dialog sets this key; the same constant goes out with each save.
    writes.WriteInteger(kGeneral, QStringLiteral("RectIndent"), kRectIndent);
}

} // namespace vellix
