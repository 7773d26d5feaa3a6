#pragma once
// The recorded pages as JSON (`vellix-print --dump`): every record with the fields its kind
// uses, style records with their font, pen or brush. Golden dumps catch layout regressions.

#include <QByteArray>

namespace vellix {
class TPageStorage;
}

namespace vellix::cli {

QByteArray PageDumpJson(vellix::TPageStorage& store);

} // namespace vellix::cli
