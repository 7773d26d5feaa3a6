#include "gui/shell/LastUsedMenu.h"

#include "gui/controls/ini/IniTransaction.h"
#include "platform/settings/IniFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vellix {

namespace {

QString ItemKey(int position) {
    return QStringLiteral("Item") + QString::number(position);
}

// Whether the settings file gives the name back exactly as it was written.
bool IsStorable(const QString& fileName) {
    return !fileName.isEmpty() && fileName.size() <= TIniFile::kMaxTextLength &&
           !fileName.contains(u'\n') && !fileName.contains(u'\r') && fileName.trimmed() == fileName;
}

} // namespace

QString LastUsedCaption(const QString& fileName, int position, bool addNumbers) {
    QString shown = fileName;
    // A name R&D.bas at position 2 becomes "&2  R&&D.bas": the first ampersand marks the shortcut,
    // the doubled one shows as a single one.
    shown.replace(u'&', QStringLiteral("&&"));
    if (!addNumbers) return shown;
    return u'&' + QString::number(position) + QStringLiteral("  ") + shown;
}

TLastUsedMenu::TLastUsedMenu(QObject* owner) : QObject(owner) {}

void TLastUsedMenu::SetINISection(const QString& section) {
    section_ = section.left(TIniFile::kMaxTextLength);
}

void TLastUsedMenu::SetMaxItems(int count) {
    // Only the bound changes here; a list already longer is not cut, and LoadFromINI reads no key
    // above it.
    maxItems_ = std::clamp(count, 0, int{std::numeric_limits<std::int16_t>::max()});
}

void TLastUsedMenu::SetMenuItem(QMenu* menu) {
    if (menu == menu_) return;
    if (menu_) {
        // The items belong to this component, so they are only taken out of the old menu and can
        // be added to the new one.
        if (separator_) menu_->removeAction(separator_);
        for (QAction* entry : entries_)
            menu_->removeAction(entry);
    }
    menu_ = menu;
    if (!menu_) return;
    if (separator_) menu_->addAction(separator_);
    for (QAction* entry : entries_)
        menu_->addAction(entry);
}

void TLastUsedMenu::SetAddNumbers(bool numbers) {
    if (numbers == addNumbers_) return;
    addNumbers_ = numbers;
    Renumber();
}

void TLastUsedMenu::SetAddSeperator(bool separator) {
    // Read by Add when the first entry is made, so a list already showing keeps its separator, or
    // its lack of one.
    addSeperator_ = separator;
}

void TLastUsedMenu::Clear() {
    // Released later, not at once: a handler of an entry's click may reload the list while
    // that entry is still sending its signal.
    auto release = [this](QAction* action) {
        if (menu_) menu_->removeAction(action);
        action->deleteLater();
    };
    for (QAction* entry : entries_)
        release(entry);
    if (separator_) release(separator_);
    entries_.clear();
    files_.clear();
    separator_ = nullptr;
}

void TLastUsedMenu::LoadFromINI(const QString& fileName) {
    Clear();
    const TIniFile ini(fileName);
    for (int n = maxItems_; n >= 1; --n) {
        const QString value = ini.ReadString(section_, ItemKey(n), kNothingFound);
        if (value != kNothingFound && !value.isEmpty()) Add(value);
    }
}

bool TLastUsedMenu::SaveToINI(const QString& fileName) {
    error_.clear();
    // One replacement of the file for the whole list: it is saved as the program ends, and a
    // synced write per entry kept the process alive for a second on a busy disk.
    const TIniFile stored(fileName);
    TIniTransaction writes(fileName);
    int position = 1;
    for (const QString& file : std::as_const(files_)) {
        if (!IsStorable(file)) continue;
        writes.WriteString(section_, ItemKey(position), file);
        ++position;
    }
    // Positions the list holds but a left-out name could not fill are emptied, so an older
    // name stored there does not come back at the next start; so are the positions of
    // entries taken off the list. A file without such names is not touched.
    for (; position <= std::max<int>(static_cast<int>(files_.size()), maxItems_); ++position) {
        if (position <= files_.size() ||
            !stored.ReadString(section_, ItemKey(position), {}).isEmpty())
            writes.WriteString(section_, ItemKey(position), QString());
    }
    if (writes.Commit()) return true;
    error_ = writes.ErrorText();
    return false;
}

QAction* TLastUsedMenu::MakeEntry() {
    auto* entry = new QAction(this);
    entry->setObjectName(objectName() + QStringLiteral("_Menu") + QString::number(entries_.size()));
    // The name is read from the item at click time rather than captured, because a full list
    // reuses its items for other names.
    connect(entry, &QAction::triggered, this,
            [this, entry] { emit MenuClick(this, entry->data().toString()); });
    return entry;
}

void TLastUsedMenu::Add(const QString& fileName) {
    if (!menu_ || fileName.isEmpty()) return;

    if (const qsizetype at = files_.indexOf(fileName); at >= 0) {
        files_.move(at, 0);
    } else if (files_.size() < maxItems_) {
        if (entries_.empty() && addSeperator_) {
            // The old caption "-" made a separator; a Qt separator with a text shows it.
            separator_ = new QAction(this);
            separator_->setObjectName(objectName() + QStringLiteral("_Seperator"));
            separator_->setSeparator(true);
            menu_->addAction(separator_);
        }
        QAction* entry = MakeEntry();
        if (entries_.empty())
            menu_->addAction(entry);
        else
            menu_->insertAction(entries_.front(), entry);
        entries_.insert(entries_.begin(), entry);
        files_.prepend(fileName);
    } else if (!files_.isEmpty()) {
        // A full list keeps its items and shifts the names: with room for two, B and A become C
        // and B. With a bound of 0 the list stays empty and nothing is kept.
        files_.removeLast();
        files_.prepend(fileName);
    }
    Renumber();
}

void TLastUsedMenu::Remove(const QString& fileName) {
    const qsizetype at = files_.indexOf(fileName);
    if (at < 0) return;
    files_.removeAt(at);
    // The last item goes; the captions move up with the names. Released later, as in Clear.
    QAction* last = entries_.back();
    entries_.pop_back();
    if (menu_) menu_->removeAction(last);
    last->deleteLater();
    if (entries_.empty() && separator_) {
        if (menu_) menu_->removeAction(separator_);
        separator_->deleteLater();
        separator_ = nullptr;
    }
    Renumber();
}

// Relies on files_ and entries_ having the same length, which Add and Clear keep.
void TLastUsedMenu::Renumber() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const QString& file = files_[static_cast<qsizetype>(i)];
        entries_[i]->setText(LastUsedCaption(file, static_cast<int>(i) + 1, addNumbers_));
        entries_[i]->setData(file);
    }
}

} // namespace vellix
