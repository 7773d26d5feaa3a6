/*
 * Shows one sample edit for each font of a listing and turns a double-click or Space on a sample
 * into a font dialog whose result goes back into that sample. The samples themselves hold the
 * state: SetSampleFonts fills them and records whether the keyword and string fonts differ from
 * the code font, txtFontDblClick changes them, and SaveSettings compares them with the code sample
 * before the form-wide save. Until SetSampleFonts has run, the samples hold their design fonts and
 * both flags are false, so it belongs between construction and showing the dialog.
 */
#include "gui/dialogs/FontSetupDialog.h"

#include "gui/controls/ini/IniForm.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/dialogs/FontChooser.h"
#include "layout/PrintSettings.h"
#include "layout/Template.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace vellix {

namespace {

const QString kFonts = QStringLiteral("FONTS");
constexpr QSize kSampleSize(200, 36);
// Read as 0x00BBGGRR this is blue 128 with no green or red; taken as RRGGBB it would be a dark
// red.
constexpr TColor kNavy = 0x800000;

// Arial at a height in pixels, as the samples are designed.
TFont DesignFont(int pixels, bool bold) {
    TFont font(QStringLiteral("Arial"), 10);
    font.SetHeight(-pixels);
    font.Style.Bold = bold;
    return font;
}

// The sample texts show a template expanded as a page of a listing would show it.
QString Expanded(const QString& templ) {
    return ExpandTemplate(templ, {.FileName = QStringLiteral("FileName"),
                                  .ProcName = QStringLiteral(" Sub Name"),
                                  .PageNumber = 1,
                                  .Date = ShortDateText()});
}

} // namespace

TFontSample::TFontSample(QWidget* parent) : TINIEdit(parent) {
    setReadOnly(true);
    setFixedSize(kSampleSize);
    setToolTip(QStringLiteral("Double-click to change"));
}

void TFontSample::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit DblClick();
        return;
    }
    TINIEdit::mouseDoubleClickEvent(event);
}

void TFontSample::keyPressEvent(QKeyEvent* event) {
    // Only a bare Space counts; with Shift or Ctrl held the key goes on to the base edit. The
    // sample is read-only, so no typed blank is lost.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit DblClick();
        return;
    }
    TINIEdit::keyPressEvent(event);
}

TdlgFontSetup::TdlgFontSetup(const QString& settingsFile, QWidget* parent)
    : TOptionDialog(QStringLiteral("Vellix - Fonts Setup"), settingsFile, kHelpContext, parent) {
    auto* group = new QGroupBox(QStringLiteral("Font Selections"), this);
    // Made in the order the form-wide save reaches them: header, footer, code, declarations,
    // comments. No key of the settings file holds a sample text of the comments, and
    // nothing would read one.
    txtFontHeader = Sample("Header", "Header", DesignFont(13, true), QStringLiteral("Header"));
    txtFooterFont = Sample("Footer", "Footer", DesignFont(11, false), QStringLiteral("Footer"));
    txtCodeFont = Sample("Code", "Code", DesignFont(13, false), QStringLiteral("Code"));
    txtFunctionFont =
        Sample("Functions", "Functions", DesignFont(13, true), QStringLiteral("Functions"));
    txtCommentFont =
        Sample("comment", nullptr, DesignFont(13, false), QStringLiteral("' Comments"));
    txtKeywordFont =
        Sample("keyword", nullptr, DesignFont(13, false), QStringLiteral("If ... Then"));
    txtStringFont = Sample("string", nullptr, DesignFont(13, false), QStringLiteral("\"Strings\""));

    auto* heading = BoldLabel(QStringLiteral("Sample Font"), group);
    QPalette navy = heading->palette();
    navy.setColor(QPalette::WindowText, ToQColor(kNavy));
    heading->setPalette(navy);

    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(12);
    grid->addWidget(heading, 0, 1);
    const std::pair<const char*, TFontSample*> rows[] = {
        {"&Code", txtCodeFont},        {"Function\n&Declaration", txtFunctionFont},
        {"H&eader", txtFontHeader},    {"&Footer", txtFooterFont},
        {"Co&mments", txtCommentFont}, {"&Keywords", txtKeywordFont},
        {"&Strings", txtStringFont},
    };
    int row = 1;
    for (const auto& [text, sample] : rows) {
        sample->setParent(group);
        auto* label = BoldLabel(QString::fromLatin1(text), group);
        // The buddy is what makes the label's underlined letter work: Alt+C moves the focus to the
        // code sample, where Space opens the font dialog.
        label->setBuddy(sample);
        grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(sample, row, 1);
        // DblClick carries no argument, so each connection holds its own copy of the sample
        // pointer; the loop's binding is gone by the time the signal arrives.
        connect(sample, &TFontSample::DblClick, this, [this, s = sample] { txtFontDblClick(s); });
        ++row;
    }
    grid->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(ButtonRow());
    ChainTabOrder({txtCodeFont, txtFunctionFont, txtFontHeader, txtFooterFont, txtCommentFont,
                   txtKeywordFont, txtStringFont, cmdOK, cmdCancel, cmdHelp});
    resize(sizeHint().expandedTo(QSize(320, 293)));
    FormCreate();
    cmdOK->setFocus();
}

