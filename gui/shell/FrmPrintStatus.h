#pragma once
// The "Print Status" window: shown while a job prints, with the job's progress (PrintGauge,
// in percent), the progress through the page being printed (PageGauge), the page's name and
// an abort button. It is the print routine's status; the routine reads the abort request
// after every page. The window is made once by the main window and hidden until a job
// shows it; it is a window of its own, so that it stays usable while the window that
// started printing is disabled.

#include "render/PrintPages.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vellix {

class TcGauge;

class TfrmPrintStatus : public QDialog, public TPrintStatus {
    Q_OBJECT

public:
    explicit TfrmPrintStatus(QWidget* parent = nullptr);

    TcGauge* PrintGauge = nullptr;
    TcGauge* PageGauge_ = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblPageName = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // The print routine's status.
    void Show() override;
    void SetPrintProgress(int percent) override;
    TProgressGauge* PageGauge() override;
    void SetPageName(const QString& name) override;
    void Close() override;

    void FormActivate();
    void BitBtn1Click();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape would only hide the window; the job goes on, so it is not a way out.
    void reject() override {}
};

} // namespace vellix
