#pragma once

#include <memory>
#include <vector>

namespace VorelGDI {
class CFill;
}

// An ordered list of fills offered as swatches. The table owns its
// entries, always copies of what callers pass in. Its contents exist once
// it is loaded; every access loads it first.
class FillTable
{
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

    bool IsLoaded() const { return m_bLoaded; }
    void EnsureLoaded();

protected:
    // Makes the contents; the base has none.
    virtual void Load() {}
    void SetLoaded() { m_bLoaded = true; }
    // Appends without loading or looking for equal entries (builders).
    void Append(VorelGDI::CFill* fill);

private:
    std::vector<std::unique_ptr<VorelGDI::CFill>> m_entries;
    bool m_bLoaded = false;
};

// An ordered list of transparencies, the same as a fill table.
class TransTable : public FillTable
{
};
