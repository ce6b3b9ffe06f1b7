/*
 * Keeps a paragraph's list attributes by level, compares and hashes them, and carries them to and
 * from archives and property nodes. They sit in a vector indexed by level, where a null entry is a
 * gap and the last entry is never null. SetAt and both kinds of read go through PutLevel, which
 * keeps that rule and stores clones. Both stored forms run through one attribute table, whose
 * single row leaves the work to LevelList.
 */
#include "platform/story/atts/CListAtts.h"

#include <QVector>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Story {

IMPLEMENT_SERIAL(CListAtts, CAtt, 0)

namespace {

using Levels = std::vector<Kernel::CPtr<const CListAtt>>;

// A copy of the list at the level (none for null); no trailing levels
// without one are kept.
void PutLevel(Levels& levels, int level, const CListAtt* list)
{
    if (level < 0 || level >= CListAtt::kMaxLevels)
        throw std::out_of_range("list level out of range");
    // Levels skipped over become nulls: level 3 on an empty vector gives four entries, the first
    // three null.
    if (size_t(level) >= levels.size())
        levels.resize(size_t(level) + 1);
    // The clone is made before the old entry is let go, so the caller may pass the very object
    // held here. The loop then restores the rule about the end: clearing level 2 of {list, null,
    // list} leaves one entry.
    levels[size_t(level)] = list ? Kernel::CPtr<const CListAtt>(list->Clone()) : Kernel::CPtr<const CListAtt>();
    while (!levels.empty() && !levels.back())
        levels.pop_back();
}

// The levels, a child of the key for each level with a list, holding its
// "Index" and its list under "List"; in the archive a count and, for each
// level, a flag and the list when the flag is set. A read replaces them as
// a whole and refuses a level out of range or given twice.
struct LevelList : Attr::PlainValue<Levels>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Levels& value, const Levels&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            for (size_t i = 0; i < value.size(); ++i) {
                if (!value[i])
                    continue;
                IClassProperty* child = node->AddChild(CString(key));
                child->SetValue(CString(u"Index"), CVariant(int(i)));
                CListAtt copy(*value[i]);
                VorelGDI::Props::WriteObject(child, CString(u"List"), &copy);
            }
            return true;
        }
        QVector<IClassProperty*> children;
        node->GetChildren(CString(key), children);
        // Gathered apart from the caller's value, so a refusal halfway leaves that value
        // untouched. No children at all is a good read of an empty list.
        Levels read;
        for (IClassProperty* child : children) {
            CVariant stored;
            int index = -1;
            // An index past the end so far, or on a null entry, is free, so children may come in
            // any order.
            if (!child->GetValue(CString(u"Index"), stored) || !stored.ToInt(index) || index < 0 ||
                index >= CListAtt::kMaxLevels || (size_t(index) < read.size() && read[size_t(index)]))
                return false;
            bool found = false;
            const std::unique_ptr<CListAtt> list =
                VorelGDI::Props::ReadOwnedObject<CListAtt>(child, CString(u"List"), found);
            if (!list)
                return false;
            PutLevel(read, index, list.get());
        }
        value = std::move(read);
        return true;
    }
    void Serialize(CArchive& ar, Levels& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteCount(value.size());
            for (const auto& level : value) {
                // Gaps are written here too: {list, null, list} gives count 3 and the flags true,
                // false, true. On reading, the loop index passes over a gap, so the last list
                // returns to level 2.
                ar << bool(level);
                if (level)
                    CListAtt(*level).Serialize(ar);
            }
            return;
        }
        const ULONGLONG count = ar.ReadCount(1);
        // Checked before the loop, so a damaged count cannot drive the reading: 9 passes, 10
        // throws.
        if (count > ULONGLONG(CListAtt::kMaxLevels))
            throw CArchiveException(CArchiveException::badIndex);
        Levels read;
        for (ULONGLONG i = 0; i < count; ++i) {
            bool present = false;
            ar >> present;
            if (!present)
                continue;
            CListAtt level;
            level.Serialize(ar);
            PutLevel(read, int(i), &level);
        }
        value = std::move(read);
    }
    bool Equal(const Levels& a, const Levels& b) const
    {
        // Giving both ends makes vectors of different length unequal without reading past the
        // shorter one.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto& x, const auto& y) { return AttEquals(x.get(), y.get()); });
    }
    Levels Other(const Levels& def, int seed) const
    {
        // Seeds 0, 1 and 2 replace level 1, 2 and 3 of the default; seed 0 puts a numbered list at
        // level 1.
        CListAtts made;
        made.SetDefaultAt(1 + seed % 3);
        Levels other = def;
        for (int i = 0; i < made.GetLevelCount(); ++i)
            if (made.GetAt(i))
                PutLevel(other, i, made.GetAt(i));
        return other;
    }
};

} // namespace

const CListAtt* CListAtts::GetAt(int level) const
{
    if (level < 0 || level >= GetLevelCount())
        return nullptr;
    return m_levels[size_t(level)].get();
}

void CListAtts::SetAt(int level, const CListAtt* list)
{
    PutLevel(m_levels, level, list);
}

void CListAtts::SetDefaultAt(int level)
{
    auto* list = new CListAtt(level % 2 == 0 ? ParaList::Bullet : ParaList::Number);
    // Owns the new list until return, also when SetAt throws for a bad level; SetAt stores its own
    // clone.
    Kernel::CPtr<const CListAtt> held(list);
    if (list->GetType() == ParaList::Bullet) {
        list->SetMarker({{CString(u"\u2022"), -1}});
    } else {
        list->SetMarker({{CString(), level}, {CString(u"."), -1}});
    }
    // Level 0 gets 18000 and level 2 gets 54000.
    list->SetLeftIndent(18000 * (level + 1));
    list->SetFirstIndent(-18000);
    SetAt(level, list);
}

bool CListAtts::IsNone() const
{
    for (const auto& level : m_levels)
        if (level && level->GetType() != ParaList::None)
            return false;
    return true;
}

bool CListAtts::IsMultiLevel() const
{
    int count = 0;
    for (const auto& level : m_levels)
        if (level && level->GetType() != ParaList::None)
            ++count;
    return count > 1;
}

size_t CListAtts::GetHash() const
{
    // A gap adds 0 instead of being skipped, so the position of a list counts in the hash.
    size_t h = 0x1158;
    for (const auto& level : m_levels)
        h = HashCombine(h, level ? level->GetHash() : 0);
    return h;
}

bool CListAtts::IsEqual(const CAtt& other) const
{
    const auto& o = static_cast<const CListAtts&>(other);
    // With no trailing nulls kept, equal lists have equal sizes, so a difference settles it.
    if (m_levels.size() != o.m_levels.size())
        return false;
    for (size_t i = 0; i < m_levels.size(); ++i)
        if (!AttEquals(m_levels[i].get(), o.m_levels[i].get()))
            return false;
    return true;
}

// Schema 0: level count, then per level a flag and, when set, the level's
// attribute in its own form.
const AttributeTable<CListAtts>& CListAtts::GetAttributeTable()
{
    using Self = CListAtts;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CListAtts), nullptr, Attr::Field(&Self::m_levels, u"Level", LevelList{}, Levels(), Attr::Stored));
    return table;
}

void CListAtts::Serialize(CArchive& ar)
{
    CAtt::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CListAtts::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return CAtt::ExchangeProperties(ex); });
}

} // namespace Story
