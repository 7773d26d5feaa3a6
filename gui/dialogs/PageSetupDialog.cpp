/*
 * Lets the user choose a sheet's layout, paper, margins, line numbering and header and footer, and
 * draws a small picture of the sheet. The constructor makes the controls, lays them out, fills
 * them through FormCreate and connects the signals last, so that opening draws the picture once.
 * After that a change of layout, paper or margin leads to DrawPreview, which reads the controls
 * afresh and replaces the picture whole. Margins() feeds both the picture and SaveSettings, so
 * both use the same rounding. lastTemplate_ remembers for AppendVariable which template had the
 * focus last.
 */
#include "gui/dialogs/PageSetupDialog.h"

#include "gui/controls/ini/DecimalSpinEdit.h"
#include "gui/controls/ini/IniButtons.h"
#include "gui/controls/ini/IniForm.h"
#include "gui/controls/ini/IniLists.h"
#include "gui/controls/ini/IniSpinEdit.h"
#include "gui/controls/ini/IniTransaction.h"
#include "gui/dialogs/BuildDefaults.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/dialogs/TemplateEdit.h"
#include "layout/LoadSettings.h"
#include "layout/PrintSettings.h"
#include "platform/drawing/PainterTarget.h"
#include "platform/settings/IniFile.h"
#include "render/VirtCanvas.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vellix {

namespace {

const QString kPageLayout = QStringLiteral("PAGELAYOUT");
// The margin edits are given no section or keyword, so SaveSettings writes their keys under this
// name itself, and FormCreate gets their values through LoadSettings.
const QString kMargins = QStringLiteral("MARGINS");
// What the design lets the user type into a template; a dropped variable may go past it.
constexpr int kTemplateLength = 24;
// Room for either miniature at its place in the group box.
constexpr QSize kPreviewBoxSize(222, 232);
// Numbering every 100th line is already rare; past that a number is hardly ever seen.
constexpr int kMaxLineNumbersEvery = 100;
// These five variables are the ones the panels offer. A further one needs a line here, a panel in
// MakeControls, a place in BuildTemplatesPage and an entry in the tab chain and in
// ConnectHandlers.
const QString kVariablesHint =
    QStringLiteral("%f  file name\n%d  date and time\n%p  page number\n%s  current procedure\n"
                   "%n  number of pages of the listing (\"Page %p of %n\")");

// A sheet with ruled text: one page upright, or two pages side by side across.
QImage SheetPicture(QSize size, bool portrait) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A one-pixel outline covers one pixel more than its rectangle each way, hence the sizes less
    // one. In a 33 by 33 image the landscape sheet takes rows 5 to 27, with five transparent rows
    // above and five below.
    const QRect sheet = portrait ? QRect(0, 0, size.width() - 1, size.height() - 1)
                                 : QRect(0, 5, size.width() - 1, size.height() - 11);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    const auto rule = [&painter, &sheet](int left, int right) {
        // Rules stand three rows apart and stop short of the bottom edge. On the 25 by 33 portrait
        // picture bottom() is 31, so y runs from 4 to 28 and gives nine rules.
        for (int y = sheet.top() + 4; y < sheet.bottom() - 2; y += 3)
            painter.drawLine(left, y, right, y);
    };
    if (portrait) {
        rule(sheet.left() + 4, sheet.right() - 4);
    } else {
        // In the 33 pixel picture right() is 31 and the middle is 15, so the rules run from 3 to
        // 12 and from 18 to 28, clear of the dividing line.
        const int middle = sheet.center().x();
        rule(sheet.left() + 3, middle - 3);
        rule(middle + 3, sheet.right() - 3);
        painter.drawLine(middle, sheet.top() + 2, middle, sheet.bottom() - 2);
    }
    return image;
}

