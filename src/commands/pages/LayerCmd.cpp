/*
 * Adds a layer to a spread, deletes one or changes layer options, with the kind fixed at
 * construction. Do simply calls Redo, which with Undo branches on the kind and then announces the
 * change. Adding and deleting move a layer between the spread and the command, and whoever holds
 * it at the end frees it. An options edit exchanges values between the live settings and the
 * command's copy, so one routine serves both directions.
 */
#include "commands/pages/LayerCmd.h"

#include <stdexcept>

#include "commands/pages/LayerHints.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "model/commands/TreeConnection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

namespace {

constexpr UINT IDS_ADD_LAYER = 3572;
constexpr UINT IDS_DELETE_LAYER = 3573;
constexpr UINT IDS_EDIT_LAYER_OPTIONS = 3574;

CString Formatted(UINT id, const CString& name)
{
    CString text;
    text.Format(LoadResString(id), name);
    return text;
}

} // namespace

LayerCmd::LayerCmd(Spread* spread, int kind, int index, const LayerInfo* settings)
    : m_pSpread(spread), m_nKind(kind), m_nIndex(index)
{
    if (!spread)
        throw std::invalid_argument("the layers of a spread change");
    // An add without settings gets default ones, because Redo builds the layer from them. A delete
    // without settings keeps none.
    if (settings)
        m_pNewInfo = new LayerInfo(*settings);
    else if (kind == AddLayer)
        m_pNewInfo = new LayerInfo;
}

// The current settings are held by pointer and written into later, so they must outlive the
// command; the new ones are copied.
LayerCmd::LayerCmd(Spread* spread, int kind, LayerInfo* currentInfo, const LayerInfo& newSettings)
    : m_pSpread(spread), m_nKind(kind), m_nIndex(-1), m_pCurrentInfo(currentInfo),
      m_pNewInfo(new LayerInfo(newSettings))
{
    if (!spread || !currentInfo)
        throw std::invalid_argument("the options of a layer of a spread change");
}

LayerCmd::~LayerCmd()
{
    // A deleted layer dies with the command that holds it.
    m_Removed.Clear(true);
    // True only while an added layer is outside the spread; once placed, the spread owns it.
    if (m_bOwnsLayer)
        delete m_pLayer;
}

CString LayerCmd::GetDescription(int) const
{
    switch (m_nKind) {
    case AddLayer:
        return Formatted(IDS_ADD_LAYER, m_pNewInfo ? m_pNewInfo->GetName() : CString());
    // The name comes from the settings that RemoveLayer noted, so it is empty until the deletion
    // has first run.
    case DeleteLayer:
        return Formatted(IDS_DELETE_LAYER, m_pCurrentInfo ? m_pCurrentInfo->GetName() : CString());
    case EditOptions:
        return LoadResString(IDS_EDIT_LAYER_OPTIONS);
    default:
        return CString();
    }
}

void LayerCmd::Do()
{
    Redo();
}

void LayerCmd::Redo()
{
    switch (m_nKind) {
    case AddLayer:
        // Created once, on the first run. A later Redo puts the same object back, so pointers from
        // GetLayer stay valid.
        if (!m_pLayer) {
            m_pLayer = new Layer(*m_pNewInfo, m_pSpread->GetPageCount());
            m_bOwnsLayer = true;
        }
        InsertNewLayer();
        // A layer that found no place stays ours.
        m_bOwnsLayer = m_pLayer->GetParent() != m_pSpread;
        break;
    case DeleteLayer:
        RemoveLayers();
        break;
    case EditOptions:
        SwapOptions();
        break;
    default:
        return;
    }
    SendChangeHint();
}

void LayerCmd::Undo()
{
    switch (m_nKind) {
    case AddLayer:
        // A layer that never found a place has no parent to leave and simply stays with the
        // command.
        if (m_pLayer && m_pLayer->GetParent() == m_pSpread)
            TakeOutNewLayer();
        m_bOwnsLayer = m_pLayer != nullptr;
        break;
    case DeleteLayer:
        ReconnectRemoved();
        break;
    case EditOptions:
        SwapOptions();
        break;
    default:
        return;
    }
    SendChangeHint();
}

void LayerCmd::SendChangeHint() const
{
    SendHint(m_nKind == EditOptions ? LayerHints::LayerOptionsChanged : LayerHints::LayerListChanged,
             nullptr);
}

void LayerCmd::InsertNewLayer()
{
    // With layers A, B, C an index of 1 gives A, B, new, C, and -1 puts the new layer before A. An
    // index past the last layer inserts nothing, and Redo then keeps ownership.
    if (m_nIndex == -1) {
        m_pSpread->InsertFirstChild(m_pLayer);
    } else if (Layer* previous = GetLayerAt(m_nIndex)) {
        previous->InsertAfter(m_pLayer);
    }
}

// Uses a record of its own and not m_Removed: the destructor clears that one with deletion, and
// the layer would then be freed twice, as m_bOwnsLayer covers it too.
void LayerCmd::TakeOutNewLayer()
{
    // The record goes at once: the node stays alive, owned by the command.
    Connections taken;
    RemoveLayer(m_pLayer, taken);
    taken.Clear(false);
}

