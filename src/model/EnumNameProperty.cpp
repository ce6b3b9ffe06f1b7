/*
 * Strict lookup between a stored name and its value in a name table, scanned in table order, so
 * the first of several equal names wins.
 */
#include "model/EnumNameProperty.h"

#include "model/PropertyFunctions.h"

bool FindEnumValue(std::span<const Kernel::EnumName> names, const CString& name, int& value)
{
    for (const Kernel::EnumName& entry : names) {
        if (name == entry.name) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

bool ReadKnownEnumProperty(IClassProperty* node, const char16_t* key, int& value, int def,
                           std::span<const Kernel::EnumName> names)
{
    CString name;
    // Both failures fall through to the default.
    if (ReadStringValue(node, key, name) && FindEnumValue(names, name, value))
        return true;
    value = def;
    return false;
}
