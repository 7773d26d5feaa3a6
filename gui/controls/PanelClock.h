#pragma once
// The status-line panel that shows either the time with the keyboard lock states or the
// free system resources, and switches between the two when clicked. A timer looks at the
// clock, the locks or the resources five times a second while the panel is shown and
// repaints only when what it shows has changed. Sizes are widget pixels. The panel owns its
// timer and its alert font; the readers it asks are plain functions it keeps copies of.

#include "gui/controls/PanelClockCells.h"
#include "gui/controls/SystemResources.h"

#include <functional>
#include <optional>
#include <QColor>
#include <QFont>
#include <QTimer>
#include <QWidget>

namespace vellix {

class TPanelClock : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTickMilliseconds = 200;

    explicit TPanelClock(QWidget* parent = nullptr);

    TPanelMode PanelMode() const { return mode_; }
    // Forgets what was last shown; a new mode is read at once and swaps the hint with Hint2.
    void SetPanelMode(TPanelMode mode);

    // Width of the time cell, and the least width of the panel.
    int ClockWidth() const { return clockWidth_; }
    void SetClockWidth(int pixels);
    int Space() const { return space_; }
    void SetSpace(int pixels);
    TPanelBevel Bevel() const { return bevel_; }
    void SetBevel(TPanelBevel bevel);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int pixels);

    // A resource figure below the level (0 to 100) is drawn in the alert font.
    int AlertLevel() const { return alertLevel_; }
    void SetAlertLevel(int percent);
    const QFont& AlertFont() const { return alertFont_; }
    const QColor& AlertColor() const { return alertColor_; }
    // Sets AlertMatchFont to false: the alert font no longer follows the panel's.
    void SetAlertFont(const QFont& font, const QColor& color);
    // True: the alert font is the panel's font in red, from now on.
    bool AlertMatchFont() const { return alertMatchFont_; }
    void SetAlertMatchFont(bool match);

    bool AllowClick() const { return allowClick_; }
    void SetAllowClick(bool allow);
    // The hint of the other mode; it changes places with the tooltip at each switch.
    QString Hint() const { return toolTip(); }
    void SetHint(const QString& hint);
    const QString& Hint2() const { return hint2_; }
    void SetHint2(const QString& hint);

    // Where the panel's figures come from; tests give their own.
    void SetTimeReader(std::function<QString()> reader);
    void SetLockReader(std::function<int()> reader);
    void SetResourceReader(std::function<TFreeResources()> reader);

    // One look at the clock or the resources, as the timer makes it.
    void TimerTick();
    // A click on the panel: the other mode when clicks are allowed, then the Clicked signal.
    void Click();

    // What the panel shows at its present size and state.
    std::vector<TClockCell> Cells() const;
    bool IsTicking() const { return timer_.isActive(); }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void DrawCell(QPainter& painter, const TClockCell& cell) const;
    void FollowPanelFont();

    TPanelMode mode_ = TPanelMode::pmClock;
    int clockWidth_ = 96;
    int space_ = 1;
    TPanelBevel bevel_ = TPanelBevel::bvLowered;
    int bevelWidth_ = 1;
    int alertLevel_ = 20;
    QFont alertFont_;
    QColor alertColor_ = Qt::red;
    bool alertMatchFont_ = true;
    bool allowClick_ = true;
    QString hint2_ = QStringLiteral("Click to see clock");

    std::function<QString()> readTime_;
    std::function<int()> readLocks_;
    std::function<TFreeResources()> readResources_;

    QString shownTime_;
    int locks_ = 0;
    std::optional<TFreeResources> figures_;
    QTimer timer_;
};

} // namespace vellix
