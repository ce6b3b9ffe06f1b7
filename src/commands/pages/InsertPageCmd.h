#pragma once

#include <utility>
#include <vector>

#include "commands/pages/PageCmd.h"
#include "commands/pages/PageNamesRecord.h"
#include "model/commands/Connections.h"
#include "model/visitors/links/HyperlinkUpdateVisitor.h"

class Layer;
class LayerInfo;
class ObjectPositions;
class Spread;

// Inserts normal pages (in a facing model as a lone page, whole spreads and
// a lone page), optionally copying an existing page's objects, guides and
// master into each. The copies go in through a nested transaction, so they
// are steps of this one.
class InsertPageCmd : public PageCmd
{
public:
    // Copy flag 1: the source page's objects and guides; 2: the master is
    // not attached to the new page's first layer.
    static constexpr int CopyObjects = 1;
    static constexpr int KeepFirstLayerMaster = 2;

    InsertPageCmd(DornelDoc* document, Spread* master, int first, int sourcePage, int copyFlags, int count,
                  bool updateLinks);
    // The source page is an index within the source spread.
    InsertPageCmd(DornelDoc* document, Spread* master, int first, Spread* sourceSpread, int sourcePage,
                  int copyFlags, int count, bool updateLinks);
    ~InsertPageCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override;

    // One layer of the source spread: its settings and the guides of the
    // source page.
    struct SourceLayer
    {
        LayerInfo* info = nullptr;
        std::vector<int> vertical;
        std::vector<int> horizontal;
    };
    using LayerMap = std::vector<std::pair<LayerInfo*, LayerInfo*>>;

private:
    void CopySourcePage(int pageIndex, const ObjectPositions* objects, const CRect& sourceRect,
                        const std::vector<SourceLayer>& layers, const LayerMap& map);
    // Gives the fresh spread of the new page the source's layers.
    void PrepareSpread(Spread* spread, bool clear, const std::vector<SourceLayer>& layers, LayerMap& map,
                       bool selectNewLayers);
    // Guides added to layers that stay when the pages go are taken back by
    // Undo.
    void AddGuide(Layer* layer, int vertical, int position);
    void RemoveAddedGuides();
    void AddGuidesAgain();

    struct AddedGuide
    {
        Layer* layer;
        int vertical;
        int position;
    };

    Spread* m_pMaster;
    int m_nSourcePage;
    int m_nCopyFlags;
    Spread* m_pSourceSpread = nullptr;
    HyperlinkUpdateVisitor m_LinkUpdater;
    PageNamesRecord m_NamesBefore;
    PageNamesRecord m_NamesAfter;
    bool m_bUpdateLinks;
    bool m_bPagesHeld = false;
    std::vector<AddedGuide> m_AddedGuides;
    // The default layers of fresh spreads that made way for the source's:
    // out of the document while the step stands, since the page model's
    // records of the insertion still name them.
    Connections m_ClearedLayers;
};
