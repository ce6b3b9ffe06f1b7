/*
 * Both lookups scan the table in order, so the first matching row wins when a value or name
 * repeats.
 */
#include "platform/kernel/EnumName.h"

namespace Kernel {

CString GetEnumName(std::span<const EnumName> table, int value)
{
    for (const EnumName& row : table)
        if (row.value == value)
            return CString(row.name);
    return CString();
}

int GetEnumFromName(std::span<const EnumName> table, const CString& name, int defaultValue)
{
    // Rows with a null name never match.
    for (const EnumName& row : table)
        if (row.name && name == CString(row.name))
            return row.value;
    return defaultValue;
}

} // namespace Kernel
