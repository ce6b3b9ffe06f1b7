#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "merge/CADORecordset.h"

// A recordset whose records the user can leave out of a merge. The flags
// survive a requery, a reopening and saving because they are also kept by
// a hash of each record's texts.
class CADOMappedRecordset : public CADORecordset
{
    DECLARE_SERIAL(CADOMappedRecordset)
public:
    CADOMappedRecordset();
    explicit CADOMappedRecordset(CADODatabase* database);

    // Keeps the flags across the query: stored before it, applied after.
    bool Requery() override;

    // By record index of the last query; out of range does nothing.
    void Exclude(int record);
    void Include(int record);
    bool IsExcluded(int record) const;
    int GetIncludedCount() const;
    // The included records before the current one.
    int GetIncludedIndex() const;

    // The flags by record hash, from the open records (the map is kept as
    // it is while nothing is open).
    void StoreSelection();
    // Each record's flag from the map; a record the map does not know is
    // included.
    void ApplySelection();
    const std::map<std::uint32_t, int>& GetSelectionMap() const { return m_selection; }
    // Takes the map; it applies at the next query.
    void SetSelectionMap(const std::map<std::uint32_t, int>& map) { m_selection = map; }

    // Each lands on an included record or answers false.
    bool MoveFirstIncluded();
    bool MoveNextIncluded();
    bool MovePreviousIncluded();
    bool MoveLastIncluded();
    // The n-th included record from 0; past the last included one it stays
    // on the last. False when no record is included.
    bool MoveToIncluded(int n);

    // The XOR of the hashes of the current record's column texts.
    std::uint32_t GetRecordHash() const;

    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    bool IsCurrentExcluded() const;

    std::vector<unsigned> m_flags;
    std::map<std::uint32_t, int> m_selection;
};
