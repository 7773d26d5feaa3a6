#pragma once
// A one-line edit with a pair of arrows at its right edge that holds a single-precision real
// within a range and shows it with a fixed number of decimals and a units text ("0.50 In").
// The page setup dialog keeps its margins, in inches, in four of them.
//
// The control keeps its value as a number of its own instead of parsing the text on every
// read: typing changes only the text, and the value follows when the field is left (or when
// Return or Enter is pressed in it, so that a dialog's default button never reads a value
// from before the typing). After every set of Value the stored value is the range-checked
// one and the text is that value formatted. The change handler is textChanged; by the time
// it runs for a set, Value already returns the new value. OnClick runs when the field itself
// is clicked with the left mouse button. The control owns its arrow pair.

#include <QLineEdit>
#include <QString>

namespace vellix {

class TSpinButton;

class TDecimalSpinEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxUnitsLength = 255;
    static constexpr int kMaxPrecision = 18;
    // The system's border height of the platform whose controls this one's height follows.
    static constexpr int kBorderHeight = 1;

    explicit TDecimalSpinEdit(QWidget* parent = nullptr);

    // When MinValue equals MaxValue the range is not enforced.
    float MinValue() const { return minValue_; }
    void SetMinValue(float value) { minValue_ = value; }
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value) { maxValue_ = value; }
    float Increment() const { return increment_; }
    void SetIncrement(float value) { increment_ = value; }
    // Whether typing, cutting and pasting (and dropping text) are allowed.
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool enabled);
    // Decimals shown, 0 to 18; the text is rewritten for the stored value.
    int Precision() const { return precision_; }
    void SetPrecision(int precision);
    // Shown after the number and a space, up to 255 characters; the text is rewritten.
    const QString& Units() const { return units_; }
    void SetUnits(const QString& units);
    // Select the whole text when the field is entered other than with the mouse.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool on) { autoSelect_ = on; }

    float Value() const { return value_; }
    // Pulls the value into the range, sets the arrows' states and rewrites the text. A value
    // that is not a finite number is ignored.
    void SetValue(float value);

    // One step up or down from the stored value, in single precision; a beep and nothing
    // else in a read-only control. The arrows and the Up and Down keys run these.
    void UpClick();
    void DownClick();

    TSpinButton* Button() const { return button_; }

signals:
    void OnClick();

protected:
    // The refusal of a key or of a step in a read-only control.
    virtual void Beep();

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    float CheckValue(float value);
    void ShowValue();
    // Takes the typed number as the value when it differs from the stored one.
    void ExitField();
    bool CanCutOrPaste() const { return editorEnabled_ && !isReadOnly(); }
    bool IsRefusedEdit(const QKeyEvent& event) const;
    int FrameWidth() const;
    void UpdateMinimumHeight();

    float minValue_ = 0;
    float maxValue_ = 0;
    float increment_ = 1.0f;
    float value_ = 1.0f;
    int precision_ = 1;
    QString units_;
    bool editorEnabled_ = true;
    bool autoSelect_ = true;
    TSpinButton* button_;
};

// The decimal separator of the system's locale; a point is always understood as well.
QChar SystemDecimalSeparator();

} // namespace vellix
