/*
 * Passes a failed check to the installed reporter, or logs a warning when there is none, and then
 * returns to the caller.
 */
#include "platform/common/VCAssertFailed.h"

#include <QDebug>

namespace {

VCAssertReporter& Reporter()
{
    static VCAssertReporter reporter;
    return reporter;
}

} // namespace

void VCAssertFailed(const char* message, const char* function, const char* file, int line)
{
    if (Reporter()) {
        Reporter()(message, function, file, line);
        return;
    }
    // A null text is printed as empty, since %s must not be given null.
    qWarning("%s (%s, %s:%d)", message ? message : "", function ? function : "", file ? file : "", line);
}

VCAssertReporter VCSetAssertReporter(VCAssertReporter reporter)
{
    VCAssertReporter old = std::move(Reporter());
    Reporter() = std::move(reporter);
    return old;
}
