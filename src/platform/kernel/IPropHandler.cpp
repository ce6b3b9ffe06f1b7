/*
 * Default answers for persistent objects: an empty fork name, and a check accepting either the
 * run-time or the written class name.
 */
#include "platform/kernel/IPropHandler.h"

#include <cstring>

#include "platform/mfc/CString.h"

CString IPropHandler::GetFork() const
{
    return CString();
}

bool IPropHandler::IsValidClassName(const char* name) const
{
    if (!name)
        return false;
    const char* own = GetRuntimeClassName();
    if (own && std::strcmp(name, own) == 0)
        return true;
    // When this is null, only the run-time name can match.
    const char* output = GetOutputRuntimeClassName();
    return output && std::strcmp(name, output) == 0;
}
