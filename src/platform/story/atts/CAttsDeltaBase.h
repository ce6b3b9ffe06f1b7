#pragma once

#include <vector>

#include "platform/kernel/CRefCount.h"
#include "platform/mfc/Types.h"
#include "platform/story/atts/CAttsValues.h"

namespace Story {

// A set of changes to the attributes of one side: each entry sets an
// attribute, clears it back to its default, sets a view flag (glyph bool
// 201 or 202, kept on the integer behind it) or edits the attribute object
// held (tab-stop deltas). The shared part of glyph and paragraph deltas.
//
// Deltas are shared by reference; once made immutable they refuse every
// change (std::logic_error), and a writable copy comes from the copy
// constructor.
class CAttsDeltaBase : public Kernel::CRefCount
{
public:
    enum class Op : BYTE
    {
        Set = 0,
        Clear = 1,
        View = 2,
        Edit = 3
    };
    struct Entry
    {
        int packed = 0;
        Op op = Op::Set;
        CAttValue value;
        CAttKey Key() const { return CAttKey::FromPacked(packed); }
        bool operator==(const Entry& other) const
        {
            return packed == other.packed && op == other.op && value == other.value;
        }
    };

    CAttsDeltaBase(const CAttsDeltaBase& other);
    CAttsDeltaBase& operator=(const CAttsDeltaBase&) = delete;

    bool IsGlyph() const { return m_bGlyph; }
    bool IsEmpty() const { return m_entries.empty(); }
    const std::vector<Entry>& GetEntries() const { return m_entries; }

    // Whether the delta changes the attribute (a view counts as its
    // integer, and the integer as its view).
    bool Contains(CAttKey key) const;
    // The value the delta gives the attribute, false when it does not hold
    // it. A cleared attribute gives its default; a view flag read as its
    // integer gives 700 or 400 (bold), 1 or 0 (underline).
    bool Get(CAttKey key, CAttValue& out) const;

    void Set(CAttKey key, const CAttValue& value);
    void Clear(CAttKey key);
    // False when the delta did not hold the attribute.
    bool Remove(CAttKey key);
    // Removes every attribute the other delta holds.
    void Remove(const CAttsDeltaBase& other);
    // Makes this delta do what applying it and then `later` does.
    void Merge(const CAttsDeltaBase& later);

    // Whether the values already are what the delta makes them.
    bool IsContainedIn(const CAttsValues& values) const;
    void ApplyTo(CAttsValues& values) const;
    // The delta that turns `from` into `to`.
    void SetToDifference(const CAttsValues& to, const CAttsValues& from);

    void MakeImmutable() { m_bImmutable = true; }
    bool IsImmutable() const { return m_bImmutable; }

    bool operator==(const CAttsDeltaBase& other) const;
    bool operator!=(const CAttsDeltaBase& other) const { return !(*this == other); }
    size_t GetHash() const;

    void Serialize(CArchive& ar);
    void WriteProperties(IClassProperty* node) const;
    bool ReadProperties(IClassProperty* node);

protected:
    explicit CAttsDeltaBase(bool glyph) : m_bGlyph(glyph) {}
    void CheckMutable() const;
    void Put(const Entry& entry);
    void SetEdit(CAttKey key, const CAttValue& edit);

private:
    const Entry* Find(int packed) const;
    void CheckEntry(const Entry& entry) const;

    bool m_bGlyph;
    bool m_bImmutable = false;
    std::vector<Entry> m_entries; // sorted by key, one entry per key
};

} // namespace Story
