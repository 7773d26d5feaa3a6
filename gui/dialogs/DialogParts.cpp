#include "gui/dialogs/DialogParts.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QValidator>

namespace vellix {

namespace {

// Refuses a change that makes the text longer than the limit and longer than it was before
// the change; the validator sees only the changed text, so it keeps the length of the last.
class TTypingLimit : public QValidator {
public:
    // Starts from the text already in the edit, so one that is over the limit from the beginning
    // can still be shortened.
    TTypingLimit(QLineEdit& edit, int length)
        : QValidator(&edit), length_(length), lastLength_(edit.text().size()) {
        connect(&edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { lastLength_ = text.size(); });
    }

    State validate(QString& input, int&) const override {
        // With a limit of 10 and a last length of 15, a text of 14 passes and one of 16 is
        // Invalid.
        return input.size() <= length_ || input.size() <= lastLength_ ? Acceptable : Invalid;
    }

private:
    qsizetype length_;
    qsizetype lastLength_;
};

} // namespace

TClickImage::TClickImage(QSize size, QWidget* parent) : QLabel(parent) {
    setFixedSize(size);
}

void TClickImage::SetPicture(const QImage& picture) {
    // Kept unscaled, so Picture() returns the image as it was given.
    picture_ = picture;
    QImage shown = picture.isNull() ? QImage() : picture.scaled(size(), Qt::IgnoreAspectRatio);
    setPixmap(QPixmap::fromImage(shown));
}

void TClickImage::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit OnClick();
}

TColorSwatch::TColorSwatch(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    SetColor(kBlack);
}

void TColorSwatch::SetColor(TColor color) {
    color_ = color & 0x00FFFFFF;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(color_));
    setPalette(colours);
    // The colour in words a screen reader can say, as red, green and blue.
    const QColor shown = ToQColor(color_);
    setAccessibleDescription(QStringLiteral("red %1, green %2, blue %3")
                                 .arg(shown.red())
                                 .arg(shown.green())
                                 .arg(shown.blue()));
}

void LimitTyping(QLineEdit& edit, int length) {
    edit.setValidator(new TTypingLimit(edit, length));
}

void ChainTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        // For A, B, C this links A to B, then B to C; the first widget has no predecessor to link.
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QLabel* BoldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace vellix
