#pragma once
// The recent-files submenu: the files last opened, most recent first, as items of a menu,
// numbered for the keyboard ("&1  /home/ann/Ledger.vbp"), kept in the settings file under
// one section ("Item1" is the most recent) and reported by name when clicked.
//
// The component owns the items it makes (the separator and one item per entry); it only
// refers to the menu they are shown in, and forgets a menu that goes away. The file names
// are kept apart from the captions, so a name with "&" in it shows as it is and comes back
// unchanged, and numbering works past nine entries.

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

namespace vellix {

class TLastUsedMenu : public QObject {
    Q_OBJECT

public:
    // The default read for a key that is absent; a value equal to it is no file.
    static inline const QString kNothingFound = QStringLiteral("Nothing Found");

    explicit TLastUsedMenu(QObject* owner = nullptr);

    const QString& INISection() const { return section_; }
    void SetINISection(const QString& section); // cut to 255 characters
    int MaxItems() const { return maxItems_; }
    // The largest number of entries; below 1 the list keeps nothing.
    void SetMaxItems(int count);
    QMenu* MenuItem() const { return menu_; }
    // Moves the entries there is to the new menu; with none, adding does nothing.
    void SetMenuItem(QMenu* menu);
    bool AddNumbers() const { return addNumbers_; }
    void SetAddNumbers(bool numbers);
    bool AddSeperator() const { return addSeperator_; }
    void SetAddSeperator(bool separator);

    // Rebuilds the list from the settings file: "Item<MaxItems>" down to "Item1", each put at
    // the top, so the file's order is kept. Absent keys, "Nothing Found" and empty values are
    // skipped; a missing file gives an empty list.
    void LoadFromINI(const QString& fileName);
    // Writes "Item1" to "Item<n>" for the n entries (nothing when there are none). A name
    // the file could not give back as it is (longer than its 255 characters, with a line
    // break, or with blanks at an end) is left out rather than stored garbled. False when
    // the file could not be written; ErrorText then says so.
    bool SaveToINI(const QString& fileName);
    const QString& ErrorText() const { return error_; }

    // Puts the file at position 1: an entry already there moves up, a new one is added, and
    // when the list is full the oldest drops out. The name is compared exactly.
    void Add(const QString& fileName);
    // Takes the file off the list (compared exactly); the entries below it move up. The
    // separator goes with the last entry.
    void Remove(const QString& fileName);

    // The entries' file names from position 1, and their menu items in the same order.
    const QStringList& Items() const { return files_; }
    const std::vector<QAction*>& Entries() const { return entries_; }
    QAction* Separator() const { return separator_; }

signals:
    // An entry was clicked; `sender` is this component, `item` the entry's file name.
    void MenuClick(QObject* sender, const QString& item);

private:
    void Clear();
    void Renumber();
    QAction* MakeEntry();

    QString section_;
    int maxItems_ = 4;
    QPointer<QMenu> menu_;
    bool addNumbers_ = true;
    bool addSeperator_ = true;

    QStringList files_;             // by position, most recent first
    std::vector<QAction*> entries_; // in menu order, which is position order
    QAction* separator_ = nullptr;
    QString error_;
};

// The caption of an entry: "&" + position + two blanks + the name, or the name alone, with
// every "&" of the name doubled so that it shows rather than marking a shortcut.
QString LastUsedCaption(const QString& fileName, int position, bool addNumbers);

} // namespace vellix
