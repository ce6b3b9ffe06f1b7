/*
 * Keeps the list presets of one kind, bulleted or numbered, as paragraph deltas in numbered slots.
 * Load fills each slot from the application settings or, failing that, from a built-in default,
 * and Save writes one slot back. FindMatch goes the other way and finds the slot that describes a
 * paragraph's attributes. Slot 0 defaults to no list, and no slot is ever null, which FindMatch
 * relies on.
 */
#include "text/ListPresetSet.h"

#include "model/text/attributes/ListAttBuilders.h"

#include <stdexcept>

#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "settings/AppAttributesMgr.h"

using namespace Story;

namespace {

// One built-in bullet: the marker character, the font it is drawn in, and whether the layout is
// hanging or tabbed.
struct BulletDefault
{
    char16_t marker;
    const char16_t* font;
    bool hanging;
};

// Slots 1 to 5 of each kind.
constexpr BulletDefault kBullets[] = {
    {0xF09F, u"Wingdings", true},        {0xF0A7, u"Wingdings", true}, {0x25CB, u"Times New Roman", true},
    {0xF09F, u"Wingdings", false},       {0xF0A7, u"Wingdings", false},
};
constexpr int kNumberFormats[] = {NumberFormat::Decimal, NumberFormat::UpperLetter, NumberFormat::LowerLetter,
                                  NumberFormat::UpperRoman, NumberFormat::LowerRoman};

// Holds an empty CListAtts rather than nothing, so applying the delta sets the list attribute to
// none instead of leaving it alone.
Kernel::CPtr<const CParaAttsDelta> NoList()
{
    CParaAttsDelta delta;
    delta.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(new CListAtts));
    return delta.GetImmutable();
}

// Null when the delta does not set the list attribute or holds another type there.
const CListAtts* ListsOf(const CParaAttsDelta& delta)
{
    CAttValue value;
    if (!delta.Get(CAttKey(ParaAtt::List), value))
        return nullptr;
    return dynamic_cast<const CListAtts*>(value.GetAtt());
}

} // namespace

ListPresetSet::ListPresetSet(int kind) : m_nKind(kind)
{
    Load();
}

// The slot number is part of the settings key, as in "List Preset Bullet 3", so renumbering slots
// would detach saved presets.
CString ListPresetSet::GetKeyName(int slot) const
{
    switch (m_nKind) {
    case Bullet:
        return CString(FormatChecked(u"List Preset Bullet %d", {slot}));
    case Numbered:
        return CString(FormatChecked(u"List Preset Numbered %d", {slot}));
    default:
        return CString();
    }
}

void ListPresetSet::Load()
{
    AppAttributesMgr* settings = GetAppAttributes();
    for (int slot = 0; slot < kSlots; ++slot) {
        Kernel::CPtr<CParaAttsDelta> para;
        Kernel::CPtr<CGlyphAttsDelta> glyph;
        if (settings && AppAttributesMgr::GetStoryDefaults(*settings, GetKeyName(slot), para, glyph) && para)
            m_slots[slot] = para->GetImmutable();
        else
            m_slots[slot] = MakeDefault(slot);
    }
}

Kernel::CPtr<const CParaAttsDelta> ListPresetSet::GetPreset(int slot) const
{
    if (!IsValidSlot(slot))
        throw std::out_of_range("list preset slot");
    return m_slots[slot];
}

void ListPresetSet::SetPreset(int slot, Kernel::CPtr<const CParaAttsDelta> delta)
{
    if (!IsValidSlot(slot))
        throw std::out_of_range("list preset slot");
    // A slot is never empty: nothing stands for no list.
    m_slots[slot] = delta ? std::move(delta) : NoList();
}

void ListPresetSet::Save(int slot) const
{
    // Without settings nothing is saved, and the slot is not checked either; otherwise GetPreset
    // throws for a bad slot.
    if (AppAttributesMgr* settings = GetAppAttributes())
        AppAttributesMgr::SetStoryDefaults(*settings, GetKeyName(slot), GetPreset(slot).get(), nullptr);
}

