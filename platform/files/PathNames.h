#pragma once
// Names taken apart the way Windows paths are: a separator is "\", "/" or a drive ":".

#include <QString>

namespace vellix {

// The part after the last separator.
QString FileNamePart(const QString& path);

// The upper-cased extension with its dot (".FRM"), taken from the last "." after the last
// separator; empty when the name has no dot.
QString UpperExtension(const QString& path);

} // namespace vellix
