/*
 * Keeps an ordered list of owned fills next to a hash index of the same pointers, so that a search
 * for an equal fill compares only entries sharing its hash. The index holds pointers, not
 * positions: adding or dropping an entry must change both, while reordering leaves the index
 * alone. Contents arrive through Load on first access, or through Serialize or SetProperties,
 * which mark the table loaded themselves. Changes made by RemoveAt and ReplaceAt are told through
 * Announce, with the numbers and options the class gives in GetBroadcasts.
 */
#include "settings/FillTable.h"

#include "settings/FillTableHint.h"
#include "settings/TransTableHint.h"
#include "settings/UpdateHint.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <functional>
#include <utility>

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRefColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(FillTable, VCObject, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(TransTable, FillTable, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr const char16_t* kFillsKey = u"fills";
constexpr const char16_t* kItemKey = u"_item";

} // namespace

FillTable::~FillTable() = default;

// The 0 for adding also picks a path in Add: an equal entry is then dropped without a removal
// hint, where a nonzero number sends it through RemoveAt.
FillTable::Broadcasts FillTable::GetBroadcasts() const
{
    // Callers of a fill table tell of their own adds.
    return {0, FillTableHint::kRemoved, FillTableHint::kReplacedOld, FillTableHint::kReplacedNew, false, false};
}

const char16_t* FillTable::GetPropertiesKey() const
{
    return kFillsKey;
}

TransTable::Broadcasts TransTable::GetBroadcasts() const
{
    return {kHintAdded, kHintRemoved, kHintReplacedOld, kHintReplacedNew, true, true};
}

const char16_t* TransTable::GetPropertiesKey() const
{
    return u"Transparencies";
}

// Equal fills must hash alike, or FindHashed would miss them. Unequal fills may share a hash, as
// non-solid fills of one class and shade do here, so a hit is still compared with ==.
std::size_t FillTable::HashOf(const VorelGDI::CFill& fill)
{
    std::size_t h = std::hash<const void*>()(fill.GetRuntimeClass());
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::size_t(fill.GetShade()));
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(&fill);
    if (!solid)
        return h;
    // Equal colours share kind, name, tint, opacity and their own value. A
    // referring colour's value is another colour's, which may change while
    // the entry is kept, and an ink colour's colour word depends on the
    // CMYK mapper: neither is hashed.
    const VorelGDI::CColour& colour = solid->GetColour();
    mix(std::hash<const void*>()(colour.GetRuntimeClass()));
    mix(std::size_t(qHash(colour.GetName().ToQString())));
    // Tint and alpha go into one number: tint 2 with alpha 5 gives 2 * 257 + 5 = 519. As long as
    // alpha stays within 0 to 256, two different pairs cannot meet.
    mix(std::size_t(colour.GetTint()) * 257 + colour.GetAlpha());
    if (!dynamic_cast<const VorelGDI::CRefColour*>(&colour))
        mix(colour.IsCMYKPreferred() ? colour.GetUntintedKYMC() : colour.GetRGB());
    return h;
}

void FillTable::Index(const VorelGDI::CFill* fill)
{
    m_index.Insert(HashOf(*fill), fill);
}

// Works the hash out again from the fill, so it must run while the fill is still alive; callers
// erase or reset the entry only afterwards. The fallback walks all the slots.
void FillTable::Unindex(const VorelGDI::CFill* fill)
{
    // Changed in place after all: never leave a pointer to a deleted fill.
    if (!m_index.Erase(HashOf(*fill), fill))
        m_index.EraseAnywhere(fill);
}

void FillTable::Reindex()
{
    m_index.Clear();
    // Sized for the final count, so that no insert below has to rehash: 100 entries get 256 slots,
    // the first power of two not under 200.
    m_index.Reserve(m_entries.size());
    for (const auto& entry : m_entries)
        Index(entry.get());
}

// The flag is set after Load returns, so a Load that throws is tried again on the next access. An
// override that fills the table should use Append: Add would come back here with the flag still
// false and recurse, unless SetLoaded was called first.
void FillTable::EnsureLoaded()
{
    if (m_bLoaded)
        return;
    Load();
    m_bLoaded = true;
}

int FillTable::GetCount()
{
    EnsureLoaded();
    return static_cast<int>(m_entries.size());
}