// Repeats the list's own indents as paragraph values beside the list, so the delta sets both and
// Matches can compare them.
Kernel::CPtr<const CParaAttsDelta> ListPresetSet::Wrap(const CListAtt& list)
{
    CParaAttsDelta delta;
    delta.Add(&list, 0);
    delta.Add(ParaInt::FirstIndent, list.GetFirstIndent());
    delta.Add(ParaInt::LeftIndent, list.GetLeftIndent());
    delta.Add(ParaInt::ListLevel, 0);
    return delta.GetImmutable();
}

Kernel::CPtr<const CParaAttsDelta> ListPresetSet::MakeDefault(int slot) const
{
    if (slot == 0)
        return NoList();
    // Slots or kinds without a default get an empty delta, which also keeps slot - 1 inside the
    // tables below.
    if (slot < 1 || slot >= kSlots || (m_nKind != Bullet && m_nKind != Numbered))
        return CParaAttsDelta().GetImmutable();
    if (m_nKind == Bullet) {
        // The tables start at slot 1: slot 4 reads entry 3, the 0xF09F marker with a tabbed
        // layout.
        const BulletDefault& bullet = kBullets[slot - 1];
        return Wrap(MakeBulletListAtt(bullet.marker, CString(bullet.font),
                                      bullet.hanging ? ListLayout::Hanging : ListLayout::Tab));
    }
    const CListAtt list = MakeNumberListAtt(kNumberFormats[slot - 1], ListLayout::Hanging);
    return Wrap(list);
}

// Compares contents, not pointers, so a preset edited back to its default counts as default again.
bool ListPresetSet::IsDefault(int slot) const
{
    return *GetPreset(slot) == *MakeDefault(slot);
}

bool ListPresetSet::IsOfKind(const CListAtts* lists) const
{
    // No list fits either kind.
    if (!lists || lists->IsNone())
        return true;
    if (lists->IsMultiLevel())
        return false;
    const CListAtt* first = lists->GetAt(0);
    // A missing first level counts as not numbered, and so as a bullet.
    const bool numbered = first && first->GetType() == ParaList::Number;
    return numbered == (m_nKind == Numbered);
}

bool ListPresetSet::Matches(const CParaAttsDelta& delta, const CParaAttsFlat& atts)
{
    // Indents count only where the preset sets them. The default slot 0 sets none, so it matches a
    // paragraph without a list whatever its indents.
    for (ParaInt::Type indent : {ParaInt::LeftIndent, ParaInt::FirstIndent}) {
        CAttValue value;
        if (delta.Get(CAttKey(indent), value) && value.GetInt() != atts.Get(indent))
            return false;
    }
    const CListAtts* mine = ListsOf(delta);
    const bool noList = !mine || mine->IsNone();
    const auto* theirs = dynamic_cast<const CListAtts*>(atts.Get(ParaAtt::List));
    if (!theirs || theirs->IsNone())
        return noList;
    // Extra levels in the preset are ignored: one with nine levels can match a one-level list, but
    // one with a single level cannot match three.
    if (noList || mine->GetLevelCount() < theirs->GetLevelCount())
        return false;
    for (int level = 0; level < theirs->GetLevelCount(); ++level) {
        const CListAtt* a = theirs->GetAt(level);
        const CListAtt* b = mine->GetAt(level);
        // Two missing levels are equal, one missing level is a mismatch, and two present ones are
        // compared by value.
        if (!a || !b ? a != b : !(*a == *b))
            return false;
    }
    return true;
}

int ListPresetSet::FindMatch(const CParaAttsFlat& atts) const
{
    // When several slots hold the same preset, the lowest one is returned.
    for (int slot = 0; slot < kSlots; ++slot)
        if (Matches(*m_slots[slot], atts))
            return slot;
    return -1;
}
