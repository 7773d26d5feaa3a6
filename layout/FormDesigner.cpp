#include "layout/FormDesigner.h"

#include "layout/ControlTree.h"

namespace vellix {

TDesignerMode DesignerModeOf(std::int16_t setting) {
    switch (setting) {
    case 1:
        return TDesignerMode::Skip;
    case 2:
        return TDesignerMode::Tree;
    default:
        return TDesignerMode::Print;
    }
}

TDesignerPlan PlanDesigner(TDesignerMode mode, qsizetype count, const TLineAt& lineAt) {
    TDesignerPlan plan;
    if (mode == TDesignerMode::Print) return plan;
    const TDesignerEnd end = FindDesignerBlock(count, lineAt);
    if (!end.Balanced || !end.ClosedByEnd) {
        // A text that opens no object has no block to leave out (a file that could not be
        // read, a module named like a form): it is printed as it stands, and nothing is said.
        // A block balanced by a line of code has lost its End: where its code begins is not
        // known, and leaving it out could leave out code.
        plan.Unended = end.Opened;
        return plan;
    }
    plan.FirstLine = end.End;
    if (mode == TDesignerMode::Tree)
        plan.Tree = ControlTreeRows(ReadDesignerBlock(end.End, lineAt));
    return plan;
}

QString UnendedDesignerStatus(const QString& fileName) {
    return fileName + QStringLiteral(": the designer block never ends, so it is printed whole");
}

} // namespace vellix
