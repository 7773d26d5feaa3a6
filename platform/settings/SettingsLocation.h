#pragma once
// Where the settings file lives. The desktop program and vellix-print ask this one function,
// so that both read and write the same file.

#include <QString>

namespace vellix {

inline constexpr char kSettingsFileName[] = "Vellix.INI";

// The file chosen on the command line when there is one; else $VELLIX_INI when set; else
// $XDG_CONFIG_HOME/vellix/Vellix.INI, with ~/.config in place of $XDG_CONFIG_HOME when that
// is unset or not an absolute path. The folder need not exist: the first write creates it.
QString SettingsFilePath(const QString& chosenFile = {});

} // namespace vellix