TDecimalSpinEdit* MarginEdit(QWidget* parent) {
    auto* edit = new TDecimalSpinEdit(parent);
    edit->SetMinValue(0.4f);
    edit->SetMaxValue(2.0f);
    edit->SetIncrement(0.1f);
    edit->SetPrecision(2);
    edit->SetUnits(QStringLiteral("In"));
    edit->SetValue(1.0f);
    return edit;
}

// Without a buddy Qt would show the ampersand as a plain character instead of making a shortcut of
// the letter after it.
QLabel* LabelFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TDlgPageSetup::TDlgPageSetup(const QString& settingsFile, QWidget* parent)
    : TOptionDialog(QStringLiteral("Vellix - Page Setup"), settingsFile, kHelpContext, parent) {
    // The page builders place controls that MakeControls has made, so it comes first. FormCreate
    // runs before ConnectHandlers, so the values it sets one after another do not each redraw the
    // miniature.
    MakeControls();
    BuildLayoutPage();
    BuildMarginsPage();
    BuildTemplatesPage();

    auto* body = new QHBoxLayout;
    body->addWidget(TabbedNotebook1, 1);
    body->addWidget(GroupBox1, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(ButtonRow());

    ChainTabOrder({TabbedNotebook1, rbOnePage, rbTwoPage, cmbPaper, seLineNumbers, DSETop,
                   DSEBottom, DSELeft, DSERight, txtPageHeader, txtPageFooter, Panel1, Panel2,
                   Panel3, Panel4, Panel5, cmdOK, cmdCancel, cmdHelp});
    resize(sizeHint().expandedTo(QSize(477, 317)));
    FormCreate();
    ConnectHandlers();
    cmdOK->setFocus();
}

// The bound controls are made first, in the order the form-wide save reaches them.
void TDlgPageSetup::MakeControls() {
    TabbedNotebook1 = new QTabWidget(this);
    // Every page's name is shown whole; the dialog widens to hold them.
    TabbedNotebook1->setUsesScrollButtons(false);
    TabbedNotebook1->setElideMode(Qt::ElideNone);
    layoutPage_ = new QWidget;
    marginsPage_ = new QWidget;
    templatesPage_ = new QWidget;
    TabbedNotebook1->addTab(layoutPage_, QStringLiteral("Page &Layout"));
    TabbedNotebook1->addTab(marginsPage_, QStringLiteral("&Margins"));
    TabbedNotebook1->addTab(templatesPage_, QStringLiteral("Header/&Footer"));

    rbOnePage = new TINIRadioButton(QStringLiteral("&One Page (Portrait)"), layoutPage_);
    rbOnePage->SetINISection(kPageLayout);
    rbOnePage->SetINIKeyword(QStringLiteral("OnePage"));
    rbTwoPage = new TINIRadioButton(QStringLiteral("&Two Pages (Landscape)"), layoutPage_);
    rbTwoPage->SetINISection(kPageLayout);
    rbTwoPage->SetINIKeyword(QStringLiteral("TwoPage"));
    rbTwoPage->SetChecked(true);
    txtPageHeader = new TTemplateEdit(templatesPage_);
    txtPageHeader->SetINISection(kPageLayout);
    txtPageHeader->SetINIKeyword(QStringLiteral("Header"));
    txtPageHeader->setText(QStringLiteral("%f - %d"));
    txtPageFooter = new TTemplateEdit(templatesPage_);
    txtPageFooter->SetINISection(kPageLayout);
    txtPageFooter->SetINIKeyword(QStringLiteral("Footer"));
    txtPageFooter->setText(QStringLiteral("Page %p"));
    LimitTyping(*txtPageHeader, kTemplateLength);
    LimitTyping(*txtPageFooter, kTemplateLength);
    txtPageHeader->setToolTip(kVariablesHint);
    txtPageFooter->setToolTip(kVariablesHint);
    // AppendVariable uses this pointer without a test, so it needs a target from the start: a
    // variable chosen before either template has had the focus goes to the header.
    lastTemplate_ = txtPageHeader;
    cmbPaper = new TINIComboBox(layoutPage_);
    cmbPaper->SetINISection(kPageLayout);
    cmbPaper->SetINIKeyword(QStringLiteral("Paper"));
    for (const TPaper paper : kPapers)
        cmbPaper->addItem(PaperName(paper));
    seLineNumbers = new TINISpinEdit(layoutPage_);
    seLineNumbers->SetINISection(kPageLayout);
    seLineNumbers->SetINIKeyword(QStringLiteral("linenumbersevery"));
    // Qt shows the special text in place of the minimum, so "off" stands for 0 just as long as the
    // minimum is 0.
    seLineNumbers->SetMinValue(0);
    seLineNumbers->SetMaxValue(kMaxLineNumbersEvery);
    seLineNumbers->setSpecialValueText(QStringLiteral("off"));
    seLineNumbers->SetValue(0);

    Image1 = new TClickImage(QSize(25, 33), layoutPage_);
    Image1->SetPicture(SheetPicture(Image1->size(), true));
    Image3 = new TClickImage(QSize(33, 33), layoutPage_);
    Image3->SetPicture(SheetPicture(Image3->size(), false));
    // Clicking a sheet chooses its layout, as the radio button beside it does.
    Image1->setAccessibleName(QStringLiteral("Portrait sheet"));
    Image3->setAccessibleName(QStringLiteral("Landscape sheet"));

    DSETop = MarginEdit(marginsPage_);
    DSEBottom = MarginEdit(marginsPage_);
    DSELeft = MarginEdit(marginsPage_);
    DSERight = MarginEdit(marginsPage_);

    Panel1 = new TVariablePanel(QStringLiteral("%f - File Name"), templatesPage_);
    Panel2 = new TVariablePanel(QStringLiteral("%d - Date & Time"), templatesPage_);
    Panel3 = new TVariablePanel(QStringLiteral("%p - Page Number"), templatesPage_);
    Panel4 = new TVariablePanel(QStringLiteral("%s - Current Sub"), templatesPage_);
    Panel5 = new TVariablePanel(QStringLiteral("%n - Number of Pages"), templatesPage_);

    GroupBox1 = new QGroupBox(QStringLiteral("Preview"), this);
    // DrawPreview places the picture without a layout, so the box must have room for both Letter
    // placements: 143 by 185 at (40, 24) reaches x 183 and y 209, and 185 by 143 at (18, 40)
    // reaches x 203 and y 183.
    GroupBox1->setFixedSize(kPreviewBoxSize);
}

void TDlgPageSetup::BuildLayoutPage() {
    auto* grid = new QGridLayout(layoutPage_);
    grid->addWidget(rbOnePage, 0, 0);
    grid->addWidget(Image1, 0, 1, Qt::AlignLeft);
    grid->addWidget(rbTwoPage, 1, 0);
    grid->addWidget(Image3, 1, 1, Qt::AlignLeft);
    // Beside the orientation: the paper the sheet is.
    auto* paper = new QVBoxLayout;
    paper->setSpacing(4);
    paper->addWidget(LabelFor(QStringLiteral("&Paper"), cmbPaper, layoutPage_));
    paper->addWidget(cmbPaper);
    grid->addLayout(paper, 0, 2, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    auto* lineNumbers = new QHBoxLayout;
    lineNumbers->setSpacing(6);
    lineNumbers->addWidget(
        LabelFor(QStringLiteral("Line &numbers every"), seLineNumbers, layoutPage_));
    lineNumbers->addWidget(seLineNumbers);
    lineNumbers->addWidget(new QLabel(QStringLiteral("lines"), layoutPage_));
    lineNumbers->addStretch();
    grid->addLayout(lineNumbers, 2, 0, 1, 4);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(16);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);
}

void TDlgPageSetup::BuildMarginsPage() {
    auto* heading = BoldLabel(QStringLiteral("All Measurements are in Inches"), marginsPage_);
    heading->setAlignment(Qt::AlignCenter);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(LabelFor(QStringLiteral("To&p"), DSETop, marginsPage_), DSETop);
    form->addRow(LabelFor(QStringLiteral("&Bottom"), DSEBottom, marginsPage_), DSEBottom);
    form->addRow(LabelFor(QStringLiteral("L&eft"), DSELeft, marginsPage_), DSELeft);
    form->addRow(LabelFor(QStringLiteral("&Right"), DSERight, marginsPage_), DSERight);
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(form);
    centred->addStretch();
    auto* layout = new QVBoxLayout(marginsPage_);
    layout->addWidget(heading);
    layout->addSpacing(6);
    layout->addLayout(centred);
    layout->addStretch();
}

void TDlgPageSetup::BuildTemplatesPage() {
    auto* form = new QFormLayout;
    form->addRow(LabelFor(QStringLiteral("He&ader"), txtPageHeader, templatesPage_), txtPageHeader);
    form->addRow(LabelFor(QStringLiteral("Foo&ter"), txtPageFooter, templatesPage_), txtPageFooter);
    auto* heading = new QHBoxLayout;
    heading->addWidget(BoldLabel(QStringLiteral("Accepted Variables"), templatesPage_));
    // This label has no buddy, so its ampersand is shown as it stands and needs no doubling.
    heading->addWidget(new QLabel(QStringLiteral("(Drag & Drop)"), templatesPage_));
    heading->addStretch();
    auto* panels = new QGridLayout;
    panels->addWidget(Panel1, 0, 0);
    panels->addWidget(Panel2, 0, 1);
    panels->addWidget(Panel3, 1, 0);
    panels->addWidget(Panel4, 1, 1);
    panels->addWidget(Panel5, 2, 0);
    auto* layout = new QVBoxLayout(templatesPage_);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(heading);
    layout->addLayout(panels);
    layout->addStretch();
}

void TDlgPageSetup::ConnectHandlers() {
    for (TDecimalSpinEdit* edit : {DSETop, DSEBottom, DSELeft, DSERight}) {
        connect(edit, &QLineEdit::textChanged, this, &TDlgPageSetup::DrawPreview);
        connect(edit, &TDecimalSpinEdit::OnClick, this, &TDlgPageSetup::DrawPreview);
    }
    connect(rbOnePage, &TINIRadioButton::OnClick, this, &TDlgPageSetup::DrawPreview);
    connect(rbTwoPage, &TINIRadioButton::OnClick, this, &TDlgPageSetup::DrawPreview);
    connect(cmbPaper, &QComboBox::currentIndexChanged, this, &TDlgPageSetup::DrawPreview);
    connect(Image1, &TClickImage::OnClick, this, &TDlgPageSetup::Image1Click);
    connect(Image3, &TClickImage::OnClick, this, &TDlgPageSetup::Image3Click);
    // The lambda takes the pointer by value, as the loop variable is gone when the signal arrives.
    // A template that loses the focus stays the target, so clicking a panel does not forget it.
    for (TTemplateEdit* edit : {txtPageHeader, txtPageFooter})
        connect(edit, &TTemplateEdit::FocusEntered, this, [this, edit] { lastTemplate_ = edit; });
    for (TVariablePanel* panel : {Panel1, Panel2, Panel3, Panel4, Panel5})
        connect(panel, &TVariablePanel::Chosen, this, [this, panel] { AppendVariable(*panel); });
}

void TDlgPageSetup::FormCreate() {
    TabbedNotebook1->setCurrentIndex(0);
    // This load comes first because it also fills the bound layout, paper and template controls;
    // run later, it would overwrite the build's values set below. The line-number edit keeps what
    // it gets here.
    LoadFormOverBuildDefaults(*this, SettingsFile());
    // The margins, the layout and the templates open at what a build of this file prints:
    // an absent key shows the build's default, so OK without an edit changes no listing.
    TPrintSettings built;
    LoadSettings(built, TIniFile(SettingsFile()));
    // Hundredths become inches, so 110 shows as 1.1. The float is not exact, but Margins() rounds
    // to the nearest hundredth and gets 110 back, so opening and saving does not shift the margin.
    const std::pair<TDecimalSpinEdit*, int> margins[] = {{DSELeft, built.MarginLeft},
                                                         {DSERight, built.MarginRight},
                                                         {DSETop, built.MarginTop},
                                                         {DSEBottom, built.MarginBottom}};
    for (const auto& [edit, hundredths] : margins)
        edit->SetValue(static_cast<float>(hundredths) / 100.0f);
    txtPageHeader->setText(built.Header);
    txtPageFooter->setText(built.Footer);
    rbTwoPage->SetChecked(built.TwoPage);
    if (!rbTwoPage->Checked()) rbOnePage->SetChecked(true);
    // The paper a build prints on, whatever the letter case the file wrote it in.
    const TPaper paper = PaperNamed(built.Paper).value_or(TPaper::Letter);
    cmbPaper->SetText(PaperName(paper));
    // The call is needed here because no handler is connected during construction, so none of the
    // changes above has drawn the miniature.
    DrawPreview();
}

TPaper TDlgPageSetup::Paper() const {
    // Goes by the text and not the index, so the order of kPapers does not matter. A text that
    // names no paper counts as Letter.
    return PaperNamed(cmbPaper->Text()).value_or(TPaper::Letter);
}

TMarginsHundredths TDlgPageSetup::Margins() const {
    // The order is that of the struct's fields: left, top, right, bottom. All four are ints, so
    // two swapped by mistake would still compile. An edit at 0.75 gives 75.
    return {InchesToHundredths(DSELeft->Value()), InchesToHundredths(DSETop->Value()),
            InchesToHundredths(DSERight->Value()), InchesToHundredths(DSEBottom->Value())};
}

void TDlgPageSetup::DrawPreview() {
    const bool portrait = rbOnePage->Checked();
    // On the first call the pointer is null and the delete does nothing. Later the old label takes
    // itself off the group box as it goes, so its parent does not delete it again.
    delete preview_;
    preview_ = new QLabel(GroupBox1);
    const QRect place = MiniaturePlace(portrait, Paper());
    preview_->setGeometry(place);

    QImage image(place.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the target, and then the canvas, before the image is copied and made into
        // a pixmap, so nothing that draws on the image is left at that point.
        TVirtCanvas canvas;
        RecordMiniature(canvas, portrait, Margins(), TFont(), TPen(), TBrush(), Paper());
        TPainterTarget target(image);
        canvas.DrawToCanvas(target, true, 0, 0, false, 0, 0, nullptr);
    }
    previewImage_ = image;
    preview_->setPixmap(QPixmap::fromImage(image));
    // A child made while its parent is already on screen stays hidden until it is shown, as
    // happens with a redraw in the open dialog.
    preview_->show();
}

void TDlgPageSetup::Image1Click() {
    rbOnePage->SetChecked(true);
}

void TDlgPageSetup::Image3Click() {
    rbTwoPage->SetChecked(true);
}

void TDlgPageSetup::AppendVariable(const TVariablePanel& panel) {
    // A chosen panel goes through the template's own DragDrop, so a choice is handled as a drop
    // is.
    lastTemplate_->DragDrop(&panel);
}

void TDlgPageSetup::SaveSettings(TIniTransaction& writes) {
    // The bound controls go through SaveFormINI, and the margins join the same transaction by
    // hand. This method does not end the transaction; that is left to the caller.
    SaveFormINI(*this, writes);
    const TMarginsHundredths margins = Margins();
    writes.WriteInteger(kMargins, QStringLiteral("LEFT"), margins.Left);
    writes.WriteInteger(kMargins, QStringLiteral("TOP"), margins.Top);
    writes.WriteInteger(kMargins, QStringLiteral("RIGHT"), margins.Right);
    writes.WriteInteger(kMargins, QStringLiteral("BOTTOM"), margins.Bottom);
}

} // namespace vellix
