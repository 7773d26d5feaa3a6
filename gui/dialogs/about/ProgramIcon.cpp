/*
 * Registers one picture file per size, so QIcon can choose a near match instead of scaling a
 * single picture.
 */
#include "gui/dialogs/about/ProgramIcon.h"

namespace vellix {

QIcon ProgramIcon() {
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/vellix-%1.png").arg(side), QSize(side, side));
    return icon;
}

} // namespace vellix
