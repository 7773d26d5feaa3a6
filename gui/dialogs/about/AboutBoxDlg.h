#pragma once
// The about box as the main window holds it: the product's name, version and notices, and
// Execute, which builds a new box, fills it with those texts and a fresh report on the
// machine, shows it modally and frees it when it closes. Nothing is kept between runs. The
// texts hold at most 255 characters each; a longer one is cut when stored. The component
// owns its texts and the reader of the machine report; the box it shows is owned by Execute
// for the time the box is open.

#include "gui/dialogs/about/SystemReport.h"

#include <functional>
#include <QObject>
#include <QString>

namespace vellix {

class TAboutBox;

class TAboutBoxDlg : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxTextLength = 255;

    // The owner, when it is a widget, is the window the box is shown over.
    explicit TAboutBoxDlg(QObject* owner = nullptr);

    const QString& ProductName() const { return productName_; }
    void SetProductName(const QString& text);
    const QString& Version() const { return version_; }
    void SetVersion(const QString& text);
    const QString& Copyright() const { return copyright_; }
    void SetCopyright(const QString& text);
    const QString& Comments() const { return comments_; }
    void SetComments(const QString& text);

    // Where the machine report comes from; tests give their own.
    void SetSystemReader(std::function<TSystemReport()> reader);

    // Builds, fills and shows the about box modally, then frees it.
    void Execute();
    // Fills a box with the texts, the window caption, the report and the program icon.
    void Fill(TAboutBox& box) const;

private:
    QString productName_;
    QString version_;
    QString copyright_;
    QString comments_;
    std::function<TSystemReport()> readSystem_;
};

} // namespace vellix
