#pragma once

// Declared state: each persistent class lists what it stores once, as a
// constant table of attribute descriptors chained to its base's table, and
// generic code walks the table for the property form, the archive form,
// copying, equality, transforming, position snapshots and the defaults new
// objects take. A new attribute is one row; nothing else can forget it.
//
// Include this only where a table is defined or walked: the class headers
// name their table through AttributeTableBase alone.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class CArchive;
class V2DLtGeneral;
class VCAttributesMgr;

namespace Attr {
enum Flag : unsigned
{
    Property = 1u << 0,    // in the property form
    Archive = 1u << 1,     // in the archive form, in row order
    Copied = 1u << 2,      // copied by CopyFrom and compared by equality
    Transformed = 1u << 3, // follows the object's transform
    Snapshot = 1u << 4,    // kept by every position snapshot
    SnapshotFull = 1u << 5, // kept by a full position snapshot
    // A hand-written part of the archive form, at its place among the
    // archive rows: a value no handler expresses, or one read and dropped.
    ArchiveStep = 1u << 6,
    Stored = Property | Archive | Copied,
};
} // namespace Attr

// How a row's Copy may be done without calling it, for the table's copy
// plan: the bytes of a member at an offset of the owner, a text member
// there, a call that touches the row's own member alone (free to run in any
// order), or a call that must keep its place among the rows (a setter).
struct CopyPlace
{
    enum Shape
    {
        Ordered,
        Member,
        Bytes,
        Text
    };
    Shape shape = Ordered;
    std::size_t offset = 0, size = 0;
};

// A value held apart from its object: one row's part of a snapshot.
class AttributeValue
{
public:
    virtual ~AttributeValue() = default;
};

// One row: the key, the flags, the default-settings key (null when new
// objects do not take the value from the application's defaults) and the
// operations on the value the row binds.
template <typename Owner> class Attribute
{
public:
    Attribute(const char16_t* key, unsigned flags, const char16_t* defaultsKey)
        : m_key(key), m_flags(flags), m_defaultsKey(defaultsKey)
    {
    }
    virtual ~Attribute() = default;

    const char16_t* Key() const { return m_key; }
    unsigned Flags() const { return m_flags; }
    bool Has(unsigned flags) const { return (m_flags & flags) == flags; }
    const char16_t* DefaultsKey() const { return m_defaultsKey; }

    // The archive schemas that hold the row: the first (since) and, where a
    // later schema dropped it, the first that no longer does (until; 0 for
    // none).
    int Since() const { return m_since; }
    int Until() const { return m_until; }
    bool InSchema(int schema) const { return schema >= m_since && (m_until == 0 || schema < m_until); }
    void SetSchemas(int since, int until)
    {
        m_since = since;
        m_until = until;
    }
    // The row's place in an archive whose order is neither the rows' nor
    // their schemas' (a table made with ArchiveByPlace).
    int Place() const { return m_place; }
    void SetPlace(int place) { m_place = place; }

    virtual bool Exchange(PropertyExchange& ex, Owner& owner) const = 0;
    virtual void Serialize(CArchive& ar, Owner& owner) const = 0;
    // The row's part of the archive of that schema; a hand-written step
    // reads what the schema holds.
    virtual void Archive(CArchive& ar, Owner& owner, int schema) const
    {
        (void)schema;
        Serialize(ar, owner);
    }
    virtual void Copy(Owner& to, const Owner& from) const = 0;
    virtual bool Equal(const Owner& a, const Owner& b) const = 0;
    virtual void Transform(Owner& owner, const V2DLtGeneral& transform) const = 0;
    virtual void Reset(Owner& owner) const = 0;
    // A value other than the default, made by the value handler; seeds give
    // different values.
    virtual void SetOther(Owner& owner, int seed) const = 0;
    // Stores the value other than the default under the defaults key.
    virtual void StoreOther(VCAttributesMgr& attributes, const CString& key, int seed) const = 0;
    // False, with the value unchanged, when the key is missing.
    virtual bool LoadDefault(Owner& owner, const VCAttributesMgr& attributes, const CString& key) const = 0;
    virtual void StoreDefault(const Owner& owner, VCAttributesMgr& attributes, const CString& key) const = 0;
    virtual std::unique_ptr<AttributeValue> Record(const Owner& owner) const = 0;
    virtual void Restore(Owner& owner, const AttributeValue& value) const = 0;
    // Whether the value is the row's default.
    virtual bool IsDefault(const Owner& owner) const
    {
        (void)owner;
        return false;
    }
    // Where the row's value lies in the sample, measured once per table.
    virtual CopyPlace PlaceIn(const Owner& sample) const
    {
        (void)sample;
        return {};
    }

private:
    const char16_t* m_key;
    unsigned m_flags;
    const char16_t* m_defaultsKey;
    int m_since = 0;
    int m_until = 0;
    int m_place = 0;
};

