#pragma once
// What a listing makes of a form's designer block: the block as it stands (the default, so
// every settings file of old prints as before), nothing, or a control tree in its place
// (layout/ControlTree.h). A block that never balances, or balances only at a line of its code
// ("End Sub") for want of its own End, is printed whole whatever is asked, as there is no
// telling where its code begins; the build says so.

#include "model/DesignerBlock.h"

#include <cstdint>
#include <QString>
#include <QStringList>

namespace vellix {

enum class TDesignerMode : std::uint8_t { Print = 0, Skip = 1, Tree = 2 };

// The GENERAL FormDesigner value: 1 leaves the block out, 2 prints the tree, anything else
// the block.
TDesignerMode DesignerModeOf(std::int16_t setting);

struct TDesignerPlan {
    // The first line of the file that is laid out as it stands.
    std::int32_t FirstLine = 0;
    // Rows printed before it, in place of the block.
    QStringList Tree;
    // The block opened and never ended with its own End: it prints whole.
    bool Unended = false;
};

// For the lines of a form. Print mode reads none of them.
TDesignerPlan PlanDesigner(TDesignerMode mode, qsizetype count, const TLineAt& lineAt);

// What the status shows for a file whose block never balanced.
QString UnendedDesignerStatus(const QString& fileName);

} // namespace vellix