// A null textKey leaves the INI section and keyword unset, so such a sample is bound to a font
// section only. The sample starts as a child of the dialog and is moved into the group box when
// the constructor lays out the rows.
TFontSample* TdlgFontSetup::Sample(const char* fontSection, const char* textKey, const TFont& font,
                                   const QString& text) {
    auto* sample = new TFontSample(this);
    if (textKey) {
        sample->SetINISection(kFonts);
        sample->SetINIKeyword(QString::fromLatin1(textKey));
    }
    sample->SetSaveFontInfo(true);
    sample->SetFontSectionName(QString::fromLatin1(fontSection));
    sample->SetEditFont(font);
    sample->setText(text);
    return sample;
}

// Replaces the placeholder texts the header and footer samples were made with, so it can run only
// after both exist.
void TdlgFontSetup::FormCreate() {
    txtFooterFont->setText(Expanded(QStringLiteral("Page %p")));
    txtFontHeader->setText(Expanded(QStringLiteral("%s - %d")));
}

void TdlgFontSetup::SetSampleFonts(const TFont& code, const TFont& functions, const TFont& header,
                                   const TFont& footer) {
    // Passing the code font for the comments makes the two equal, which is what lets the comment
    // sample follow a later change of the code font.
    SetSampleFonts(code, functions, header, footer, code);
}

void TdlgFontSetup::SetSampleFonts(const TFont& code, const TFont& functions, const TFont& header,
                                   const TFont& footer, const TFont& comment) {
    txtCodeFont->SetEditFont(code);
    txtFunctionFont->SetEditFont(functions);
    txtFontHeader->SetEditFont(header);
    txtFooterFont->SetEditFont(footer);
    txtCommentFont->SetEditFont(comment);
    // Without fonts of their own, reserved words and strings show in the code font.
    txtKeywordFont->SetEditFont(code);
    txtStringFont->SetEditFont(code);
    keywordsOwn_ = stringsOwn_ = false;
}

void TdlgFontSetup::SetSampleFonts(const TPrintSettings& settings) {
    SetSampleFonts(settings.CodeFont, settings.FunctionsFont, settings.HeaderFont,
                   settings.FooterFont, settings.CommentFont);
    // The call above put the code font into both samples and cleared both flags, so these steps
    // must come after it. With code in Courier New and keywords in Arial, keywordsOwn_ becomes
    // true; with both in Courier New it stays false and the keywords follow the code font.
    txtKeywordFont->SetEditFont(settings.KeywordFont);
    txtStringFont->SetEditFont(settings.StringFont);
    keywordsOwn_ = !(txtKeywordFont->EditFont() == txtCodeFont->EditFont());
    stringsOwn_ = !(txtStringFont->EditFont() == txtCodeFont->EditFont());
}

std::vector<TFontSample*> TdlgFontSetup::Followers() const {
    return {txtCommentFont, txtKeywordFont, txtStringFont};
}

void TdlgFontSetup::txtFontDblClick(TFontSample* sample) {
    TFontChooser chooser(this);
    chooser.SetChosenFont(sample->EditFont());
    // The qualifier is needed: in this class a plain Accepted names the bool member of
    // TOptionDialog, which hides the dialog code of QDialog.
    if (chooser.exec() != QDialog::Accepted) return;
    const TFont chosen = chooser.ChosenFont();
    // Followers are compared with the code sample's old font, so they must be updated before the
    // code sample itself; in the other order none that followed would still match. If code and
    // comments are in Arial and strings in Courier New, choosing Verdana for the code changes the
    // comments too and leaves the strings alone. The test is plain equality, so a follower
    // deliberately set to the code font follows as well.
    if (sample == txtCodeFont)
        for (TFontSample* follower : Followers())
            if (follower->EditFont() == txtCodeFont->EditFont()) follower->SetEditFont(chosen);
    sample->SetEditFont(chosen);
}

void TdlgFontSetup::SaveSettings(TIniTransaction& writes) {
    // A keyword or string font that is still the code font, and was when the dialog opened,
    // was never chosen: its section is left out, so it goes on following the code font.
    const TFont& code = txtCodeFont->EditFont();
    // The flags cover a font that was different at opening and has since been set back to the code
    // font: its section is still written, replacing the earlier choice. Both switches must be set
    // before SaveFormINI goes over the form. The comment sample has no such test and keeps the
    // font saving that Sample turned on.
    txtKeywordFont->SetSaveFontInfo(keywordsOwn_ || !(txtKeywordFont->EditFont() == code));
    txtStringFont->SetSaveFontInfo(stringsOwn_ || !(txtStringFont->EditFont() == code));
    SaveFormINI(*this, writes);
}

} // namespace vellix