template <typename Owner> class AttributeTable;

namespace Attributes {
// The snapshot rows' values, in row order.
using Snapshot = std::vector<std::unique_ptr<AttributeValue>>;
template <typename Owner>
int LoadDefaults(const AttributeTable<Owner>& table, Owner& owner, const VCAttributesMgr& attributes,
                 const CString& suffix = CString());
template <typename Owner>
Snapshot Record(const AttributeTable<Owner>& table, const Owner& owner, unsigned flag = Attr::Snapshot);
template <typename Owner> void Copy(const AttributeTable<Owner>& table, Owner& to, const Owner& from);
template <typename Owner>
void Restore(const AttributeTable<Owner>& table, Owner& owner, const Snapshot& snapshot,
             unsigned flag = Attr::Snapshot);
} // namespace Attributes

// The set of the application's defaults a class's new objects read, where
// a class keeps several (its defaults keys end in the set's name).
struct DefaultsSet
{
    const char16_t* name = nullptr;
};

// Given to a table whose archive takes its rows by the schema that added
// them (in row order within one schema) rather than in row order: each of
// its schemas appended its values after the older ones', while the rows
// stand in the order of the property form.
struct ArchiveBySchema
{
};

// Given to a table whose archive holds its rows in an order of its own,
// each row naming its place (ArchivedAt): the property form and the
// archive grew apart.
struct ArchiveByPlace
{
};

// The operations the table of a class offers on any object of the class,
// for code that knows the class only by its run-time class.
class AttributeTableBase
{
public:
    AttributeTableBase(const CRuntimeClass* cls, const AttributeTableBase* base) : m_pClass(cls), m_pBase(base) {}
    virtual ~AttributeTableBase() = default;
    AttributeTableBase(const AttributeTableBase&) = delete;
    AttributeTableBase& operator=(const AttributeTableBase&) = delete;

    const CRuntimeClass* GetClass() const { return m_pClass; }
    const AttributeTableBase* GetBase() const { return m_pBase; }

    // This table's own rows (not the base's).
    virtual std::size_t GetCount() const = 0;
    virtual const char16_t* GetKey(std::size_t row) const = 0;
    virtual unsigned GetFlags(std::size_t row) const = 0;
    virtual const char16_t* GetDefaultsKey(std::size_t row) const = 0;

