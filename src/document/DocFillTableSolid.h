#pragma once

#include <memory>

#include "settings/FillTable.h"

class DornelDoc;

// The document's colour table: solid fills, starting as a copy of the
// application's table. Its own adds, removals and replacements tell only
// its document's views.
class DocFillTableSolid : public FillTable
{
public:
    explicit DocFillTableSolid(DornelDoc* document = nullptr);
    ~DocFillTableSolid() override;

    // A palette for the document: every entry of the source added with
    // AddColour, untold.
    static std::unique_ptr<DocFillTableSolid> CreateDocTable(FillTable& source, DornelDoc* document);

    DornelDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(DornelDoc* document) { m_pDocument = document; }

    // The entries become copies of the other table's, in its order.
    void CopyFrom(FillTable& other);
    // The entries become the source's, each added with AddColour, untold.
    void FillFrom(FillTable& source);

    // A copy of a solid fill, its reference colour (a scheme colour) made a
    // plain copy of the colour it denotes now; other fills are ignored. An
    // entry equal to the fill shows "Unable to add color. Color already in
    // palette." and changes nothing. True when the fill was added; told
    // (hint 19) when notify.
    bool AddColour(const VorelGDI::CFill& fill, bool notify);
    // Entry i taken out, told (hint 23) when notify, then deleted; i must
    // name an entry.
    void RemoveAt(int i, bool notify);
    // A solid fill in place of entry i (its reference colour resolved as
    // AddColour does): the old entry told (hint 26) whatever notify says,
    // the new one (hint 27) when notify; i must name an entry.
    void ReplaceAt(int i, const VorelGDI::CFill& fill, bool notify);
    using FillTable::RemoveAt;
    using FillTable::ReplaceAt;

protected:
    // Only this document's views; during an untold change only the old
    // entry of a replacement.
    void Announce(int hint, FillTableHint& record) override;

private:
    DornelDoc* m_pDocument = nullptr;
    bool m_bTelling = true;
};
