#pragma once
// The application title, "The Vellix": the caption of the program's message boxes. It is a
// constant rather than Qt's application display name because Qt appends that name to every
// window title on X11 ("Vellix — The Vellix"), and the windows' titles are the program's own.

#include <QString>

namespace vellix {

inline const QString kApplicationTitle = QStringLiteral("The Vellix");

} // namespace vellix
