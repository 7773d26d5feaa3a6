/*
 * Reads a PNG from the program's built-in pictures; an empty name or one holding a slash gives a
 * null image.
 */
#include "platform/drawing/ResourcePictures.h"

namespace vellix {

QImage LoadResourcePicture(const QString& name) {
    if (name.isEmpty() || name.contains(u'/')) return {};
    return QImage(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"));
}

} // namespace vellix
