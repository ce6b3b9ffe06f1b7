/*
 * Passes the condition through; a true one returns at once without touching the texts.
 */
#include "app/cmdtargets/CheckAssertion.h"

#include "platform/common/VCAssertFailed.h"

bool CheckAssertion(bool condition, const char* message, const char* function, const char* file, int line)
{
    if (condition)
        return true;
    VCAssertFailed(message, function, file, line);
    return false;
}
