/*
 * Records changes to one side's attributes, glyph or paragraph, as a list of entries sorted by
 * packed key with at most one entry per key. An entry sets a value, clears to the default, sets a
 * view flag or applies an edit, and single changes enter through Put, which checks them. Views are
 * filed under the integer behind them, so a flag and its integer cannot stand side by side. Merge
 * folds a later delta into this one, ApplyTo carries the entries out on a set, and SetToDifference
 * builds a delta from two sets. Once m_bImmutable is set, the changing methods throw.
 */
#include "platform/story/atts/CAttsDeltaBase.h"

#include <QVector>
#include <algorithm>
#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/CAttEdit.h"

namespace Story {

namespace {

// Indexed by the number of the Op, so the order must follow that enum. The names are stored in the
// property form, and ReadProperties loops over exactly these four.
const char16_t* const kOpNames[] = {u"Set", u"Clear", u"View", u"Edit"};

// Null when the value is not an object, holds none or holds an attribute that is no edit, so
// callers that have not been through CheckEntry must test the result.
const CAttEdit* AsEdit(const CAttValue& value)
{
    return dynamic_cast<const CAttEdit*>(value.GetAtt());
}

} // namespace

// m_bImmutable and the reference count are not taken over from other.
CAttsDeltaBase::CAttsDeltaBase(const CAttsDeltaBase& other)
    : Kernel::CRefCount(), m_bGlyph(other.m_bGlyph), m_entries(other.m_entries)
{
}

void CAttsDeltaBase::CheckMutable() const
{
    if (m_bImmutable)
        throw std::logic_error("a shared attribute delta cannot change");
}

// A binary search, so m_entries must stay sorted by packed. Views have to be turned into their
// stored key before the call.
const CAttsDeltaBase::Entry* CAttsDeltaBase::Find(int packed) const
{
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), packed,
                               [](const Entry& e, int p) { return e.packed < p; });
    return (it != m_entries.end() && it->packed == packed) ? &*it : nullptr;
}

void CAttsDeltaBase::CheckEntry(const Entry& entry) const
{
    const CAttKey key = entry.Key();
    // A temporary set of the same side lends its own key and value checks, so that a delta is held
    // to the same rules as the sets it is applied to.
    CAttsValues(m_bGlyph).CheckKey(key);
    switch (entry.op) {
    case Op::Set:
        CAttsValues(m_bGlyph).CheckValue(key, entry.value);
        break;
    case Op::Clear:
        break;
    case Op::View:
        // The key of a view entry is the integer, not the flag: bold is kept as Weight with a bool
        // value.
        if (!(key == CAttKey(GlyphInt::Weight) || key == CAttKey(GlyphInt::Underline)) ||
            entry.value.GetKind() != CAttValue::Kind::Bool)
            throw std::invalid_argument("a view entry must be a flag on glyph int 10 or 11");
        break;
    case Op::Edit:
        // EditClassOf is tested first because it is null for keys that take no edits, and IsKindOf
        // needs a class.
        if (!CAttValue::EditClassOf(key) || !AsEdit(entry.value) ||
            !entry.value.GetAtt()->IsKindOf(CAttValue::EditClassOf(key)))
            throw std::invalid_argument("an edit entry must hold an edit of its attribute");
        break;
    default:
        throw std::invalid_argument("unknown attribute delta operation");
    }
}

void CAttsDeltaBase::Put(const Entry& entry)
{
    CheckMutable();
    // Checked before the list is touched, so a refused entry leaves the delta as it was.
    CheckEntry(entry);
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), entry.packed,
                               [](const Entry& e, int p) { return e.packed < p; });
    // A new entry replaces the earlier one for its key outright; combining the two is the work of
    // Merge.
    if (it != m_entries.end() && it->packed == entry.packed)
        *it = entry;
    else
        m_entries.insert(it, entry);
}

// A view and its integer answer alike: after setting Weight, the delta also contains Bold.
bool CAttsDeltaBase::Contains(CAttKey key) const
{
    key.Check();
    return Find(key.Stored().Packed()) != nullptr;
}

bool CAttsDeltaBase::Get(CAttKey key, CAttValue& out) const
{
    key.Check();
    const CAttKey stored = key.Stored();
    const Entry* e = Find(stored.Packed());
    if (!e)
        return false;
    CAttValue value;
    switch (e->op) {
    case Op::Set:
    case Op::Edit:
        // For an edit this is the edit object itself, not the attribute that results from it, as
        // that depends on the set it will be applied to.
        value = e->value;
        break;
    case Op::Clear:
        value = CAttValue::GetDefault(stored);
        break;
    case Op::View:
        if (key.IsView()) {
            out = e->value;
            return true;
        }
        // The integer is asked for but only a flag is known. The delta cannot see the integer it
        // will meet in a set, so the flag is resolved against 0.
        value = CAttsValues::ResolveView(CAttsValues::ViewOf(stored), e->value.GetBool(), 0);
        break;
    }
    if (key.IsView())
        out = key.id == GlyphBool::Bold ? value.GetInt() >= 600 : value.GetInt() != 0;
    else
        out = value;
    return true;
}

