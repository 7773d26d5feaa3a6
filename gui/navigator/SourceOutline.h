#pragma once
// The project outline of the print job navigator: one top-level node per file of the source
// model, in project order, each with its procedures as children in file order. Nodes carry
// the model's file and procedure records as their data (the model keeps owning them) and the
// navigator's pictures, which are taken into the named image registry here.

#include <QString>

namespace vellix {

class TOutline;
class TProgressGauge;
class TSourceMgt;
class TStatusSink;
struct TSourceFile;
struct TSourceProc;

inline const QString kFormOpenPicture = QStringLiteral("FORMOPEN");
inline const QString kFormClosePicture = QStringLiteral("FORMCLOSE");
inline const QString kModulePicture = QStringLiteral("MODULEOPEN");
inline const QString kFunctionPicture = QStringLiteral("FUNCTIONOPEN");

// Registers the four pictures from the program's resources, and their double-size drawings
// under the same names with "@2x"; a name already registered keeps its picture.
void RegisterNavigatorPictures();

// Refills `tree` from the model. Status and gauge are optional: the status reads "Loading
// Enhanced Function Outline. Please Wait ...", the gauge runs from 0 to 100 percent by file
// and is back at 0 when the outline is done. The tree does not repaint while it fills.
void BuildOutline(TSourceMgt& model, TProgressGauge* gauge, TStatusSink* status, TOutline& tree);

// The tooltips of a file's and a procedure's nodes: where the file is read from, and which
// lines of which file a procedure covers (two procedures may share a name).
QString FileHint(const TSourceFile& file);
QString ProcHint(const TSourceFile& file, const TSourceProc& proc);

} // namespace vellix
