#pragma once
// The source model as JSON, for scripts and tests (`vellix-print --outline`).

#include <QByteArray>
#include <QString>

namespace vellix {
class TSourceMgt;
}

namespace vellix::cli {

// kind is "project" or "file"; every file of the model is listed with its procedures.
QByteArray OutlineJson(const QString& input, const QString& kind, bool valid,
                       const TSourceMgt& model);

} // namespace vellix::cli
