// How the option dialogs look on every page: every label, caption and field gets the room
// it asks for and no two controls overlap. With VELLIX_DIALOG_PICTURES set to a folder, each
// page is also saved there as a PNG to be looked at.

#include "DialogTestSupport.h"
#include "gui/controls/ini/SettingsFileFixture.h"
#include "gui/dialogs/FontChooser.h"
#include "gui/dialogs/FontSetupDialog.h"
#include "gui/dialogs/PageSetupDialog.h"
#include "gui/dialogs/PrintOptionsDialog.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

using namespace vellix;
using test::SettingsFile;

namespace {

struct DialogKind {
    const char* name;
    std::function<std::unique_ptr<TOptionDialog>(const QString& file)> make;
};

const DialogKind kDialogs[] = {
    {"options", [](const QString& file) { return std::make_unique<TdlgPrintOptions>(file); }},
    {"pagesetup", [](const QString& file) { return std::make_unique<TDlgPageSetup>(file); }},
    {"fonts", [](const QString& file) { return std::make_unique<TdlgFontSetup>(file); }},
};

// The controls a user reads or works: their size is what the layout gave them.
bool IsControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QGroupBox*>(w);
}

// The visible controls laid out side by side on one parent (a page, a group, the dialog);
// the parts inside a spin box or a line edit are theirs, not the dialog's.
std::vector<QWidget*> PlacedChildren(QWidget& parent) {
    std::vector<QWidget*> children;
    for (QWidget* w : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->isWindow() && IsControl(w)) children.push_back(w);
    return children;
}

void ExpectRoomAndNoOverlap(QWidget& dialog, const std::string& where) {
    if (auto* notebook = dialog.findChild<QTabWidget*>()) {
        const QTabBar* tabs = notebook->tabBar();
        for (int i = 0; i < tabs->count(); ++i)
            EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i)))
                << where << ": the tab \"" << tabs->tabText(i).toStdString() << "\" is cut";
    }
    // The dialog, its pages and its groups; what controls hold inside them is their own.
    std::vector<QWidget*> parents{&dialog};
    if (auto* notebook = dialog.findChild<QTabWidget*>())
        parents.push_back(notebook->currentWidget());
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (group->isVisible()) parents.push_back(group);
    for (QWidget* parent : parents) {
        const auto children = PlacedChildren(*parent);
        for (QWidget* w : children) {
            const QSize wanted = w->minimumSizeHint();
            EXPECT_GE(w->width(), wanted.width()) << where << ": " << w->metaObject()->className()
                                                  << " " << w->objectName().toStdString();
            EXPECT_GE(w->height(), wanted.height())
                << where << ": " << w->metaObject()->className();
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
                EXPECT_GE(w->width(), label->sizeHint().width())
                    << where << ": \"" << label->text().toStdString() << "\" is cut";
            }
            EXPECT_TRUE(parent->rect().contains(w->geometry()))
                << where << ": " << w->metaObject()->className() << " sticks out";
        }
        for (std::size_t i = 0; i < children.size(); ++i)
            for (std::size_t j = i + 1; j < children.size(); ++j)
                EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                    << where << ": " << children[i]->metaObject()->className() << " and "
                    << children[j]->metaObject()->className() << " overlap";
    }
}

} // namespace

// A file that fills every control with more than its design holds: the longest texts the
// fields take, every box on, one page per sheet with wide margins.
const QByteArray kFullFile =
    "[BRACKETS]\nBracketAll=1\nNestedIndent=5\nINITINDENT=8\nCOLOR=255\n"
    "[GENERAL]\nShadeBoxEmulation=1\nShadeBoxHeight=5\nFileSep=2\nTabsToSpaces=9\n"
    "COMMENT DELIMITER=#\nNextLineInd=>>>>>\nNLIPicture0=1\nCodePage=950\nFormDesigner=2\n"
    "[PROJECT INFO]\nProject Name=General Ledger and Accounts Receivable\n"
    "Watermark=CONFIDENTIAL - DO NOT DISTRIBUTE\n"
    "[REPORTS]\nTitlePage=1\nTOC=1\nFunctionIndex=1\nIndexFileNames=1\nIndexCallers=1\n"
    "[PAGELAYOUT]\nTwoPage=0\nPaper=A4\nHeader=%f - %s - %d - %p\nFooter=Page %p of %n\n"
    "linenumbersevery=100\n"
    "[MARGINS]\nTOP=100\nBOTTOM=100\nLEFT=75\nRIGHT=200\n";

TEST(DialogLayout, EveryPageGivesItsControlsRoomWithoutOverlap) {
    const QString pictures = qEnvironmentVariable("VELLIX_DIALOG_PICTURES");
    for (const auto& [contents, suffix] :
         {std::pair{QByteArray(), ""}, std::pair{kFullFile, "-full"}})
        for (const DialogKind& kind : kDialogs) {
            SettingsFile file(contents);
            const auto dialog = kind.make(file.Path());
            test::ShowActive(*dialog);
            auto* notebook = dialog->findChild<QTabWidget*>();
            const int pages = notebook ? notebook->count() : 1;
            for (int page = 0; page < pages; ++page) {
                if (notebook) notebook->setCurrentIndex(page);
                QApplication::processEvents();
                const std::string where =
                    std::string(kind.name) + suffix + " page " + std::to_string(page);
                ExpectRoomAndNoOverlap(*dialog, where);
                if (!pictures.isEmpty()) {
                    QDir().mkpath(pictures);
                    dialog->grab().save(QDir(pictures).filePath(
                        QStringLiteral("%1%2-%3.png").arg(kind.name, suffix).arg(page)));
                }
            }
        }
}

TEST(DialogLayout, TheFontDialogGivesItsControlsRoomWithoutOverlap) {
    TFontChooser chooser;
    TFont font(QStringLiteral("arial"), 12);
    font.Style.Underline = true;
    font.Color = 0x123456;
    chooser.SetChosenFont(font);
    test::ShowActive(chooser);
    ExpectRoomAndNoOverlap(chooser, "font dialog");
    if (const QString pictures = qEnvironmentVariable("VELLIX_DIALOG_PICTURES");
        !pictures.isEmpty()) {
        QDir().mkpath(pictures);
        chooser.grab().save(QDir(pictures).filePath(QStringLiteral("fontchooser.png")));
    }
}