// The index is looked up afresh on each run, so it counts on the layer order being the same as at
// the first one.
void LayerCmd::RemoveLayers()
{
    if (Layer* layer = GetLayerAt(m_nIndex))
        RemoveLayer(layer, m_Removed);
}

// Views hear of the removal in a fixed order: the hints that carry the layer, its selection or its
// settings go out while it is still in the spread, and those after the detach carry an empty
// selection or nothing.
void LayerCmd::RemoveLayer(Layer* layer, Connections& removed)
{
    m_pCurrentInfo = layer->GetInfo();
    SendHint(LayerHints::LayerBecomesUnusable, layer);
    Selection selection(m_pSpread->GetDocument(), layer);
    SendHint(LayerHints::BeforeSelectionChange, &selection);
    layer->InvalidateAllGuides();
    SendHint(LayerHints::LayerInfoGoing, layer->GetInfo());
    // The layer leaves whole, its objects with it: a record that took them
    // apart would delete them with itself.
    removed.Add(new TreeConnection(layer, true));
    Selection none(m_pSpread->GetDocument());
    SendHint(LayerHints::AfterSelectionChange, &none);
    SendHint(LayerHints::LayerRemoved, nullptr);
    RedrawPages();
}

void LayerCmd::ReconnectRemoved()
{
    Selection none(m_pSpread->GetDocument());
    SendHint(LayerHints::BeforeSelectionChange, &none);
    // Reconnecting comes before the loop, so that the layers are in the spread again when they are
    // selected and their guides redrawn.
    m_Removed.ReconnectAll();
    Selection layers(m_pSpread->GetDocument());
    for (int i = 0; i < m_Removed.GetCount(); ++i) {
        if (auto* layer = dynamic_cast<Layer*>(m_Removed.GetAt(i)->GetNode())) {
            layers.AddObject(layer, true);
            layer->InvalidateAllGuides();
        }
    }
    // The layers belong to the spread again, so the records go without deleting them. This also
    // leaves the destructor nothing to free, and a later Redo starts with an empty list.
    m_Removed.Clear(false);
    RedrawPages();
    SendHint(LayerHints::AfterSelectionChange, &layers);
}

Layer* LayerCmd::GetLayerAt(int position) const
{
    // Without this check a negative position would skip the loop and return the first layer.
    // Positions count from 0: of three layers, 2 gives the last and 3 gives null.
    if (position < 0)
        return nullptr;
    Layer* layer = m_pSpread->GetNextLayer();
    for (int i = 0; layer && i < position; ++i)
        layer = m_pSpread->GetNextLayer(layer);
    return layer;
}

// Exchanges the live settings with the stored ones, so a second call restores the first state. Do,
// Undo and Redo of an edit all come here.
void LayerCmd::SwapOptions()
{
    LayerInfo& live = *m_pCurrentInfo;
    LayerInfo& other = *m_pNewInfo;
    const bool redraw = live.m_Visible != other.m_Visible ||
                        live.m_MasterpageVisible != other.m_MasterpageVisible ||
                        live.m_Printable != other.m_Printable;
    // Compared before the exchange, and true only when an editable layer stops being so. Locking a
    // visible layer sets this but not redraw; unlocking one sets neither.
    const bool loseEditing = live.m_Visible && !live.m_Locked && (!other.m_Visible || other.m_Locked);
    const bool colourChanged = live.m_Colour != other.m_Colour;
    // Values are exchanged, not pointers: the layers keep pointing at the same settings object and
    // see the change through it.
    const LayerInfo previous(live);
    live = other;
    other = previous;

    if (redraw || loseEditing) {
        // The lookup is by the address of the live settings, which the exchange has not altered.
        // If no layer of this spread uses them, nothing is redrawn here.
        if (Layer* layer = m_pSpread->FindLayerWithInfo(&live)) {
            // The objects leave the selection before the change is drawn.
            if (loseEditing)
                SendHint(LayerHints::LayerBecomesUnusable, layer);
            if (redraw) {
                layer->InvalidateAllGuides();
                SendHint(LayerHints::RedrawLayer, layer);
                // A layer can show a different master on each page, so the layers of each page's
                // master are redrawn along with it.
                for (int page = 0; page < m_pSpread->GetPageCount(); ++page) {
                    Spread* master = layer->GetMasterSpread(static_cast<unsigned>(page));
                    if (!master)
                        continue;
                    for (Layer* shown = master->GetNextLayer(); shown; shown = master->GetNextLayer(shown)) {
                        shown->InvalidateAllGuides();
                        SendHint(LayerHints::RedrawLayer, shown);
                    }
                }
            }
        }
    }
    // Selection handles are drawn in the layer colour.
    if (colourChanged) {
        SendHint(LayerHints::BeforeSelectionChange, nullptr);
        SendHint(LayerHints::AfterSelectionChange, nullptr);
    }
}

// A spread outside a document has no views to tell, so the hint is dropped.
void LayerCmd::SendHint(LONG hint, CObject* object) const
{
    if (IDornelDoc* document = m_pSpread->GetDocument())
        document->UpdateAllViews(nullptr, hint, object);
}

void LayerCmd::RedrawPages() const
{
    SpreadRect::Redraw(m_pSpread, m_pSpread->GetPagesBounds());
}