VorelGDI::CFill* FillTable::GetFill(int i)
{
    EnsureLoaded();
    if (i < 0 || size_t(i) >= m_entries.size())
        AfxThrowInvalidArgException();
    return m_entries[size_t(i)].get();
}

int FillTable::Find(const VorelGDI::CFill& fill)
{
    EnsureLoaded();
    return FindHashed(fill, HashOf(fill));
}

// Index order says nothing about list order, so the visitor answers false to gather every equal
// entry, and the list is then scanned for the earliest of them. Without a match the list is not
// scanned at all.
int FillTable::FindHashed(const VorelGDI::CFill& fill, std::size_t hash) const
{
    std::vector<const VorelGDI::CFill*> equal;
    m_index.AnyOf(hash, [&](const VorelGDI::CFill* entry) {
        if (*entry == fill)
            equal.push_back(entry);
        return false;
    });
    if (equal.empty())
        return -1;
    const auto first = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& entry) {
        return std::find(equal.begin(), equal.end(), entry.get()) != equal.end();
    });
    return first == m_entries.end() ? -1 : int(first - m_entries.begin());
}

void FillTable::Add(const VorelGDI::CFill& fill)
{
    EnsureLoaded();
    const Broadcasts broadcasts = GetBroadcasts();
    // A copy equals the fill, so it hashes alike. The copy is made while
    // the index's slot is fetched: in a large table that slot is seldom
    // in the cache.
    const std::size_t hash = HashOf(fill);
    m_index.Prefetch(hash);
    std::unique_ptr<VorelGDI::CFill> copy(fill.Clone());
    // Only the first equal entry goes. With A, B, C, adding a fill equal to A leaves B, C, A. If
    // Append had left two entries equal to A, the second would stay ahead of the new one.
    const int existing = FindHashed(fill, hash);
    if (existing >= 0 && broadcasts.added)
        RemoveAt(existing);
    else if (existing >= 0) {
        Unindex(m_entries[size_t(existing)].get());
        m_entries.erase(m_entries.begin() + existing);
    }
    m_entries.push_back(std::move(copy));
    m_index.Insert(hash, m_entries.back().get());
    if (broadcasts.added) {
        FillTableHint hint(const_cast<VorelGDI::CFill*>(&fill), this);
        Announce(broadcasts.added, hint);
    }
    // Equal entries left before stay; none is added.
    if (m_distinct == Distinct::No)
        m_distinct = Distinct::Unknown;
}

// Leaves m_bLoaded as it is, so clearing a table that was not loaded does not keep Load from
// running on the next access.
void FillTable::Clear()
{
    m_entries.clear();
    m_index.Clear();
    m_distinct = Distinct::Yes;
}

// Takes ownership of the fill itself, where Add stores a clone. Null is not allowed, because Index
// dereferences it to hash it.
void FillTable::Append(VorelGDI::CFill* fill)
{
    m_entries.emplace_back(fill);
    Index(fill);
    m_distinct = Distinct::Unknown;
}

// Answers from m_distinct when it is known. Otherwise it assumes Yes and looks each entry up under
// its own hash, leaving out the entry itself by pointer, until an equal one turns up.
bool FillTable::HasNoEqualEntries()
{
    EnsureLoaded();
    if (m_distinct == Distinct::Unknown) {
        m_distinct = Distinct::Yes;
        for (const auto& entry : m_entries) {
            const VorelGDI::CFill* fill = entry.get();
            if (m_index.AnyOf(HashOf(*fill),
                              [fill](const VorelGDI::CFill* other) { return other != fill && *other == *fill; })) {
                m_distinct = Distinct::No;
                return false;
            }
        }
    }
    return m_distinct == Distinct::Yes;
}

