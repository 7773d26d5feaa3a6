#pragma once
// The about box: a borderless window of 313 x 369 pixels whose whole surface is a navy drag
// panel, with the product's name, version and notices in a bevelled panel at the top, a
// report on the machine below, and a picture button that closes it. Escape closes it from
// anywhere in it: the window sees every key before its controls do. Positions and sizes are
// widget pixels. The window owns its controls; TAboutBoxDlg fills them (each value label
// starts with its own name as its caption, which stays when a figure cannot be had).

#include "gui/controls/DragBlotter.h"

#include <QDialog>
#include <QLabel>
#include <QToolButton>

namespace vellix {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 313;
    static constexpr int kHeight = 369;

    explicit TAboutBox(QWidget* parent = nullptr);

    TDragBlotter* DragBlotter1 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* CopyRight = nullptr;
    QLabel* Comments = nullptr;

    QLabel* UserName = nullptr;
    QLabel* CompanyName = nullptr;
    QLabel* WinVersion = nullptr;
    QLabel* DosVersion = nullptr;
    QLabel* CoProcessor = nullptr;
    QLabel* CPU = nullptr;
    QLabel* Kernel = nullptr;
    QLabel* FreeMemory = nullptr;
    QLabel* FreeResources = nullptr;
    QLabel* FreeDisk = nullptr;

    QToolButton* SpeedButton1 = nullptr;

    // Shows a figure in its value label, cut with an ellipsis (the whole text in its hint)
    // when it is wider than the label.
    static void ShowValue(QLabel* label, const QString& text);

    void SpeedButton1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* AddRow(int y, const QString& caption, const QString& valueName);
    bool IsCloseKey(const QEvent* event) const;
};

} // namespace vellix
