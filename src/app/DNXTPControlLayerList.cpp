/*
 * Replaces a placeholder on a bar with one button per layer of the current spread, topmost first.
 * OnCalcDynamicSize clears the buttons of the previous layout, asks BuildEntries for the new set
 * and inserts them after the hidden placeholder. BuildEntries only reads the model, and uses
 * CanSendSelection to decide whether the buttons are enabled.
 */
#include "app/DNXTPControlLayerList.h"

#include <QAction>

#include <algorithm>

#include "app/CMainFrame.h"
#include "app/DNXTPControlWindowList.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"

namespace {

constexpr UINT kMoreLayersText = 5428;

} // namespace

bool DNXTPControlLayerList::CanSendSelection(DornelView* view)
{
    Selection* selection = view ? view->GetSelection() : nullptr;
    if (!selection || selection->IsEmpty() || selection->HasGroupedOrInlineObjects())
        return false;
    // A single object with an anchor placeholder rules out the whole selection.
    for (int i = 0; i < selection->GetCount(); ++i)
        if (selection->GetAt(i)->GetAnchorPlaceHolder())
            return false;
    return true;
}

std::vector<DNXTPControlLayerList::Entry> DNXTPControlLayerList::BuildEntries(DornelView* view)
{
    std::vector<Entry> entries;
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    if (!spread)
        return entries;
    const bool canSend = CanSendSelection(view);
    std::vector<LayerInfo*> infos;
    spread->GetLayerInfos(infos);
    const int n = static_cast<int>(infos.size());
    Selection* selection = view->GetSelection();
    Layer* layer = spread->GetLastLayer();
    // The records are read from the end: with 3 layers, the first button takes infos[2] and the
    // last infos[0].
    for (int i = 0; i < std::min(n, kMaxLayers); ++i) {
        const LayerInfo& info = *infos[static_cast<std::size_t>(n - 1 - i)];
        Entry entry;
        entry.id = kFirstId + static_cast<UINT>(i);
        entry.caption = DNXTPControlWindowList::ConstructCaption(info.GetName().ToQString(), 0);
        entry.enabled = info.m_Visible && !info.m_Locked && canSend;
        // Only an enabled entry can be checked, and one selected object on the layer is enough, so
        // a selection spread over several layers checks several buttons.
        for (int k = 0; entry.enabled && layer && selection && k < selection->GetCount(); ++k)
            if (selection->GetAt(k)->GetLayer() == layer)
                entry.checked = true;
        entry.beginGroup = i == 0;
        entries.push_back(entry);
        // The layer node walks down in step with the records.
        Tree* previous = layer ? layer->GetPreviousSibling() : nullptr;
        // Siblings that are not layers are skipped; stopping on one would put the nodes out of
        // step with the records.
        while (previous && !dynamic_cast<Layer*>(previous))
            previous = previous->GetPreviousSibling();
        layer = dynamic_cast<Layer*>(previous);
    }
    // Exactly 20 layers need no extra button; with 25, ids 38100 to 38119 are layers and 38120
    // follows them.
    if (n > kMaxLayers) {
        Entry more;
        more.id = kMoreLayersId;
        more.caption = LoadResString(kMoreLayersText).ToQString();
        more.enabled = canSend;
        entries.push_back(more);
    }
    return entries;
}

void DNXTPControlLayerList::OnCalcDynamicSize()
{
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    DornelView* view = frame ? frame->GetActiveDornelView() : nullptr;
    CXTPCommandBar* bar = GetParent();
    const int index = bar ? bar->IndexOf(*this) : -1;
    // Returns before anything is removed, so without an active view the buttons of the last layout
    // stay.
    if (!view || index < 0)
        return;
    // The buttons of the last layout go first, "Layers..." with them.
    for (CXTPControl* next = bar->GetAt(index + 1);
         next && next->GetID() >= kFirstId && next->GetID() <= kMoreLayersId; next = bar->GetAt(index + 1))
        bar->Remove(index + 1);
    SetHidden(true);
    int at = index + 1;
    for (const Entry& entry : BuildEntries(view)) {
        CXTPControl& button = bar->InsertButton(at++, entry.id, entry.caption, entry.beginGroup);
        DWORD flags = kManualUpdate;
        // The placeholder's copied flag passes only to the first button, the one that begins the
        // group.
        if (entry.beginGroup && (GetFlags() & kCopiedFlag))
            flags |= kCopiedFlag;
        // Marks the button for manual update, so that the states set below are not overwritten by
        // the command targets.
        button.SetFlags(flags);
        if (QAction* action = button.GetAction()) {
            action->setEnabled(entry.enabled);
            action->setCheckable(entry.id != kMoreLayersId);
            action->setChecked(entry.checked);
        }
    }
}
