#pragma once
// Helpers for the option dialogs' tests: a dialog shown and active so that keys, focus and
// shortcuts reach it as a user's do, typing into an edit as the user would, and the section
// and key names a settings file holds.

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <utility>
#include <vector>

namespace vellix::test {

// A settings file that switches off every bracket kind and the line-wrap picture and uses
// the "-->" mark: tests that click a box from off to on start from it, since an empty file
// opens the formatting options at what a build prints (brackets on, the first picture).
inline constexpr char kNoBracketsNoWrapMark[] =
    "[BRACKETS]\nBracketAll=0\nIf=0\nIfElse=0\nSelect=0\nFor=0\nDo=0\nWhile=0\n"
    "[GENERAL]\nNLIPicture0=0\nNextLineInd=-->\n";

inline void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    QApplication::processEvents();
}

// Replaces the edit's text by typing, key by key, as a user would after selecting it all.
inline void TypeInto(QLineEdit& edit, const QString& text) {
    edit.selectAll();
    QTest::keyClicks(&edit, text);
}

// Every (section, key) a settings file's text holds, in the file's order.
inline std::vector<std::pair<QString, QString>> NamesIn(const QByteArray& fileText) {
    std::vector<std::pair<QString, QString>> names;
    QString section;
    for (const QString& raw : QString::fromUtf8(fileText).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2);
        } else if (const qsizetype equals = line.indexOf(u'='); equals > 0) {
            names.emplace_back(section, line.left(equals).trimmed());
        }
    }
    return names;
}

} // namespace vellix::test
