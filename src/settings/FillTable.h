#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/common/VCObject.h"
#include "settings/FillTableIndex.h"

class CArchive;
class FillTableHint;

namespace VorelGDI {
class CColour;
class CFill;
} // namespace VorelGDI

// An ordered list of fills offered as swatches. The table owns its
// entries, always copies of what callers pass in. Its contents exist once
// it is loaded; every access loads it first. It is stored in an archive
// (a count, then each fill with its class) or as named properties (an
// "_item" per fill under "fills").
class FillTable : public VCObject
{
    DECLARE_SERIAL(FillTable)

public:
    FillTable() = default;
    FillTable(const FillTable&) = delete;
    FillTable& operator=(const FillTable&) = delete;
    virtual ~FillTable();

    int GetCount();
    // Entry i, kept by the table; CInvalidArgException for a bad index.
    VorelGDI::CFill* GetFill(int i);
    // Index of the first entry equal to the fill, else -1.
    int Find(const VorelGDI::CFill& fill);
    // Appends a copy; an equal entry is taken out first, so the fill moves
    // to the end.
    void Add(const VorelGDI::CFill& fill);
    void Clear();
    // Takes entry i out, tells every open document (hint 23, with a
    // FillTableHint naming it), then deletes it; i must name an entry.
    void RemoveAt(int i);
    // The entries become copies of the other table's, as adding each in
    // turn would leave them (a later equal entry wins its place).
    void CopyEntriesFrom(FillTable& other);
    // The same count and every entry equal, in order.
    bool HasSameEntries(FillTable& other);
    // Moves entry from to position to (both within the table); nothing
    // otherwise.
    void MoveEntry(int from, int to);
    // The entries become the other table's own, as they stand (equal
    // entries included); the other is left empty.
    void TakeEntriesFrom(FillTable& other);
    // Tells every open document of the old entry (hint 26), then puts a
    // copy of the fill in its place and tells of it (hint 27); nothing for
    // an index outside the table.
    void ReplaceAt(int i, const VorelGDI::CFill& fill);
    // The first solid entry whose colour has an equal value (and, when
    // asked, the same tint), else -1: the palette colour a picked value is.
    int FindColour(const VorelGDI::CColour& colour, bool matchTint);
    // The first solid entry whose colour is equal, name and kind included,
    // else -1: what a palette refuses to hold twice. Two colours of one
    // value under two names are two entries.
    int IndexOfColour(const VorelGDI::CColour& colour);
    // The first solid entry whose colour is named so, case aside, else -1.
    int FindColourByName(const CString& name);
    // The colour (borrowed) of the first solid entry whose colour value,
    // with no colour transform, is rgb; null when none is.
    const VorelGDI::CColour* FindColourByRGB(DWORD rgb);
    // The first solid entry whose colour has an equal value; null when none.
    VorelGDI::CFill* FindSolidByColour(const VorelGDI::CColour& colour);
    // Takes the entries at the indices (ascending) out and puts them back,
    // in that order, before position dest of what is left; an index outside
    // the table is passed over.
    void MoveEntries(const std::vector<int>& indices, int dest);

    // Reading empties the table first; a fill that cannot be read fails the
    // whole read (CArchiveException) and leaves the table empty.
    void Serialize(CArchive& ar) override;
    // Nothing is written, and false answered, while the table is not
    // loaded; an item that cannot be read is skipped (the answer is then
    // false) and the others are still read.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

    bool IsLoaded() const { return m_bLoaded; }
    void EnsureLoaded();

protected:
    // What the table tells the open documents of its changes: the hint of
    // each change (0 for none), whether the hints of adding and replacing
    // carry the caller's object rather than the stored copy, and whether a
    // negative index to ReplaceAt is refused with CInvalidArgException.
    struct Broadcasts
    {
        int added;
        int removed;
        int replacedOld;
        int replacedNew;
        bool callersObject;
        bool strictReplace;
    };
    virtual Broadcasts GetBroadcasts() const;
    // The key of the named-property form.
    virtual const char16_t* GetPropertiesKey() const;
    // Makes the contents; the base has none.
    virtual void Load() {}
    void SetLoaded() { m_bLoaded = true; }
    // Tells of a change: every open document by default.
    virtual void Announce(int hint, FillTableHint& record);
    // Appends without loading or looking for equal entries (builders).
    void Append(VorelGDI::CFill* fill);

private:
    // The entries by a hash of what their equality compares, so that
    // finding an equal entry does not compare every entry: a gallery of
    // 100,000 colours is built and saved in linear time.
    static std::size_t HashOf(const VorelGDI::CFill& fill);
    // Find, with the fill's hash worked out already.
    int FindHashed(const VorelGDI::CFill& fill, std::size_t hash) const;
    void Index(const VorelGDI::CFill* fill);
    void Unindex(const VorelGDI::CFill* fill);
    void Reindex();

    // No two entries are equal: found once, then kept by Add and Clear, so
    // that a copy of a large table need not look up each entry again.
    bool HasNoEqualEntries();

    std::vector<std::unique_ptr<VorelGDI::CFill>> m_entries;
    FillTableIndex m_index;
    bool m_bLoaded = false;
    // Unknown until asked after an Append; entries are never changed in
    // place (GetFill's callers only read them).
    enum class Distinct { Unknown, Yes, No };
    Distinct m_distinct = Distinct::Yes;
};

// An ordered list of transparencies. It differs from a fill table in what
// it tells: every add is told (hint 30, an equal entry's removal first as
// hint 31), removals as hint 31, replacements as hints 32 and 33; the
// hints of adding and replacing carry the caller's object. Its named
// properties sit under "Transparencies".
class TransTable : public FillTable
{
    DECLARE_SERIAL(TransTable)

public:
    static constexpr int kHintAdded = 30;
    static constexpr int kHintRemoved = 31;
    static constexpr int kHintReplacedOld = 32;
    static constexpr int kHintReplacedNew = 33;

protected:
    Broadcasts GetBroadcasts() const override;
    const char16_t* GetPropertiesKey() const override;
    // Told with a TransTableHint of the same transparency.
    void Announce(int hint, FillTableHint& record) override;
};
