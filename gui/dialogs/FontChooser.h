#pragma once
// The font dialog of the font setup: a face, a size in points limited to 6 to 14 (sizes that
// still read well and fit a listing's columns), bold and italic, and the effects underline,
// strike-out and colour, with a sample of the choice. Faces are the scalable ones, which the
// screen, the PDF writer and the printers all draw alike.
//
// The face a font was given with is kept as written ("arial" stays "arial", though the
// system draws it with a metric twin) unless the user chooses another: a settings file that
// travels between systems keeps its names. Colours are 0x00BBGGRR. The dialog owns its
// controls.

#include "platform/drawing/Graphics.h"

#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QSpinBox;

namespace vellix {

class TFontChooser : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinSize = 6;
    static constexpr int kMaxSize = 14;

    explicit TFontChooser(QWidget* parent = nullptr);

    // Shows the font; a size outside the limits shows at the nearer limit.
    void SetChosenFont(const TFont& font);
    // What the dialog shows now, at 96 pixels per inch.
    TFont ChosenFont() const;

    QFontComboBox* cbFace = nullptr;
    QSpinBox* seSize = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    QCheckBox* chkUnderline = nullptr;
    QCheckBox* chkStrikeout = nullptr;
    QComboBox* cbColor = nullptr;
    QLabel* lblSample = nullptr;

    // The colours offered, with their names; a font of another colour adds it as "Custom".
    static const std::vector<std::pair<TColor, QString>>& Colors();
    TColor ChosenColor() const;
    void SetChosenColor(TColor color);

private:
    void ShowSample();

    QString givenFace_;
    bool faceChosen_ = false;
    bool showing_ = false;
};

} // namespace vellix