bool FillTable::HasSameEntries(FillTable& other)
{
    if (GetCount() != other.GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (*GetFill(i) != *other.GetFill(i))
            return false;
    return true;
}

// The target is a position in the finished list: with A, B, C, D, moving 0 to 2 first leaves B, C,
// D and then gives B, C, A, D. The fills stay where they are in memory, so the index still holds.
void FillTable::MoveEntry(int from, int to)
{
    EnsureLoaded();
    const int count = static_cast<int>(m_entries.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    std::unique_ptr<VorelGDI::CFill> entry = std::move(m_entries[std::size_t(from)]);
    m_entries.erase(m_entries.begin() + from);
    m_entries.insert(m_entries.begin() + to, std::move(entry));
}

void FillTable::TakeEntriesFrom(FillTable& other)
{
    if (&other == this)
        return;
    // This table's own contents are about to be dropped, yet they are loaded first: otherwise the
    // next access would run Load on top of the entries taken over.
    EnsureLoaded();
    other.EnsureLoaded();
    m_entries = std::move(other.m_entries);
    m_index = std::move(other.m_index);
    m_distinct = other.m_distinct;
    // Moving the index copies its counters and leaves the old ones standing over an empty slot
    // array; Clear sets them back to zero.
    other.Clear();
}

// With equal entries in the source, each goes through Add, so A, B, A becomes B, A. Without any,
// the fills are cloned straight across and indexed in one go, which spares a search for each.
void FillTable::CopyEntriesFrom(FillTable& other)
{
    if (&other == this)
        return;
    EnsureLoaded();
    Clear();
    if (!other.HasNoEqualEntries()) {
        for (int i = 0; i < other.GetCount(); ++i)
            Add(*other.GetFill(i));
        return;
    }
    m_entries.reserve(other.m_entries.size());
    for (const auto& entry : other.m_entries)
        m_entries.emplace_back(entry->Clone());
    // m_distinct is still Yes from Clear, which holds for copies of a table without equal entries.
    Reindex();
}

void FillTable::Announce(int hint, FillTableHint& record)
{
    UpdateAllDocuments(nullptr, hint, &record);
}

void TransTable::Announce(int hint, FillTableHint& record)
{
    TransTableHint told(record.GetFill(), this);
    UpdateAllDocuments(nullptr, hint, &told);
}

// The entry leaves list and index before the hint goes out, so receivers see the table without it,
// while the local pointer keeps the fill alive until the broadcast is over. Removal cannot create
// equal entries, so m_distinct may keep its Yes.
void FillTable::RemoveAt(int i)
{
    EnsureLoaded();
    if (i < 0 || i >= int(m_entries.size()))
        throw CInvalidArgException();
    std::unique_ptr<VorelGDI::CFill> removed = std::move(m_entries[std::size_t(i)]);
    Unindex(removed.get());
    m_entries.erase(m_entries.begin() + i);
    FillTableHint hint(removed.get(), this);
    Announce(GetBroadcasts().removed, hint);
}

void FillTable::ReplaceAt(int i, const VorelGDI::CFill& fill)
{
    EnsureLoaded();
    const Broadcasts broadcasts = GetBroadcasts();
    // Only a negative index can throw, and only for a strict table; one past the end is ignored by
    // both kinds. With three entries, a TransTable throws for -1 and does nothing for 3.
    if (i < 0 && broadcasts.strictReplace)
        AfxThrowInvalidArgException();
    if (i < 0 || i >= int(m_entries.size()))
        return;
    {
        // Told while the old fill is still in its place; the reset below deletes it.
        FillTableHint old(m_entries[std::size_t(i)].get(), this);
        Announce(broadcasts.replacedOld, old);
    }
    Unindex(m_entries[std::size_t(i)].get());
    m_entries[std::size_t(i)].reset(fill.Clone());
    Index(m_entries[std::size_t(i)].get());
    m_distinct = Distinct::Unknown;
    FillTableHint replaced(broadcasts.callersObject ? const_cast<VorelGDI::CFill*>(&fill)
                                                    : m_entries[std::size_t(i)].get(),
                           this);
    Announce(broadcasts.replacedNew, replaced);
}

// The index is no help here, because its hash also takes in shade, name and tint, which an equal
// colour value does not settle. The list is scanned in order instead.
int FillTable::FindColour(const VorelGDI::CColour& colour, bool matchTint)
{
    EnsureLoaded();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(m_entries[i].get());
        if (!solid || !solid->GetColour().EqualColourValue(colour))
            continue;
        // An entry with the right value but another tint does not end the search, since a later
        // one may match both.
        if (!matchTint || solid->GetColour().GetTint() == colour.GetTint())
            return int(i);
    }
    return -1;
}

int FillTable::IndexOfColour(const VorelGDI::CColour& colour)
{
    EnsureLoaded();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(m_entries[i].get());
        if (solid && solid->GetColour() == colour)
            return int(i);
    }
    return -1;
}

