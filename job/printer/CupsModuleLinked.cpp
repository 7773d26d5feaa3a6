// The exchanges with the scheduler linked into the program, as the desktop program has them.

#include "job/printer/CupsModule.h"

namespace vellix {

const TCupsModule* CupsModule(QString& /*why*/) {
    return &VellixCupsModule;
}

} // namespace vellix
