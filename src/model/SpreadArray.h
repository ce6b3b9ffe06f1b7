#pragma once

#include "platform/mfc/CObArray.h"

class IClassProperty;
class IDornelDoc;
class Spread;

// The document's list of page, master or special spreads. It owns its
// spreads and keeps each one's document and number in step with its place:
// the index, or -1 in an unnumbered array. Removing does not delete.
class SpreadArray : public CObArray
{
    DECLARE_SERIAL(SpreadArray)

public:
    SpreadArray() = default;
    SpreadArray(IDornelDoc* document, bool unnumbered);
    ~SpreadArray() override;

    void SetDocument(IDornelDoc* document) { m_pDocument = document; }
    IDornelDoc* GetDocument() const { return m_pDocument; }
    void SetUnnumbered(bool unnumbered) { m_bUnnumbered = unnumbered; }
    bool IsUnnumbered() const { return m_bUnnumbered; }

    // Null past the end (and for empty entries).
    Spread* GetAt(INT_PTR index) const;
    Spread* operator[](INT_PTR index) const { return GetAt(index); }

    // Appends and numbers the spread; returns its index.
    INT_PTR Add(Spread* spread);
    void InsertAt(INT_PTR index, Spread* spread);
    void SetAtGrow(INT_PTR index, Spread* spread);
    void RemoveAt(INT_PTR index, INT_PTR count = 1);
    // Inserts before the index, appending for -1 (or past the end); false
    // for null, with nothing changed.
    bool InsertSpread(Spread* spread, INT_PTR index);
    // Whether first..first+count-1 lies inside the array.
    bool HoldsRun(INT_PTR first, INT_PTR count) const;
    // The index of the spread, or -1.
    INT_PTR Find(const Spread* spread) const;

    // Sets document and number of every entry from `from` on.
    void Renumber(INT_PTR from = 0);
    // Deletes every spread and empties the array.
    void DeleteAll();

    // Whole-subtree walks over every spread in order: the preparing and the
    // finishing hooks (parents before children), and the removal of empty
    // children.
    void PrepareSubtrees();
    void FinishSubtrees();
    void PurgeSubtrees();

    // After a document is read from its property form: every page and
    // master spread of the document resolves the masters it names by index.
    static void ResolveMasterSpreads(IDornelDoc* document);

    // Schema 0, then the array form; reading replaces and renumbers.
    void Serialize(CArchive& ar) override;
    // One "_item" per entry (empty for a null entry), in the node itself.
    bool GetProperties(IClassProperty* node);
    bool SetProperties(IClassProperty* node);

protected:
    bool OwnsElements() const override { return true; }
    const CRuntimeClass* GetElementClass() const override;

private:
    IDornelDoc* m_pDocument = nullptr;
    bool m_bUnnumbered = false;
};