// An empty name finds the first solid entry whose colour has an empty name.
int FillTable::FindColourByName(const CString& name)
{
    EnsureLoaded();
    const QString wanted = name.ToQString();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(m_entries[i].get());
        if (solid && solid->GetColour().GetName().ToQString().compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

const VorelGDI::CColour* FillTable::FindColourByRGB(DWORD rgb)
{
    EnsureLoaded();
    for (const auto& entry : m_entries)
        if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(entry.get());
            solid && solid->GetColour().GetRGB() == rgb)
            return &solid->GetColour();
    return nullptr;
}

VorelGDI::CFill* FillTable::FindSolidByColour(const VorelGDI::CColour& colour)
{
    const int found = FindColour(colour, false);
    return found < 0 ? nullptr : m_entries[std::size_t(found)].get();
}

// With A, B, C, D, E, indices 1 and 3 and dest 1, D and then B are taken out, leaving A, C, E; the
// result is A, B, D, C, E. Indices out of ascending order would name the wrong entries once
// earlier ones had gone. The hash index needs no change.
void FillTable::MoveEntries(const std::vector<int>& indices, int dest)
{
    EnsureLoaded();
    // Taken out from the last listed to the first, so that each index still
    // names the entry it named.
    std::vector<std::unique_ptr<VorelGDI::CFill>> moved;
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        if (*it < 0 || *it >= int(m_entries.size()))
            continue;
        // Inserted at the front, because the loop runs backwards and the listed order has to come
        // back.
        moved.insert(moved.begin(), std::move(m_entries[std::size_t(*it)]));
        m_entries.erase(m_entries.begin() + *it);
    }
    // dest names a place in the shortened list.
    const int at = std::clamp(dest, 0, int(m_entries.size()));
    m_entries.insert(m_entries.begin() + at, std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()));
}

void FillTable::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        EnsureLoaded();
        int schema = 0;
        VCFF::SerializeSchema(ar, schema);
        ar << LONG(m_entries.size());
        for (const auto& entry : m_entries)
            ar.WriteObject(entry.get());
        return;
    }
    Clear();
    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    // The count is checked before memory is reserved for it: at two bytes a fill, a count of 10
    // with 19 bytes left is refused.
    LONG count = 0;
    ar >> count;
    // A fill takes at least its class tag.
    if (count < 0 || ULONGLONG(count) * 2 > ar.GetRemaining())
        throw CArchiveException(CArchiveException::badIndex);
    // Fills gather in a local list, so that a throw halfway frees those already read and m_entries
    // stays empty.
    std::vector<std::unique_ptr<VorelGDI::CFill>> read;
    read.reserve(std::size_t(count));
    for (LONG i = 0; i < count; ++i) {
        auto* fill = static_cast<VorelGDI::CFill*>(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CFill)));
        if (!fill)
            throw CArchiveException(CArchiveException::badClass);
        read.emplace_back(fill);
    }
    m_entries = std::move(read);
    Reindex();
    // The archive may hold equal fills, and indexing them does not compare them.
    m_distinct = Distinct::Unknown;
    m_bLoaded = true;
}

bool FillTable::GetProperties(IClassProperty* node)
{
    if (!m_bLoaded)
        return false;
    // An empty table normally writes no list node; SetProperties reads a missing node back as an
    // empty table.
    if (m_entries.empty() && !node->WritesAllValues())
        return true;
    IClassProperty* list = node->AddChild(GetPropertiesKey());
    for (const auto& entry : m_entries)
        WriteObjectProperty(list, kItemKey, entry.get(), kWriteObjectAlways);
    return true;
}

bool FillTable::SetProperties(IClassProperty* node)
{
    Clear();
    bool all = true;
    if (IClassProperty* list = node->FindChild(GetPropertiesKey())) {
        QVector<IClassProperty*> items;
        list->GetChildren(kItemKey, items);
        for (IClassProperty* item : items) {
            VorelGDI::CFill* fill = nullptr;
            if (ReadObjectProperty(item, nullptr, fill) && fill)
                Append(fill);
            else
                all = false;
        }
    }
    // Set even when the list was missing or items failed, so that a later access does not run Load
    // over the result.
    m_bLoaded = true;
    return all;
}
