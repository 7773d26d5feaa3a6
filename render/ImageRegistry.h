#pragma once
// The process-wide table of pictures by name that image records are replayed from. Names
// compare exactly; the first registration of a name wins; the empty name counts as
// registered and is never stored. Entries live until ClearImages.

#include <QImage>
#include <QString>

namespace vellix {

// Stores a copy of the picture; false, and no change, when the name is already known (or
// empty) or the picture is null.
bool RegisterImage(const QImage& image, const QString& name);

bool IsImageRegistered(const QString& name);

// The registered picture, or null when there is none of that name.
const QImage* FindImage(const QString& name);

void ClearImages();

} // namespace vellix