void CAttsDeltaBase::Set(CAttKey key, const CAttValue& value)
{
    key.Check();
    if (key.IsView()) {
        if (value.GetKind() != CAttValue::Kind::Bool)
            throw std::invalid_argument("text attribute value of the wrong kind");
        // Bold, glyph bool 201, is filed under glyph int 10, so its packed key is 10 and not 2 *
        // 1024 + 201 = 2249. This is what makes it replace an earlier Weight entry.
        Put({key.Stored().Packed(), Op::View, value});
        return;
    }
    Put({key.Packed(), Op::Set, value});
}

// Only paragraph tab stops take edits; another key is refused by CheckEntry.
void CAttsDeltaBase::SetEdit(CAttKey key, const CAttValue& edit)
{
    Put({key.Packed(), Op::Edit, edit});
}

// Clearing a view clears the whole integer behind it, so clearing Bold puts Weight back to its
// default.
void CAttsDeltaBase::Clear(CAttKey key)
{
    key.Check();
    Put({key.Stored().Packed(), Op::Clear, CAttValue()});
}

// Takes out the entry altogether, so the attribute is left alone when the delta is applied; Clear
// would reset it. Removing Bold also drops an entry that set Weight as a number.
bool CAttsDeltaBase::Remove(CAttKey key)
{
    CheckMutable();
    key.Check();
    const int packed = key.Stored().Packed();
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [packed](const Entry& e) { return e.packed == packed; });
    if (it == m_entries.end())
        return false;
    m_entries.erase(it);
    return true;
}

void CAttsDeltaBase::Remove(const CAttsDeltaBase& other)
{
    CheckMutable();
    // Only keys are compared; the operations and values in other play no part.
    std::erase_if(m_entries, [&other](const Entry& e) { return other.Find(e.packed) != nullptr; });
}

// Makes this delta have the effect of itself followed by later. Where an earlier entry sets or
// clears the key, its outcome is known, so a later view or edit can be worked out into a plain
// Set. Over an earlier view or edit the base value is unknown, and each pair needs its own rule.
void CAttsDeltaBase::Merge(const CAttsDeltaBase& later)
{
    CheckMutable();
    if (later.m_bGlyph != m_bGlyph)
        throw std::invalid_argument("merging a delta of the other side");
    for (const Entry& e : later.m_entries) {
        const Entry* before = Find(e.packed);
        // A later Set or Clear does not depend on what came before, and without an earlier entry
        // there is nothing to combine, so the later entry is taken as it is.
        if (!before || e.op == Op::Set || e.op == Op::Clear) {
            Put(e);
            continue;
        }
        const CAttKey key = e.Key();
        if (e.op == Op::View) {
            if (before->op == Op::View) {
                // The same flag twice is one view; a flipped flag always
                // changes the integer, to the plain value of the new flag.
                if (before->value.GetBool() != e.value.GetBool()) {
                    const CAttKey view = CAttsValues::ViewOf(key);
                    const CAttValue flagged = CAttsValues::ResolveView(view, before->value.GetBool(), 0);
                    Put({e.packed, Op::Set, CAttsValues::ResolveView(view, e.value.GetBool(), flagged)});
                }
                continue;
            }
            // An earlier edit cannot turn up here: CheckEntry allows views only on two glyph
            // integers and edits only on paragraph tab stops. What remains is Set, with its own
            // value, or Clear, with the default.
            const CAttValue current = before->op == Op::Set ? before->value : CAttValue::GetDefault(key);
            Put({e.packed, Op::Set,
                 CAttsValues::ResolveView(CAttsValues::ViewOf(key), e.value.GetBool(), current)});
            continue;
        }
        // An edit over what the earlier entry left.
        const CAttEdit* edit = AsEdit(e.value);
        if (before->op == Op::Edit) {
            // The order matters: the earlier edit is the receiver and the later one the argument
            // of Then.
            Put({e.packed, Op::Edit,
                 CAttValue(Kernel::CPtr<const CAtt>(AsEdit(before->value)->Then(*edit)))});
            continue;
        }
        const CAttValue current = before->op == Op::Set ? before->value : CAttValue::GetDefault(key);
        // After a Clear the default tab stops are null, so the edit is applied to nothing held and
        // the result is stored as a Set.
        Put({e.packed, Op::Set, CAttValue(edit->ApplyTo(current.GetAtt()))});
    }
}

