/*
 * Swaps the master spread that a layer uses for one page with the one held in the command, then
 * tells the views what to redraw. Whatever was replaced stays in the command, so running the same
 * exchange again puts it back. Runs therefore have to alternate: two in the same direction would
 * cancel each other. The command holds plain pointers and deletes none of the spreads.
 */
#include "commands/pages/ChangeMasterPageCmd.h"

#include <algorithm>

#include "commands/pages/PageHints.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_CHANGE_MASTER_PAGE = 1546;
// The redraw reaches a little past the masters' pages, for their edges.
constexpr int kRedrawMargin = 5000;

Spread* SpreadOf(Layer* layer)
{
    return layer ? dynamic_cast<Spread*>(layer->GetSpread()) : nullptr;
}

} // namespace

ChangeMasterPageCmd::ChangeMasterPageCmd(DornelDoc* document, Layer* layer, int pageIndex, Spread* master)
    : m_pDocument(document), m_pMaster(master), m_pPageMaster(master), m_pLayer(layer), m_nPageIndex(pageIndex)
{
    // Stands in for a master's page rectangle in Swap when the old or the new master is none.
    if (Spread* spread = SpreadOf(layer))
        m_PageRect = spread->GetPageRectChecked(pageIndex);
}

CString ChangeMasterPageCmd::GetDescription(int) const
{
    return LoadResString(IDS_CHANGE_MASTER_PAGE);
}

void ChangeMasterPageCmd::Swap()
{
    if (!m_pLayer)
        return;
    const unsigned index = static_cast<unsigned>(m_nPageIndex);
    Spread* replaced = m_pLayer->GetMasterSpread(index);
    Spread* spread = SpreadOf(m_pLayer);
    Page* page = spread && m_nPageIndex >= 0 && m_nPageIndex < spread->GetPageCount() ? spread->GetPage(m_nPageIndex)
                                                                                       : nullptr;
    // Read before the layer's entry changes, because that call overwrites the page's note.
    Spread* noted = page ? page->GetMasterSpread() : nullptr;
    m_pLayer->SetMasterSpread(index, m_pMaster);
    if (page)
        page->SetMasterSpread(m_pPageMaster);
    m_pPageMaster = noted;

    const CRect before = replaced ? replaced->GetPageRectChecked(m_nPageIndex) : m_PageRect;
    CRect redraw = m_pMaster ? m_pMaster->GetPageRectChecked(m_nPageIndex) : m_PageRect;
    // The larger of both extents is taken so that the old master's area is redrawn too: widths of
    // 600 and 800 reach 800 + 5000 past the left edge.
    redraw.right = redraw.left + std::max(redraw.Width(), before.Width()) + kRedrawMargin;
    redraw.bottom = redraw.top + std::max(redraw.Height(), before.Height()) + kRedrawMargin;
    m_pMaster = replaced;
    if (!m_pDocument)
        return;
    SpreadRect area(spread, redraw.left, redraw.top, redraw.right, redraw.bottom);
    m_pDocument->UpdateAllViews(nullptr, PageHint::RedrawRect, &area);
    m_pDocument->UpdateAllViews(nullptr, PageHint::MasterChanged, nullptr);
}

void ChangeMasterPageCmd::Do()
{
    Swap();
}

void ChangeMasterPageCmd::Undo()
{
    Swap();
}

void ChangeMasterPageCmd::Redo()
{
    Swap();
}
