/*
 * Rearranges a spread's layers to follow a stored list of their settings and stores the replaced
 * order in its place. Do, Undo and Redo all run ApplyOrder, so the direction depends only on what
 * m_Order holds at that moment. The views are told before and after the layers move.
 */
#include "commands/pages/LayerReorderCmd.h"

#include <stdexcept>

#include "commands/pages/LayerHints.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_REORDERED_LAYERS = 3576;

} // namespace

LayerReorderCmd::LayerReorderCmd(Spread* spread, const std::vector<LayerInfo*>& order)
    : m_pSpread(spread), m_Order(order)
{
    if (!spread)
        throw std::invalid_argument("the layers of a spread are reordered");
}

LayerReorderCmd::~LayerReorderCmd() = default;

CString LayerReorderCmd::GetDescription(int) const
{
    return LoadResString(IDS_REORDERED_LAYERS);
}

void LayerReorderCmd::Do()
{
    Redo();
}

void LayerReorderCmd::Undo()
{
    ApplyOrder();
}

void LayerReorderCmd::Redo()
{
    ApplyOrder();
}

void LayerReorderCmd::ApplyOrder()
{
    // The order being replaced is kept before anything is sent, so that an
    // Undo after any failure below puts back exactly what was there.
    std::vector<LayerInfo*> order;
    m_pSpread->GetLayerInfos(order);
    // From here order is the one to apply and m_Order the way back. With A, B, C on the spread and
    // C, A, B stored, the spread becomes C, A, B and m_Order holds A, B, C for the next run.
    order.swap(m_Order);

    IDornelDoc* document = m_pSpread->GetDocument();
    Selection spreadSelection(document, m_pSpread);
    if (document)
        document->UpdateAllViews(nullptr, LayerHints::BeforeSelectionChange, &spreadSelection);
    // The first layer found becomes the first child and each later one goes right after the one
    // placed before it, so a skipped entry leaves no gap.
    Layer* placed = nullptr;
    for (LayerInfo* info : order) {
        Layer* layer = m_pSpread->FindLayerWithInfo(info);
        if (!layer)
            continue;
        if (placed)
            placed->InsertAfter(layer);
        else
            m_pSpread->InsertFirstChild(layer);
        placed = layer;
    }
    if (document) {
        document->UpdateAllViews(nullptr, LayerHints::AfterSelectionChange, &spreadSelection);
        document->UpdateAllViews(nullptr, LayerHints::LayerListChanged, nullptr);
    }
    SpreadRect::Redraw(m_pSpread, m_pSpread->GetPagesBounds());
}
