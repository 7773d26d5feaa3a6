#pragma once
// Small pieces the option dialogs are built from: a picture that can be clicked, a colour
// swatch, a limit on what the user may type into an edit, and a tab order given as a list.
// Each piece is a Qt widget (or helper) owned by its parent like any other.

#include "platform/drawing/Graphics.h"

#include <initializer_list>
#include <QFrame>
#include <QImage>
#include <QLabel>

class QLineEdit;

namespace vellix {

// A picture of a fixed size that runs OnClick when the left mouse button is pressed on it.
// The picture given is drawn stretched over the whole of it.
class TClickImage : public QLabel {
    Q_OBJECT

public:
    TClickImage(QSize size, QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

signals:
    void OnClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

// A framed rectangle filled with one colour (0x00BBGGRR).
class TColorSwatch : public QFrame {
    Q_OBJECT

public:
    explicit TColorSwatch(QWidget* parent = nullptr);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

private:
    TColor color_ = kBlack;
};

// Lets the user type at most `length` characters into the edit, as the edit's capacity in
// the dialog's design; unlike QLineEdit's own limit it does not cut a longer text that the
// program puts there (a value read from the settings file, a dropped variable), and the user
// may still shorten such a text. The limit is kept by the edit.
void LimitTyping(QLineEdit& edit, int length);

// Tab moves through the widgets in the order given (widgets on hidden pages are passed over).
void ChainTabOrder(std::initializer_list<QWidget*> widgets);

// A label in bold.
QLabel* BoldLabel(const QString& text, QWidget* parent);

} // namespace vellix
