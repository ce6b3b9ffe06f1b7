#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "merge/MergeAnchorMap.h"
#include "merge/MergeCmd.h"
#include "model/Spread.h"

class Layer;
class MergeArea;
class Selection;
class Spread;
class WebSiteDocPage;

// Replaces every repeating area of a document by one copy of its objects
// per record of the area's data source: down the area's page, which grows
// to hold them, or tiled over new web pages that follow the area's page,
// which then goes. Each copy gets unique ids and anchor names and the
// record's values, pictures and links; links to a record's anchor then go
// to that record's copy. Runs on a copy of the user's document.
class MergeInSituCmd : public MergeCmd
{
public:
    MergeInSituCmd(DornelDoc* document, CmdTransaction* transaction);
    ~MergeInSituCmd() override;

    void Do() override;

    const MergeAnchorMap& GetAnchorMap() const { return m_AnchorMap; }

private:
    void MergeExtendingPage(Spread* spread, MergeArea* area);
    void MergeToNewPages(Spread* spread, MergeArea* area);
    // One record's copies: links fixed for the record, made unique, placed
    // on the layer by the record's offset (inside a form of their own for
    // a repeating e-commerce form), pictures and text filled.
    void MergeRecordCopies(MergeArea* area, Selection& copies, Layer* target, int record, int count,
                           int spreadNumber, int newSpreadNumber, bool extending);
    // Placed while their spread's text wrap waits: working it out walks the
    // whole spread, so a thousand records would walk it a thousand times.
    // Each spread met is held until the records are placed.
    void MoveObjectsToLayer(Layer* layer, Selection& selection, LONG dx, LONG dy);
    void UpdateDeferredTextWrap();
    void MakePropertiesUnique(Story::CMailMergeProvider* provider, int recordCount, Selection& selection,
                              int spreadNumber, int newSpreadNumber, int recordIndex);
    void CopyPageProperties(Story::CMailMergeProvider* provider, WebSiteDocPage* templateNode,
                            WebSiteDocPage* newNode, Spread* newSpread, int pageIndex);
    static void CopyGuides(const Layer* from, Layer* to);
    // The layers of the template spread, in order, on the new one.
    static void CopyLayers(Spread* from, Spread* to);

    std::vector<WebSiteDocPage*> m_TemplatePages;
    MergeAnchorMap m_AnchorMap;
    std::unordered_set<const Spread*> m_HeldSpreads;
    std::vector<std::unique_ptr<Spread::TextWrapHold>> m_TextWrapHolds;
};
