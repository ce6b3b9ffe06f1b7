#pragma once

#include <cstdint>
#include <vector>

#include "platform/mfc/CString.h"

namespace VorelACC {

// Modifier bits of a key.
enum KeyModifier : int
{
    kShift = 1,
    kControl = 2,
    kAlt = 4,
    kExtended = 8,
};

// A key: a virtual-key code and its modifier bits.
struct Key
{
    int m_nKey = 0;
    int m_nModifiers = 0;
    bool operator==(const Key&) const = default;
};

// One command the user can bind to a key. A default-constructed one ends an
// array of them.
class AcceleratorDef
{
public:
    AcceleratorDef() = default;
    // A description id of -1 keeps the description given.
    AcceleratorDef(int descriptionId, const char16_t* name, int command, std::uintptr_t parameter = 0,
                   const char16_t* description = nullptr);

    bool IsValid() const { return m_nCommand != 0; }
    // Keys Windows flags as extended: the navigation block, the arrows and
    // the keypad's divide.
    static bool IsExtended(int key);
    void AddDefaultKey(int key, int modifiers);

    int m_nDescriptionId = -1;
    CString m_strName;
    CString m_strDescription;
    int m_nCommand = 0;
    // Passed with the command; a row that carries a text points at it.
    std::uintptr_t m_nParameter = 0;
    std::vector<Key> m_defaultKeys;
};

} // namespace VorelACC
