/*
 * Holds the fixed table of grammar rules and the on/off flags that one rule carries for the three
 * levels. A rule stores just its id and flags; defaults, name and description are looked up in the
 * table by id each time. Rules go to and from storage as a small bit mask through GetBits and
 * SetBits.
 */
#include "text/proofing/ProofReaderRule.h"

#include "platform/common/ResourceStrings.h"

namespace {

struct RuleRow
{
    int id;
    UINT name;
    // Levels below this count are on by default.
    int defaultLevels;
    UINT description;
};

// Ids skip 23, so an index is not always the id less one: index 22 holds id 24. Rule 24 with a
// count of 1 is on at level 0 alone (bits 1), a count of 2 gives levels 0 and 1 (bits 3), and 3
// gives every level (bits 7).
constexpr RuleRow kRules[] = {
    {1, 4742, 2, 4710},  {2, 4743, 2, 4711},  {3, 4745, 3, 4713},  {4, 4748, 3, 4716},  {5, 4750, 3, 4718},
    {6, 4751, 3, 4719},  {7, 4754, 2, 4722},  {8, 4747, 3, 4715},  {9, 4756, 3, 4724},  {10, 4763, 3, 4731},
    {11, 4764, 3, 4732}, {12, 4765, 3, 4733}, {13, 4770, 2, 4738}, {14, 4772, 2, 4740}, {15, 4758, 2, 4726},
    {16, 4757, 3, 4725}, {17, 4771, 3, 4739}, {18, 4759, 3, 4727}, {19, 4755, 3, 4723}, {20, 4766, 3, 4734},
    {21, 4744, 3, 4712}, {22, 4746, 2, 4714}, {24, 4749, 1, 4717}, {25, 4753, 2, 4721}, {26, 4767, 3, 4735},
    {27, 4741, 3, 4709}, {28, 4769, 3, 4737}, {29, 4752, 3, 4720}, {30, 4760, 3, 4728}, {31, 4761, 3, 4729},
};
constexpr UINT kUnknownName = 4768;
constexpr UINT kUnknownDescription = 4736;

const RuleRow* FindRow(int id)
{
    for (const RuleRow& row : kRules)
        if (row.id == id)
            return &row;
    return nullptr;
}

} // namespace

ProofReaderRule::ProofReaderRule(int id) : m_nId(id)
{
    for (int level = 0; level < kLevels; ++level)
        ResetFlag(level);
}

void ProofReaderRule::SetFlag(int level, bool on)
{
    // A level out of range is ignored, which ResetFlag relies on too, as it does no check of its
    // own.
    if (level >= 0 && level < kLevels)
        m_flags[size_t(level)] = on;
}

void ProofReaderRule::ResetFlag(int level)
{
    const RuleRow* row = FindRow(m_nId);
    SetFlag(level, row && level < row->defaultLevels);
}

CString ProofReaderRule::GetName() const
{
    const RuleRow* row = FindRow(m_nId);
    return LoadResString(row ? row->name : kUnknownName);
}

CString ProofReaderRule::GetDescription() const
{
    const RuleRow* row = FindRow(m_nId);
    return LoadResString(row ? row->description : kUnknownDescription);
}

int ProofReaderRule::GetBits() const
{
    int bits = 0;
    for (int level = 0; level < kLevels; ++level)
        if (m_flags[size_t(level)])
            bits |= 1 << level;
    return bits;
}

void ProofReaderRule::SetBits(int bits)
{
    // Bits above the three levels are dropped: 13 (binary 1101) sets levels 0 and 2, and GetBits
    // then returns 5.
    for (int level = 0; level < kLevels; ++level)
        m_flags[size_t(level)] = (bits >> level) & 1;
}

int ProofReaderRule::GetTableSize()
{
    return int(std::size(kRules));
}

int ProofReaderRule::GetTableId(int index)
{
    // 0 marks an index out of range; no row has that id.
    return index >= 0 && index < GetTableSize() ? kRules[index].id : 0;
}
