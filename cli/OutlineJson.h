#pragma once
// The source model as JSON, for scripts and tests (`vellix-print --outline`), and, after a
// build (`--outline --with-pages`), where each printed file and procedure begins.

#include <QByteArray>
#include <QString>

namespace vellix {
class TListingOutline;
class TSourceMgt;
} // namespace vellix

namespace vellix::cli {

// kind is "project" or "file"; every file of the model is listed with its procedures. With
// `printed`, the outline of a build of that model, each file and procedure that printed gets
// "Sheet" (the sheet its first line is on, from 1) and "Page" (the page number the listing
// shows there); what did not print has neither.
QByteArray OutlineJson(const QString& input, const QString& kind, bool valid,
                       const TSourceMgt& model, const TListingOutline* printed = nullptr);

} // namespace vellix::cli