// Tells whether the set already shows what the delta asks for. An empty delta is contained in
// every set of its own side.
bool CAttsDeltaBase::IsContainedIn(const CAttsValues& values) const
{
    if (values.IsGlyph() != m_bGlyph)
        return false;
    for (const Entry& e : m_entries) {
        const CAttKey key = e.Key();
        switch (e.op) {
        case Op::Set:
            if (values.Get(key) != e.value)
                return false;
            break;
        case Op::Clear:
            if (values.Get(key) != CAttValue::GetDefault(key))
                return false;
            break;
        case Op::View:
            // Only the flag is compared, so the exact integer behind it does not matter.
            if (values.Get(CAttsValues::ViewOf(key)).GetBool() != e.value.GetBool())
                return false;
            break;
        case Op::Edit:
            if (!AsEdit(e.value)->IsSatisfiedBy(values.Get(key).GetAtt()))
                return false;
            break;
        }
    }
    return true;
}

void CAttsDeltaBase::ApplyTo(CAttsValues& values) const
{
    // Tested before the loop, so a delta of the wrong side changes nothing in values.
    if (values.IsGlyph() != m_bGlyph)
        throw std::invalid_argument("applying a delta of the other side");
    for (const Entry& e : m_entries) {
        const CAttKey key = e.Key();
        switch (e.op) {
        case Op::Set:
            values.Set(key, e.value);
            break;
        case Op::Clear:
            values.Reset(key);
            break;
        case Op::View:
            // Goes through the view key and not the integer key, because the entry holds a bool
            // and the set must work out the integer from what it holds.
            values.Set(CAttsValues::ViewOf(key), e.value);
            break;
        case Op::Edit:
            values.Set(key, CAttValue(AsEdit(e.value)->ApplyTo(values.Get(key).GetAtt())));
            break;
        }
    }
}

void CAttsDeltaBase::SetToDifference(const CAttsValues& to, const CAttsValues& from)
{
    CheckMutable();
    if (to.IsGlyph() != m_bGlyph || from.IsGlyph() != m_bGlyph)
        throw std::invalid_argument("difference of sets of the other side");
    m_entries.clear();
    std::vector<int> keys;
    // Keys come from both sets, since one held only by from has to be changed as well. The sort
    // brings duplicates together for std::unique and also keeps m_entries in order, as the entries
    // below are appended without Put.
    for (const auto& [packed, value] : to.GetEntries())
        keys.push_back(packed);
    for (const auto& [packed, value] : from.GetEntries())
        keys.push_back(packed);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (int packed : keys) {
        const CAttKey key = CAttKey::FromPacked(packed);
        const CAttValue target = to.Get(key);
        if (target == from.Get(key))
            continue;
        // With Size at 24000 in from, a target of 12000, the default, becomes a Clear, and a
        // target of 18000 becomes a Set.
        if (target == CAttValue::GetDefault(key))
            m_entries.push_back({packed, Op::Clear, CAttValue()});
        else
            m_entries.push_back({packed, Op::Set, target});
    }
}

bool CAttsDeltaBase::operator==(const CAttsDeltaBase& other) const
{
    return m_bGlyph == other.m_bGlyph && m_entries == other.m_entries;
}

size_t CAttsDeltaBase::GetHash() const
{
    // Different seeds keep the two sides apart even when both deltas are empty. Because entries
    // are sorted, the order in which changes were made does not affect the hash.
    size_t h = m_bGlyph ? 0xD61 : 0xD50;
    for (const Entry& e : m_entries)
        h = HashCombine(HashCombine(HashCombine(h, size_t(e.packed)), size_t(e.op)), e.value.GetHash());
    return h;
}

