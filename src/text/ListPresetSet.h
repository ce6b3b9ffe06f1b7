#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/atts/CParaAttsDelta.h"

namespace Story {
class CListAtt;
class CListAtts;
class CParaAttsFlat;
} // namespace Story

// The user's library of ready-made lists of one kind (bullets or numbers):
// six slots, slot 0 no list, 1 to 5 list formats, each a shared paragraph
// delta. Slots are read from the application settings on construction
// (missing keys give the defaults) and written back one at a time by Save.
class ListPresetSet
{
public:
    enum Kind
    {
        Bullet = 0,
        Numbered = 1,
    };
    static constexpr int kSlots = 6;

    explicit ListPresetSet(int kind);

    int GetKind() const { return m_nKind; }
    void Load();
    // "List Preset Bullet %d" or "List Preset Numbered %d"; empty for
    // another kind.
    CString GetKeyName(int slot) const;
    Kernel::CPtr<const Story::CParaAttsDelta> GetPreset(int slot) const;
    void SetPreset(int slot, Kernel::CPtr<const Story::CParaAttsDelta> delta);
    void Save(int slot) const;
    Kernel::CPtr<const Story::CParaAttsDelta> MakeDefault(int slot) const;
    void RestoreDefault(int slot) { SetPreset(slot, MakeDefault(slot)); }
    bool IsDefault(int slot) const;

    // No list, or a single-level list of the set's kind (numbered when its
    // first level is numbered).
    bool IsOfKind(const Story::CListAtts* lists) const;
    // Whether a paragraph with these attributes has the preset's list and
    // indents; see the rules in the source.
    static bool Matches(const Story::CParaAttsDelta& delta, const Story::CParaAttsFlat& atts);
    // The lowest matching slot, or -1.
    int FindMatch(const Story::CParaAttsFlat& atts) const;

    // A preset made of one list attribute at level 0, its indents beside.
    static Kernel::CPtr<const Story::CParaAttsDelta> Wrap(const Story::CListAtt& list);

private:
    static bool IsValidSlot(int slot) { return slot >= 0 && slot < kSlots; }

    int m_nKind;
    Kernel::CPtr<const Story::CParaAttsDelta> m_slots[kSlots];
};
