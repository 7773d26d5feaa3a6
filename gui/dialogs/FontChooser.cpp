/*
 * Builds the font dialog in code and converts between a TFont and its controls. SetChosenFont
 * spreads a font over the controls, ChosenFont gathers one back from them, and a change in a
 * control redraws the sample through ShowSample. Two flags steer this: showing_ marks changes made
 * by the program, and faceChosen_ tells whether the face comes from the box or from the name
 * originally given.
 */
#include "gui/dialogs/FontChooser.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vellix {

namespace {

QIcon ColorIcon(TColor color) {
    QPixmap swatch(16, 12);
    swatch.fill(ToQColor(color));
    return QIcon(swatch);
}

} // namespace

// The low byte is red, so 0x000080 is Maroon and 0x800000 is Navy. The list is built once, on the
// first call.
const std::vector<std::pair<TColor, QString>>& TFontChooser::Colors() {
    static const std::vector<std::pair<TColor, QString>> colors = {
        {0x000000, QStringLiteral("Black")},  {0x000080, QStringLiteral("Maroon")},
        {0x008000, QStringLiteral("Green")},  {0x008080, QStringLiteral("Olive")},
        {0x800000, QStringLiteral("Navy")},   {0x800080, QStringLiteral("Purple")},
        {0x808000, QStringLiteral("Teal")},   {0x808080, QStringLiteral("Gray")},
        {0xC0C0C0, QStringLiteral("Silver")}, {0x0000FF, QStringLiteral("Red")},
        {0x00FF00, QStringLiteral("Lime")},   {0x00FFFF, QStringLiteral("Yellow")},
        {0xFF0000, QStringLiteral("Blue")},   {0xFF00FF, QStringLiteral("Fuchsia")},
        {0xFFFF00, QStringLiteral("Aqua")},   {0xFFFFFF, QStringLiteral("White")},
    };
    return colors;
}

TFontChooser::TFontChooser(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Font"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    cbFace = new QFontComboBox(this);
    cbFace->setFontFilters(QFontComboBox::ScalableFonts);
    cbFace->setEditable(false);
    seSize = new QSpinBox(this);
    seSize->setRange(kMinSize, kMaxSize);
    seSize->setSuffix(QStringLiteral(" pt"));
    chkBold = new QCheckBox(QStringLiteral("&Bold"), this);
    chkItalic = new QCheckBox(QStringLiteral("&Italic"), this);
    chkUnderline = new QCheckBox(QStringLiteral("&Underline"), this);
    chkStrikeout = new QCheckBox(QStringLiteral("Stri&keout"), this);
    cbColor = new QComboBox(this);
    // The colour travels as item data of type TColor; SetChosenColor searches by that data and
    // ChosenColor reads it back, so the type must be the same in all three places.
    for (const auto& [color, name] : Colors())
        cbColor->addItem(ColorIcon(color), name, QVariant::fromValue(color));

    auto* form = new QFormLayout;
    auto* faceLabel = new QLabel(QStringLiteral("&Font:"), this);
    // The buddy makes the label's shortcut letter move the focus to the control beside it.
    faceLabel->setBuddy(cbFace);
    form->addRow(faceLabel, cbFace);
    auto* sizeLabel = new QLabel(QStringLiteral("&Size:"), this);
    sizeLabel->setBuddy(seSize);
    form->addRow(sizeLabel, seSize);

    auto* style = new QGroupBox(QStringLiteral("Style"), this);
    auto* styleLayout = new QVBoxLayout(style);
    styleLayout->addWidget(chkBold);
    styleLayout->addWidget(chkItalic);
    auto* effects = new QGroupBox(QStringLiteral("Effects"), this);
    auto* effectsLayout = new QGridLayout(effects);
    effectsLayout->addWidget(chkUnderline, 0, 0, 1, 2);
    effectsLayout->addWidget(chkStrikeout, 1, 0, 1, 2);
    auto* colorLabel = new QLabel(QStringLiteral("&Color:"), effects);
    colorLabel->setBuddy(cbColor);
    effectsLayout->addWidget(colorLabel, 2, 0);
    effectsLayout->addWidget(cbColor, 2, 1);
    auto* groups = new QHBoxLayout;
    groups->addWidget(style);
    groups->addWidget(effects, 1);

    auto* sample = new QGroupBox(QStringLiteral("Sample"), this);
    lblSample = new QLabel(QStringLiteral("AaBbYyZz"), sample);
    lblSample->setAlignment(Qt::AlignCenter);
    lblSample->setMinimumHeight(48);
    auto* sampleLayout = new QVBoxLayout(sample);
    sampleLayout->addWidget(lblSample);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(groups);
    layout->addWidget(sample);
    layout->addWidget(buttons);

    // Connected after the controls are filled: adding the first colour already changes the box's
    // index, and ShowSample would then use a sample label that does not exist yet.
    connect(cbFace, &QFontComboBox::currentFontChanged, this, [this] {
        // A face change counts as the user's choice unless SetChosenFont is the one making it.
        if (!showing_) faceChosen_ = true;
        ShowSample();
    });
    connect(seSize, &QSpinBox::valueChanged, this, &TFontChooser::ShowSample);
    for (QCheckBox* box : {chkBold, chkItalic, chkUnderline, chkStrikeout})
        connect(box, &QCheckBox::toggled, this, &TFontChooser::ShowSample);
    connect(cbColor, &QComboBox::currentIndexChanged, this, &TFontChooser::ShowSample);
    // Gives the controls and the kept face a defined start, so ChosenFont works before a caller
    // has set a font.
    SetChosenFont(TFont());
}