// Archive: schema (LONG 0), count, then per entry: family (BYTE), number
// (LONG), operation (BYTE), and for Set, View and Edit the value (a view
// is a bool value, an edit an attribute object). Entries come sorted by
// key, one per key.
void CAttsDeltaBase::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar.WriteCount(m_entries.size());
        for (Entry& e : m_entries) {
            const CAttKey key = e.Key();
            ar << BYTE(key.family) << LONG(key.id) << BYTE(e.op);
            if (e.op == Op::View)
                e.value.Serialize(ar, CAttValue::Kind::Bool);
            else if (e.op != Op::Clear)
                e.value.Serialize(ar, CAttValue::KindOf(key.family));
        }
        return;
    }
    // Placed after the storing branch, so a shared delta can still be written but not read into.
    CheckMutable();
    // 6 bytes is the shortest entry, a Clear: 1 for the family, 4 for the number and 1 for the
    // operation.
    const ULONGLONG count = ar.ReadCount(6);
    std::vector<Entry> entries;
    entries.reserve(size_t(count));
    for (ULONGLONG i = 0; i < count; ++i) {
        BYTE family = 0, op = 0;
        LONG id = 0;
        ar >> family >> id >> op;
        try {
            // Family, number and operation are checked before they are packed and cast, and a
            // failure is turned into the archive's own exception.
            CAttKey(static_cast<AttFamily>(family), id).Check();
            if (op > BYTE(Op::Edit))
                throw std::invalid_argument("operation");
        } catch (const std::exception&) {
            throw CArchiveException(CArchiveException::badIndex);
        }
        const CAttKey key(static_cast<AttFamily>(family), id);
        Entry e{key.Packed(), static_cast<Op>(op), CAttValue()};
        if (e.op == Op::View) {
            e.value.Serialize(ar, CAttValue::Kind::Bool);
        } else if (e.op == Op::Edit) {
            const CRuntimeClass* edit = CAttValue::EditClassOf(key);
            // A key that takes no edits is still read, with CAttEdit as the class, and then
            // refused by CheckEntry below.
            e.value.Serialize(ar, CAttValue::KindOf(key.family), edit ? edit : RUNTIME_CLASS(CAttEdit));
        } else if (e.op != Op::Clear) {
            e.value.Serialize(ar, CAttValue::KindOf(key.family), CAttValue::ClassOf(key));
        }
        try {
            CheckEntry(e);
        } catch (const std::exception&) {
            throw CArchiveException(CArchiveException::badIndex);
        }
        // Keys must strictly rise, which rules out duplicates and wrong order at once: 10 followed
        // by 10 or by 7 is refused. Find depends on this order, and Put is not used here to
        // restore it.
        if (!entries.empty() && entries.back().packed >= e.packed)
            throw CArchiveException(CArchiveException::badIndex);
        entries.push_back(std::move(e));
    }
    // Replaced only when all entries have been read, so an exception part way leaves the delta
    // unchanged.
    m_entries = std::move(entries);
}

void CAttsDeltaBase::WriteProperties(IClassProperty* node) const
{
    for (const Entry& e : m_entries) {
        const CAttKey key = e.Key();
        IClassProperty* child = node->AddChild(CString(u"Change"));
        WriteAttKey(child, key);
        child->SetValue(CString(u"Op"), CVariant(CString(kOpNames[int(e.op)])));
        if (e.op != Op::Clear)
            e.value.WriteProperty(child, CString(u"Value"));
    }
}

bool CAttsDeltaBase::ReadProperties(IClassProperty* node)
{
    CheckMutable();
    // Entries are gathered in a separate delta and moved over at the end, so a false result leaves
    // this one as it was. Children may come in any order, because Put sorts them in.
    CAttsDeltaBase read(m_bGlyph);
    QVector<IClassProperty*> children;
    node->GetChildren(CString(u"Change"), children);
    for (IClassProperty* child : children) {
        AttFamily family;
        int id = 0;
        if (!ReadAttKey(child, family, id))
            return false;
        CVariant v;
        CString name;
        if (!child->GetValue(CString(u"Op"), v) || !v.ToString(name))
            return false;
        int op = -1;
        for (int i = 0; i < 4; ++i)
            if (name == CString(kOpNames[i]))
                op = i;
        if (op < 0)
            return false;
        // ReadAttKey does not check the number, and one above kMaxId would pack into the key of
        // another family.
        if (id < 0 || id > CAttKey::kMaxId)
            return false;
        Entry e{CAttKey(family, id).Packed(), static_cast<Op>(op), CAttValue()};
        try {
            if (e.op == Op::View) {
                if (!e.value.ReadProperty(child, CString(u"Value"), CAttValue::Kind::Bool))
                    return false;
            } else if (e.op != Op::Clear) {
                if (!e.value.ReadProperty(child, CString(u"Value"), CAttValue::KindOf(family)))
                    return false;
            }
            // Put would silently overwrite the earlier entry, so a second change for the same key
            // is caught here.
            if (read.Find(e.packed))
                return false;
            // Put throws for a value that does not suit its key, such as an Edit whose object is
            // missing and was read as null; the handler turns that into false.
            read.Put(e);
        } catch (const std::exception&) {
            return false;
        }
    }
    m_entries = std::move(read.m_entries);
    return true;
}

} // namespace Story
