#pragma once
// The program's own pictures, compiled in from resources/ and asked for by their resource
// name ("NEXTLINE_1"), as the old program loaded its bitmaps.

#include <QImage>
#include <QString>

namespace vellix {

// The picture of that name; a null image when the program has none.
QImage LoadResourcePicture(const QString& name);

} // namespace vellix
