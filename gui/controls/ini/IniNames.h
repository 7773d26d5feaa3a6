#pragma once
// Section and key names as the bound controls hand them to the settings file: cut to 127
// characters, the longest name the file's functions took.

#include <QString>

namespace vellix {

inline constexpr qsizetype kMaxIniNameLength = 127;

QString FileSectionName(const QString& section);
QString FileKeyName(const QString& key);

} // namespace vellix