    // The object as the table's class, or null.
    virtual bool Holds(const CObject& object) const = 0;
    virtual void SetOther(CObject& object, std::size_t row, int seed) const = 0;
    virtual void Reset(CObject& object, std::size_t row) const = 0;
    virtual void StoreOther(VCAttributesMgr& attributes, std::size_t row, const CString& key, int seed) const = 0;
    // Over the whole chain: the rows with all of the flags equal.
    virtual bool Equal(const CObject& a, const CObject& b, unsigned flags) const = 0;
    // The keys of the rows (whole chain) whose values differ, for messages.
    virtual CString Differences(const CObject& a, const CObject& b, unsigned flags) const = 0;
    // The class's own copy (CopyFrom, else assignment).
    virtual void CopyObject(CObject& to, const CObject& from) const = 0;
    // New-object defaults over the whole chain; how many keys were found.
    virtual int LoadDefaults(CObject& object, const VCAttributesMgr& attributes) const = 0;
    // Snapshot rows of this table, kept and put back.
    virtual std::vector<std::unique_ptr<AttributeValue>> Record(const CObject& object, unsigned flag) const = 0;
    virtual void Restore(CObject& object, const std::vector<std::unique_ptr<AttributeValue>>& values,
                         unsigned flag) const = 0;
    const char16_t* GetDefaultsSet() const { return m_defaultsSet.name; }
    // The defaults key of this table's row of the property key, or null.
    const char16_t* FindDefaultsKey(const char16_t* key) const
    {
        for (std::size_t row = 0; row < GetCount(); ++row)
            if (std::char_traits<char16_t>::compare(GetKey(row), key, std::char_traits<char16_t>::length(key) + 1) == 0)
                return GetDefaultsKey(row);
        return nullptr;
    }

    // The tables of every registered class, and the one of a class (null
    // when it has none).
    static const std::vector<const AttributeTableBase*>& All();
    static const AttributeTableBase* Find(const CRuntimeClass* cls);

protected:
    // Each class registers its table with its run-time class once.
    static void Register(const AttributeTableBase* table);

    DefaultsSet m_defaultsSet;

private:
    const CRuntimeClass* m_pClass;
    const AttributeTableBase* m_pBase;
};

