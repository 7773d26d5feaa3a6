/*
 * Builds failed results and turns each error kind into an exit status; success needs no builder,
 * since a default result is already one.
 */
#include "job/JobResult.h"

#include <utility>

namespace vellix {

TJobResult TJobResult::Failure(TJobError error, QString message) {
    TJobResult result;
    result.error_ = error;
    result.message_ = std::move(message);
    return result;
}

int TJobResult::ExitStatus() const {
    switch (error_) {
    case TJobError::None:
        return 0;
    case TJobError::Usage:
    case TJobError::SettingsFile:
    case TJobError::Selection:
        return 2;
    case TJobError::Unreadable:
    case TJobError::NotText:
    case TJobError::NotProject:
    case TJobError::OutputIsInput:
    case TJobError::CannotWrite:
    case TJobError::Printer:
    case TJobError::EmptyRange:
        return 1;
    }
    // Reached only by a value outside the enumerators, as the switch lists them all.
    return 1;
}

} // namespace vellix
