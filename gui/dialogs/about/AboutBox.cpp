#include "gui/dialogs/about/AboutBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace vellix {

namespace {

const QColor kNavy(0x00, 0x00, 0x80);

// The text colour of the box: the system's menu colour, which the old desktops kept light
// against the navy; a dark theme's menu colour would vanish there, so a light grey stands in.
QColor TextColour() {
    // The palette is asked for by class name, so a style that colours menus apart from windows is
    // followed. Lightness runs from 0 to 255: a menu of (240, 240, 240) has lightness 240 and is
    // used, one of (45, 45, 45) has 45 and gives way to the grey.
    const QColor menu = QApplication::palette("QMenu").color(QPalette::Window);
    return menu.lightness() >= 128 ? menu : QColor(0xc0, 0xc0, 0xc0);
}

// The size is in pixels, not points, so the text keeps its proportion to the fixed label
// rectangles whatever the screen's font scaling.
QFont BoxFont(bool bold, int pixels = 11) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A navy panel framed by a lowered outer and a raised inner bevel, one pixel each.
class TBevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor shadow = palette().color(QPalette::Dark);
        const QColor light = palette().color(QPalette::Light);
        p.fillRect(rect(), kNavy);
        // QRect's right() and bottom() are inclusive (a width of 281 from 0 gives right() 280), so
        // the strips stay inside the rectangle. The bottom and right strips are drawn last and
        // therefore own the top-right and bottom-left corner pixels.
        const auto bevel = [&](QRect r, const QColor& topLeft, const QColor& bottomRight) {
            p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
            p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
            p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
            p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
        };
        // Dark above and light below reads as sunken; the second call swaps the colours one pixel
        // further in, so it reads as raised. For a panel of 281 x 93 the inner frame is 279 x 91.
        bevel(rect(), shadow, light);
        bevel(rect().adjusted(1, 1, -1, -1), light, shadow);
    }
};

// A label in the box's colours; a value label is named after its field and shows that name
// until it is filled.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& where, const QFont& font,
                  const QString& name = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name.isEmpty() ? text : name);
    label->setGeometry(where);
    label->setFont(font);
    // The palette is copied, changed in one role and set back, so the other roles keep what the
    // label inherited.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, TextColour());
    label->setPalette(palette);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setFixedSize(kWidth, kHeight);

    DragBlotter1 = new TDragBlotter(this);
    DragBlotter1->setObjectName(QStringLiteral("DragBlotter1"));
    DragBlotter1->setGeometry(0, 0, kWidth, kHeight);
    DragBlotter1->SetMoveWho(TWhoToMove::mwParent);
    DragBlotter1->SetColor(kBlotterNavy);
    DragBlotter1->SetBorderWidth(8);

    Panel1 = new TBevelPanel(DragBlotter1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 93);
    // Clicks on the panel drag the window as clicks on the background do.
    Panel1->setAttribute(Qt::WA_TransparentForMouseEvents);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 32, 32);
    ProgramIcon->setScaledContents(true);

    const QFont plain = BoxFont(false);
    const QFont bold = BoxFont(true);
    ProductName =
        MakeLabel(Panel1, QStringLiteral("ProductName"), QRect(56, 8, 217, 18), BoxFont(true, 14));
    Version = MakeLabel(Panel1, QStringLiteral("Version"), QRect(56, 28, 217, 14), plain);
    CopyRight = MakeLabel(Panel1, QStringLiteral("CopyRight"), QRect(8, 52, 265, 16), plain);
    Comments = MakeLabel(Panel1, QStringLiteral("Comments"), QRect(8, 72, 265, 18), plain);
    Comments->setWordWrap(true);

    UserName = AddRow(112, QStringLiteral("User:"), QStringLiteral("UserName"));
    CompanyName = AddRow(128, QStringLiteral("Company:"), QStringLiteral("CompanyName"));
    // The rows of the old system's versions, labelled for what this machine has in their
    // place.
    WinVersion = AddRow(152, QStringLiteral("System:"), QStringLiteral("WinVersion"));
    DosVersion = AddRow(168, QStringLiteral("C Library:"), QStringLiteral("DosVersion"));
    CoProcessor = AddRow(184, QStringLiteral("Coprocessor:"), QStringLiteral("CoProcessor"));
    CPU = AddRow(200, QStringLiteral("CPU:"), QStringLiteral("CPU"));
    Kernel = AddRow(216, QStringLiteral("Kernel:"), QStringLiteral("Kernel"));
    FreeMemory = AddRow(240, QStringLiteral("Free Memory:"), QStringLiteral("FreeMemory"));
    FreeResources = AddRow(256, QStringLiteral("Free Resources:"), QStringLiteral("FreeResources"));
    FreeDisk = AddRow(272, QStringLiteral("Free Disk Space:"), QStringLiteral("FreeDisk"));

    SpeedButton1 = new QToolButton(DragBlotter1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(264, 320, 33, 33);
    SpeedButton1->setIcon(QIcon(QStringLiteral(":/pictures/GLYPH_OK.png")));
    SpeedButton1->setIconSize(QSize(24, 24));
    SpeedButton1->setToolTip(QStringLiteral("Close"));
    SpeedButton1->setAccessibleName(QStringLiteral("Close"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TAboutBox::SpeedButton1Click);

    // Centred on the screen the box opens on.
    if (const QScreen* where = parent ? parent->screen() : screen())
        move(where->availableGeometry().center() - rect().center());

    // Every key passes the window first, whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

QLabel* TAboutBox::AddRow(int y, const QString& caption, const QString& valueName) {
    QLabel* captionLabel = MakeLabel(DragBlotter1, caption, QRect(12, y, 114, 14), BoxFont(true),
                                     QStringLiteral("caption ") + valueName);
    QLabel* value =
        MakeLabel(DragBlotter1, valueName, QRect(128, y, kWidth - 8 - 128, 14), BoxFont(false));
    // A screen reader hears which figure a value is: the caption labels it (and the value can
    // take no focus, so the caption has no mnemonic).
    captionLabel->setBuddy(value);
    value->setAccessibleDescription(caption.chopped(caption.endsWith(u':') ? 1 : 0));
    return value;
}

void TAboutBox::ShowValue(QLabel* label, const QString& text) {
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
    // Read whole, even where it is shown cut.
    label->setAccessibleName(shown == text ? QString() : text);
}

void TAboutBox::SpeedButton1Click() {
    // Closing a dialog ends its exec() loop but does not delete it, as WA_DeleteOnClose is not
    // set; the creator still has to free it.
    close();
}

// The type is tested first because the cast is valid for key events alone. Modifiers are not
// looked at, so Shift+Escape closes too.
bool TAboutBox::IsCloseKey(const QEvent* event) const {
    return event->type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (IsCloseKey(event)) {
        close();
        // Returning true stops the key here, so the focused control does not act on it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The filter is installed on the children and not on the dialog, so a key delivered to the dialog
// itself is caught here.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (IsCloseKey(event)) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vellix
