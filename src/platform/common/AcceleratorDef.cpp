/*
 * Builds the rows of bindable commands with their default keys, and tells which virtual-key codes
 * count as extended.
 */
#include "platform/common/AcceleratorDef.h"

#include <algorithm>

namespace VorelACC {

// A null name or description becomes an empty string.
AcceleratorDef::AcceleratorDef(int descriptionId, const char16_t* name, int command, std::uintptr_t parameter,
                               const char16_t* description)
    : m_nDescriptionId(descriptionId), m_strName(name ? name : u""),
      m_strDescription(description ? description : u""), m_nCommand(command), m_nParameter(parameter)
{
}

bool AcceleratorDef::IsExtended(int key)
{
    switch (key) {
    case 0x21: // Page Up
    case 0x22: // Page Down
    case 0x23: // End
    case 0x24: // Home
    case 0x25: // arrows
    case 0x26:
    case 0x27:
    case 0x28:
    case 0x2D: // Insert
    case 0x2E: // Delete
    case 0x6F: // keypad divide
    case 0x90: // Num Lock
        return true;
    default:
        return false;
    }
}

// Modifiers are part of the comparison: 0x2E with 2 and 0x2E with 10 are both kept, while a repeat
// of either is dropped.
void AcceleratorDef::AddDefaultKey(int key, int modifiers)
{
    const Key added{key, modifiers};
    if (std::find(m_defaultKeys.begin(), m_defaultKeys.end(), added) == m_defaultKeys.end())
        m_defaultKeys.push_back(added);
}

} // namespace VorelACC
