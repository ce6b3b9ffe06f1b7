#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/common/AcceleratorDef.h"
#include "platform/mfc/CString.h"

// The program's accelerator tables (resources/accelerators.txt, read as
// ":/accelerators/accelerators.txt"): for each table, its keys in order,
// each with the command it sends.
class AcceleratorTable
{
public:
    // Flags of an entry, as the stored tables mark them.
    enum Flag : std::uint8_t
    {
        kVirtKey = 0x01,
        kShift = 0x04,
        kControl = 0x08,
        kAlt = 0x10,
    };
    struct Entry
    {
        std::uint8_t m_nFlags = kVirtKey;
        std::uint16_t m_nKey = 0;
        std::uint16_t m_nCommand = 0;
    };

    // The entries of a table; none when the resources carry no such table.
    static std::vector<Entry> Load(int tableId);
    // Reads tables from text in the resource's form; false at the first
    // line it cannot read.
    static bool Parse(const QByteArray& text, std::vector<std::pair<int, std::vector<Entry>>>& tables);
    // A key as the tables write it ("Ctrl+Shift+F12", "Ctrl+Num3"), as a
    // virtual-key code and modifier bits; nothing when it is not one.
    static std::optional<VorelACC::Key> ParseKey(const QString& text);
    // The modifier bits of an entry's flags, the extended bit included.
    static int ModifiersOf(const Entry& entry);
};
