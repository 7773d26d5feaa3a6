/*
 * Applies one length limit to both kinds of name by way of CutText.
 */
#include "gui/controls/ini/IniNames.h"

#include "gui/controls/ini/IniBinding.h"

namespace vellix {

QString FileSectionName(const QString& section) {
    return CutText(section, kMaxIniNameLength);
}

QString FileKeyName(const QString& key) {
    return CutText(key, kMaxIniNameLength);
}

} // namespace vellix
