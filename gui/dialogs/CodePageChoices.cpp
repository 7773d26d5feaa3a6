/*
 * Translates between the code page text a settings file holds and the text an editable box shows,
 * in both directions over one fixed table. Text that matches no entry passes through, so a typed
 * code page survives the round trip.
 */
#include "gui/dialogs/CodePageChoices.h"

#include <QComboBox>

namespace vellix {

namespace {

constexpr TCodePageChoice kChoices[] = {
    {"", "Automatic"},
    {"932", "932 (Japanese, Shift-JIS)"},
    {"936", "936 (Chinese Simplified, GBK)"},
    {"949", "949 (Korean)"},
    {"950", "950 (Chinese Traditional, Big5)"},
    {"1250", "1250 (Central European)"},
    {"1251", "1251 (Cyrillic)"},
    {"1252", "1252 (Western European)"},
    {"1253", "1253 (Greek)"},
    {"1254", "1254 (Turkish)"},
    {"1255", "1255 (Hebrew)"},
    {"1256", "1256 (Arabic)"},
    {"1257", "1257 (Baltic)"},
    {"1258", "1258 (Vietnamese)"},
    {"437", "437 (DOS, United States)"},
    {"850", "850 (DOS, Western European)"},
};

bool Same(const QString& text, const char* name) {
    return text.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

std::span<const TCodePageChoice> CodePageChoices() {
    return kChoices;
}

void AddCodePageChoices(QComboBox& box) {
    for (const TCodePageChoice& choice : kChoices)
        box.addItem(QString::fromLatin1(choice.Shown), QString::fromLatin1(choice.Stored));
}

QString ShownCodePage(const QString& stored) {
    for (const TCodePageChoice& choice : kChoices)
        if (Same(stored, choice.Stored)) return QString::fromLatin1(choice.Shown);
    return stored;
}

void ShowCodePage(QComboBox& box, const QString& stored) {
    const int choice = box.findText(ShownCodePage(stored), Qt::MatchExactly);
    box.setCurrentIndex(choice);
    // Must follow setCurrentIndex, because choosing index -1 empties the edit text.
    if (choice < 0) box.setEditText(stored);
}

QString StoredCodePage(const QString& shown) {
    for (const TCodePageChoice& choice : kChoices)
        if (Same(shown, choice.Shown)) return QString::fromLatin1(choice.Stored);
    // A typed "1252" is no shown name, so it lands here and is stored as "1252".
    return shown.trimmed();
}

} // namespace vellix
