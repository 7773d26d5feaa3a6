#pragma once
// The program's icon, drawn for this program at every size a desktop asks for (16 to 256
// pixels), for the windows' title bars and task lists and for the about box. The pictures are
// compiled into the desktop program; the icon is a value that shares them.

#include <QIcon>

namespace vellix {

QIcon ProgramIcon();

} // namespace vellix
