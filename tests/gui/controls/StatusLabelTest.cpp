// The status label: whole texts as they are, longer ones without their middle, and never a
// wish for more room that would widen its window.

#include "gui/controls/StatusLabel.h"

#include <gtest/gtest.h>
#include <QFontMetrics>

using namespace vellix;

TEST(StatusLabel, ATextThatFitsIsShownWhole) {
    TStatusLabel label;
    label.resize(400, 18);
    label.SetStatus(QStringLiteral("Preview or Print the Current File"));
    EXPECT_TRUE(label.IsWhole());
    EXPECT_EQ(label.ShownText(), "Preview or Print the Current File");
}

TEST(StatusLabel, ALongerTextKeepsItsEndsAndTheWindowItsSize) {
    TStatusLabel label;
    label.resize(150, 18);
    const QString text =
        QStringLiteral("Loading Form=..\\..\\shared\\forms\\common\\dialogs\\frmCustomer.frm");
    label.SetStatus(text);
    EXPECT_FALSE(label.IsWhole());
    const QString shown = label.ShownText();
    EXPECT_TRUE(shown.startsWith("Load")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(".frm")) << shown.toStdString();
    EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), 150);
    EXPECT_EQ(label.text(), text) << "the text itself is kept";
    EXPECT_EQ(label.sizeHint().width(), 0);
    EXPECT_EQ(label.minimumSizeHint().width(), 0);
}
