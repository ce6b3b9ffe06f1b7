#pragma once

#include <array>

#include "platform/mfc/CString.h"

// One grammar rule category of the proof reader: the engine's category
// code and whether it is reported at each level of formality (0 Formal,
// 1 Standard, 2 Informal).
class ProofReaderRule
{
public:
    static constexpr int kLevels = 3;

    ProofReaderRule() = default;
    // The rule with its defaults from the rule table (off at every level for
    // an id the table lacks).
    explicit ProofReaderRule(int id);

    int GetId() const { return m_nId; }
    bool IsOn(int level) const { return level >= 0 && level < kLevels && m_flags[size_t(level)]; }
    void SetFlag(int level, bool on);
    // Back to the table's default at the level.
    void ResetFlag(int level);
    // The texts of its table row; "Unknown" and "Unrecognized rule." for an
    // id the table lacks.
    CString GetName() const;
    CString GetDescription() const;

    // The bits of the stored value: bit i is the flag at level i.
    int GetBits() const;
    void SetBits(int bits);

    bool operator==(const ProofReaderRule& other) const = default;

    // The table's rule ids in table order.
    static int GetTableSize();
    static int GetTableId(int index);

private:
    int m_nId = 0;
    std::array<bool, kLevels> m_flags{};
};