// The rows of one class, after its base's (a base table of another owner
// type is walked first through AttributeBaseOf).
template <typename Owner> class AttributeTable : public AttributeTableBase
{
public:
    using Row = Attribute<Owner>;

    template <typename... Rows>
    AttributeTable(const CRuntimeClass* cls, const AttributeTableBase* base, Rows&&... rows)
        : AttributeTableBase(cls, base)
    {
        m_rows.reserve(sizeof...(rows));
        (m_rows.push_back(std::make_unique<std::decay_t<Rows>>(std::forward<Rows>(rows))), ...);
        for (const auto& row : m_rows) {
            if (row->Has(Attr::Snapshot))
                m_snapshotRows.push_back(row.get());
            if (row->Has(Attr::SnapshotFull))
                m_snapshotFullRows.push_back(row.get());
            if (row->Has(Attr::Archive) || row->Has(Attr::ArchiveStep))
                m_archiveRows.push_back(row.get());
        }
        if (cls)
            Register(this);
    }
    template <typename... Rows>
    AttributeTable(const CRuntimeClass* cls, const AttributeTableBase* base, DefaultsSet set, Rows&&... rows)
        : AttributeTable(cls, base, std::forward<Rows>(rows)...)
    {
        m_defaultsSet = set;
    }
    template <typename... Rows>
    AttributeTable(const CRuntimeClass* cls, const AttributeTableBase* base, ArchiveBySchema, Rows&&... rows)
        : AttributeTable(cls, base, std::forward<Rows>(rows)...)
    {
        std::stable_sort(m_archiveRows.begin(), m_archiveRows.end(),
                         [](const Row* a, const Row* b) { return a->Since() < b->Since(); });
    }
    template <typename... Rows>
    AttributeTable(const CRuntimeClass* cls, const AttributeTableBase* base, ArchiveByPlace, Rows&&... rows)
        : AttributeTable(cls, base, std::forward<Rows>(rows)...)
    {
        std::stable_sort(m_archiveRows.begin(), m_archiveRows.end(),
                         [](const Row* a, const Row* b) { return a->Place() < b->Place(); });
    }

    const std::vector<std::unique_ptr<const Row>>& Rows() const { return m_rows; }
    // The rows of a snapshot flag, in row order, listed once: moves record
    // thousands of snapshots, each of a few rows out of many.
    const std::vector<const Row*>& SnapshotRows(bool full) const { return full ? m_snapshotFullRows : m_snapshotRows; }
    // The archive rows and steps in archive order: row order, by first
    // schema for a table made with ArchiveBySchema, or by place for one made
    // with ArchiveByPlace.
    const std::vector<const Row*>& ArchiveRows() const { return m_archiveRows; }
    // The row of the key, or null.
    const Row* Find(std::u16string_view key) const
    {
        for (const auto& row : m_rows)
            if (key == row->Key())
                return row.get();
        return nullptr;
    }
    const Row& At(std::u16string_view key) const
    {
        const Row* row = Find(key);
        Q_ASSERT(row);
        return *row;
    }

    // The copied rows as steps that copying runs without a call per row:
    // the members copied as bytes merged into blocks where they lie side by
    // side, the texts assigned, and the remaining rows called. A row that
    // must keep its place (a setter) ends a step; the next starts after it.
    struct CopyStep
    {
        struct Block
        {
            std::size_t offset, size;
        };
        std::vector<Block> blocks;
        std::vector<std::size_t> texts;
        std::vector<const Row*> calls;
        const Row* ordered = nullptr;
    };
    // Offsets are measured on the first object copied: a member's place in
    // the table's class is the same in every object. Once planned, a copy
    // costs one load here (std::call_once sets thread-local state on every
    // call, which cost more than the copy of most rows).
    const std::vector<CopyStep>& CopySteps(const Owner& sample) const
    {
        if (const auto* planned = m_copyPlan.load(std::memory_order_acquire))
            return *planned;
        const std::lock_guard lock(m_copyPlanning);
        if (!m_copyPlan.load(std::memory_order_relaxed)) {
            m_copySteps = PlanCopy(sample);
            m_copyPlan.store(&m_copySteps, std::memory_order_release);
        }
        return m_copySteps;
    }

    std::size_t GetCount() const override { return m_rows.size(); }
    const char16_t* GetKey(std::size_t row) const override { return m_rows[row]->Key(); }
    unsigned GetFlags(std::size_t row) const override { return m_rows[row]->Flags(); }
    const char16_t* GetDefaultsKey(std::size_t row) const override { return m_rows[row]->DefaultsKey(); }

    bool Holds(const CObject& object) const override { return dynamic_cast<const Owner*>(&object) != nullptr; }
    void SetOther(CObject& object, std::size_t row, int seed) const override
    {
        m_rows[row]->SetOther(dynamic_cast<Owner&>(object), seed);
    }
    void Reset(CObject& object, std::size_t row) const override { m_rows[row]->Reset(dynamic_cast<Owner&>(object)); }
    void StoreOther(VCAttributesMgr& attributes, std::size_t row, const CString& key, int seed) const override
    {
        m_rows[row]->StoreOther(attributes, key, seed);
    }
    bool Equal(const CObject& a, const CObject& b, unsigned flags) const override
    {
        return Differences(a, b, flags).IsEmpty();
    }
    CString Differences(const CObject& a, const CObject& b, unsigned flags) const override
    {
        CString keys = GetBase() ? GetBase()->Differences(a, b, flags) : CString();
        const auto& x = dynamic_cast<const Owner&>(a);
        const auto& y = dynamic_cast<const Owner&>(b);
        for (const auto& row : m_rows) {
            if (row->Has(flags) && !row->Equal(x, y)) {
                keys += row->Key();
                keys += u' ';
            }
        }
        return keys;
    }

    void CopyObject(CObject& to, const CObject& from) const override
    {
        auto& t = dynamic_cast<Owner&>(to);
        const auto& f = dynamic_cast<const Owner&>(from);
        if constexpr (requires { t.CopyFrom(&f); })
            t.CopyFrom(&f);
        else if constexpr (requires { t.CopyFrom(f); })
            t.CopyFrom(f);
        else if constexpr (std::is_copy_assignable_v<Owner>)
            t = f;
        else
            CopyRows(to, from);
    }
    // A class without a copy of its own: the rows of each level, the base's
    // first (a base has no copy of its own either, or the class would
    // inherit it).
    void CopyRows(CObject& to, const CObject& from) const
    {
        if (GetBase())
            GetBase()->CopyObject(to, from);
        Attributes::Copy(*this, dynamic_cast<Owner&>(to), dynamic_cast<const Owner&>(from));
    }
    int LoadDefaults(CObject& object, const VCAttributesMgr& attributes) const override
    {
        const int found = GetBase() ? GetBase()->LoadDefaults(object, attributes) : 0;
        const CString suffix = m_defaultsSet.name ? CString(m_defaultsSet.name) : CString();
        return found + Attributes::LoadDefaults(*this, dynamic_cast<Owner&>(object), attributes, suffix);
    }
    std::vector<std::unique_ptr<AttributeValue>> Record(const CObject& object, unsigned flag) const override
    {
        return Attributes::Record(*this, dynamic_cast<const Owner&>(object), flag);
    }
    void Restore(CObject& object, const std::vector<std::unique_ptr<AttributeValue>>& values,
                 unsigned flag) const override
    {
        Attributes::Restore(*this, dynamic_cast<Owner&>(object), values, flag);
    }

private:
    std::vector<CopyStep> PlanCopy(const Owner& sample) const
    {
        std::vector<CopyStep> steps(1);
        const auto closeBlocks = [](CopyStep& step) {
            auto& blocks = step.blocks;
            std::sort(blocks.begin(), blocks.end(),
                      [](const auto& a, const auto& b) { return a.offset < b.offset; });
            std::vector<typename CopyStep::Block> merged;
            for (const auto& block : blocks) {
                if (!merged.empty() && block.offset <= merged.back().offset + merged.back().size)
                    merged.back().size =
                        std::max(merged.back().offset + merged.back().size, block.offset + block.size) -
                        merged.back().offset;
                else
                    merged.push_back(block);
            }
            blocks = std::move(merged);
        };
        for (const auto& row : m_rows) {
            if (!row->Has(Attr::Copied))
                continue;
            const CopyPlace place = row->PlaceIn(sample);
            CopyStep& step = steps.back();
            switch (place.shape) {
            case CopyPlace::Bytes:
                step.blocks.push_back({place.offset, place.size});
                break;
            case CopyPlace::Text:
                step.texts.push_back(place.offset);
                break;
            case CopyPlace::Member:
                step.calls.push_back(row.get());
                break;
            case CopyPlace::Ordered:
                step.ordered = row.get();
                closeBlocks(step);
                steps.emplace_back();
                break;
            }
        }
        closeBlocks(steps.back());
        return steps;
    }

    std::vector<std::unique_ptr<const Row>> m_rows;
    std::vector<const Row*> m_snapshotRows;
    std::vector<const Row*> m_snapshotFullRows;
    std::vector<const Row*> m_archiveRows;
    mutable std::mutex m_copyPlanning;
    mutable std::atomic<const std::vector<CopyStep>*> m_copyPlan{nullptr};
    mutable std::vector<CopyStep> m_copySteps;
};

