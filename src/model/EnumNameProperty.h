#pragma once

#include <span>

#include "platform/kernel/EnumName.h"

class IClassProperty;

// A value stored by its name through a name table, read strictly: a name
// of the table sets its value and answers true; a missing key or a name of
// no value sets the default and answers false, whether or not the node
// fills defaults. Written as CP_PutEnum writes it.
bool ReadKnownEnumProperty(IClassProperty* node, const char16_t* key, int& value, int def,
                           std::span<const Kernel::EnumName> names);
// The value of the name; false, with the value unchanged, for a name of
// no value.
bool FindEnumValue(std::span<const Kernel::EnumName> names, const CString& name, int& value);