void TFontChooser::SetChosenFont(const TFont& font) {
    // While this is set, the signals fired by the setters below neither mark the face as chosen
    // nor redraw the sample from a half-filled dialog.
    showing_ = true;
    givenFace_ = font.Name;
    faceChosen_ = false;
    // The box may settle on another family when the system lacks this one; givenFace_ still holds
    // the name as written.
    cbFace->setCurrentFont(QFont(font.Name));
    // A font of 20 points shows as 14, and ChosenFont then returns 14 too: the size, unlike the
    // face, is not remembered as given.
    seSize->setValue(std::clamp(font.Size(), kMinSize, kMaxSize));
    chkBold->setChecked(font.Style.Bold);
    chkItalic->setChecked(font.Style.Italic);
    chkUnderline->setChecked(font.Style.Underline);
    chkStrikeout->setChecked(font.Style.StrikeOut);
    SetChosenColor(font.Color);
    showing_ = false;
    // Draws once for all the changes above, and must come after showing_ is cleared or it would
    // return at once.
    ShowSample();
}

TFont TFontChooser::ChosenFont() const {
    // The box's family is used after a real choice; otherwise the given name goes back unchanged,
    // even if the box displays a substitute.
    TFont font(faceChosen_ ? cbFace->currentFont().family() : givenFace_, seSize->value());
    font.Style.Bold = chkBold->isChecked();
    font.Style.Italic = chkItalic->isChecked();
    font.Style.Underline = chkUnderline->isChecked();
    font.Style.StrikeOut = chkStrikeout->isChecked();
    font.Color = ChosenColor();
    return font;
}

TColor TFontChooser::ChosenColor() const {
    return cbColor->currentData().value<TColor>();
}

// Called outside SetChosenFont, this redraws the sample through the box's index signal.
void TFontChooser::SetChosenColor(TColor color) {
    int index = cbColor->findData(QVariant::fromValue(color));
    if (index < 0) {
        const int custom = cbColor->findText(QStringLiteral("Custom"));
        // The list holds at most one "Custom" entry, so the one left by an earlier colour goes
        // before the new one is added. With the 16 named colours at 0 to 15, the new entry gets
        // index 16.
        if (custom >= 0) cbColor->removeItem(custom);
        cbColor->addItem(ColorIcon(color), QStringLiteral("Custom"), QVariant::fromValue(color));
        index = cbColor->count() - 1;
    }
    cbColor->setCurrentIndex(index);
}

void TFontChooser::ShowSample() {
    if (showing_) return;
    const TFont font = ChosenFont();
    lblSample->setFont(font.ToQFont());
    // The label's font carries no colour, so the colour is set through the palette.
    QPalette colours = lblSample->palette();
    colours.setColor(QPalette::WindowText, ToQColor(font.Color));
    lblSample->setPalette(colours);
}

} // namespace vellix