// The generic walks over one table's own rows. A class whose base has a
// table walks the base's first in its own code (the base's operation), so
// each level keeps its own owner type and no cast runs per row.
namespace Attributes {

// Both directions of the property form; false when a read is refused.
template <typename Owner> bool Exchange(const AttributeTable<Owner>& table, PropertyExchange& ex, Owner& owner)
{
    bool ok = true;
    for (const auto& row : table.Rows())
        if (row->Has(Attr::Property) && !row->Exchange(ex, owner))
            ok = false;
    return ok;
}

// The same over the rows [begin, end) alone, for a class whose form puts
// hand-written keys between runs of rows.
template <typename Owner>
bool Exchange(const AttributeTable<Owner>& table, PropertyExchange& ex, Owner& owner, std::size_t begin,
              std::size_t end)
{
    bool ok = true;
    const auto& rows = table.Rows();
    for (std::size_t i = begin; i < end && i < rows.size(); ++i)
        if (rows[i]->Has(Attr::Property) && !rows[i]->Exchange(ex, owner))
            ok = false;
    return ok;
}

template <typename Owner> void Serialize(const AttributeTable<Owner>& table, CArchive& ar, Owner& owner)
{
    for (const auto& row : table.Rows())
        if (row->Has(Attr::Archive))
            row->Serialize(ar, owner);
}

// The same over the rows [begin, end) alone, for a class whose archive grew
// by rows with its schema: an older schema holds only the rows before end.
template <typename Owner>
void Serialize(const AttributeTable<Owner>& table, CArchive& ar, Owner& owner, std::size_t begin, std::size_t end)
{
    const auto& rows = table.Rows();
    for (std::size_t i = begin; i < end && i < rows.size(); ++i)
        if (rows[i]->Has(Attr::Archive))
            rows[i]->Serialize(ar, owner);
}

// The archive of a class with a schema, inside the class's own prelude:
// the rows and steps the schema holds, in archive order. Storing passes the
// current schema, so a dropped row is only ever read.
template <typename Owner>
void Serialize(const AttributeTable<Owner>& table, CArchive& ar, Owner& owner, int schema)
{
    for (const auto* row : table.ArchiveRows())
        if (row->InSchema(schema))
            row->Archive(ar, owner, schema);
}

// One level of a class hierarchy in the property form, for a class whose
// exchange calls its base's (base): storing writes the base's keys, then
// the level's; loading reads the level's, then the base's, and a refused
// read leaves the level's rows as they were.
template <typename Owner, typename Base>
bool ExchangeLevel(const AttributeTable<Owner>& table, PropertyExchange& ex, Owner& owner, Base&& base)
{
    if (ex.IsStoring()) {
        const bool stored = base();
        Exchange(table, ex, owner);
        return stored;
    }
    Snapshot kept = Record(table, owner, Attr::Property);
    if (Exchange(table, ex, owner) && base())
        return true;
    Restore(table, owner, kept, Attr::Property);
    return false;
}

// A text that already shares the other's buffer is left as it is: assigning
// it would only count the buffer's users up and down, two atomic writes on
// the buffer's own cache line.
inline void AssignText(CString& to, const CString& from)
{
    const QString& t = to.ToQString();
    const QString& f = from.ToQString();
    if (t.isSharedWith(f) && t.constData() == f.constData() && t.size() == f.size())
        return;
    to = from;
}

template <typename Owner> void Copy(const AttributeTable<Owner>& table, Owner& to, const Owner& from)
{
    if (&to == &from)
        return;
    auto* t = reinterpret_cast<unsigned char*>(std::addressof(to));
    const auto* f = reinterpret_cast<const unsigned char*>(std::addressof(from));
    const auto& steps = table.CopySteps(from);
    for (const auto& step : steps) {
        for (const auto& block : step.blocks)
            std::memcpy(t + block.offset, f + block.offset, block.size);
        for (const std::size_t offset : step.texts)
            AssignText(*std::launder(reinterpret_cast<CString*>(t + offset)),
                       *std::launder(reinterpret_cast<const CString*>(f + offset)));
        for (const auto* row : step.calls)
            row->Copy(to, from);
        if (step.ordered)
            step.ordered->Copy(to, from);
    }
}

// The table's rows from an object of a base class, when it is of the
// table's class too (a subclass's CopyFrom, after its base's).
template <typename Owner, typename Base>
void CopyWhenSameClass(const AttributeTable<Owner>& table, Owner& to, const Base& from)
{
    if (const auto* same = dynamic_cast<const Owner*>(&from); same && same != &to)
        Copy(table, to, *same);
}

// Equality over the rows with all of the flags, for a class's operator==.
template <typename Owner>
bool Equal(const AttributeTable<Owner>& table, const Owner& a, const Owner& b, unsigned flags = Attr::Copied)
{
    for (const auto& row : table.Rows())
        if (row->Has(flags) && !row->Equal(a, b))
            return false;
    return true;
}

template <typename Owner>
void Transform(const AttributeTable<Owner>& table, Owner& owner, const V2DLtGeneral& transform)
{
    for (const auto& row : table.Rows())
        if (row->Has(Attr::Transformed))
            row->Transform(owner, transform);
}

template <typename Owner> void Reset(const AttributeTable<Owner>& table, Owner& owner)
{
    for (const auto& row : table.Rows())
        row->Reset(owner);
}

// Whether every row in [begin, end) holds its default.
template <typename Owner>
bool AtDefaults(const AttributeTable<Owner>& table, const Owner& owner, std::size_t begin, std::size_t end)
{
    const auto& rows = table.Rows();
    for (std::size_t i = begin; i < end && i < rows.size(); ++i)
        if (!rows[i]->IsDefault(owner))
            return false;
    return true;
}

// The rows with a defaults key read from the application's defaults; the
// suffix names the set where a class keeps several ("Text", "Shape").
// Answers how many keys were found.
template <typename Owner>
int LoadDefaults(const AttributeTable<Owner>& table, Owner& owner, const VCAttributesMgr& attributes,
                 const CString& suffix)
{
    int found = 0;
    for (const auto& row : table.Rows())
        if (row->DefaultsKey() && row->LoadDefault(owner, attributes, CString(row->DefaultsKey()) + suffix))
            ++found;
    return found;
}

// The rows of the snapshot flag, recorded and put back in row order.
template <typename Owner> Snapshot Record(const AttributeTable<Owner>& table, const Owner& owner, unsigned flag)
{
    Snapshot snapshot;
    if (flag == Attr::Snapshot || flag == Attr::SnapshotFull) {
        const auto& rows = table.SnapshotRows(flag == Attr::SnapshotFull);
        snapshot.reserve(rows.size());
        for (const auto* row : rows)
            snapshot.push_back(row->Record(owner));
        return snapshot;
    }
    for (const auto& row : table.Rows())
        if (row->Has(flag))
            snapshot.push_back(row->Record(owner));
    return snapshot;
}

template <typename Owner>
void Restore(const AttributeTable<Owner>& table, Owner& owner, const Snapshot& snapshot, unsigned flag)
{
    std::size_t i = 0;
    if (flag == Attr::Snapshot || flag == Attr::SnapshotFull) {
        for (const auto* row : table.SnapshotRows(flag == Attr::SnapshotFull))
            if (i < snapshot.size())
                row->Restore(owner, *snapshot[i++]);
        return;
    }
    for (const auto& row : table.Rows())
        if (row->Has(flag) && i < snapshot.size())
            row->Restore(owner, *snapshot[i++]);
}

// A read that either succeeds as a whole or leaves the object as it was:
// the read runs on a copy (a copy of the defaults when fromDefaults), which
// moves in only when the read answers true. Exceptions leave the object too.
template <typename Owner, typename Read> bool ReadWhole(Owner& owner, bool fromDefaults, Read&& read)
{
    Owner copy = fromDefaults ? Owner() : owner;
    if (!read(copy))
        return false;
    owner = std::move(copy);
    return true;
}

// Both directions of a class whose keys one member exchanges and whose
// failed read leaves it as it was: writing runs on the object, reading
// through ReadWhole.
template <typename Owner>
bool ExchangeWhole(PropertyExchange& ex, Owner& owner, bool fromDefaults,
                   bool (Owner::*values)(PropertyExchange&))
{
    if (ex.IsStoring())
        return (owner.*values)(ex);
    return ReadWhole(owner, fromDefaults, [&](Owner& read) { return (read.*values)(ex); });
}

} // namespace Attributes
