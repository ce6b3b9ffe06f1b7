// The view's selection operations and the points it remembers of the
// objects selected lately.

#include "app/view/DornelView.h"

#include <algorithm>
#include <QApplication>
#include <QWidget>

#include "app/Tool.h"
#include "app/tile/TileEngine.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/TextObject.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"

namespace {

constexpr LONG kHintSelectionChanged = 3;

bool AppSettingOn(const char16_t* key)
{
    int value = 0;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(key), value);
    return value != 0;
}

LayerInfo* LayerInfoOf(DrawObject* object)
{
    auto* layer = object ? dynamic_cast<Layer*>(object->GetLayer()) : nullptr;
    return layer ? layer->GetInfo() : nullptr;
}

// The objects a hint names: a list, or one object.
Selection HintObjects(CObject* hintObject)
{
    if (auto* list = dynamic_cast<Selection*>(hintObject))
        return *list;
    Selection objects;
    objects.AddCollectedObject(dynamic_cast<DrawObject*>(hintObject));
    return objects;
}

} // namespace

bool DornelView::IsObjectOnShownSpread(DrawObject* object) const
{
    auto* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    return spread && HasLayout() && m_pTileEngine->IsSpreadShown(spread);
}

void DornelView::ApplySelectionChange(const std::function<void()>& change, bool forSelectionChange)
{
    Tool* tool = GetCurrentTool();
    if (tool) {
        if (forSelectionChange)
            tool->DeactivateForSelectionChange();
        else
            tool->Deactivate();
    }
    change();
    // The tool that edits the new selection may take over here.
    if (tool)
        tool->GetSelectionToolClass();
    if (Tool* current = GetCurrentTool())
        current->Activate();
}

void DornelView::BroadcastSelectionChange(CObject* hintObject)
{
    if (DornelDoc* document = GetDornelDoc())
        document->UpdateAllViews(nullptr, kHintSelectionChanged, hintObject);
}

void DornelView::AutoselectLayer(bool onlyOnCurrentSpread)
{
    if (!AppSettingOn(u"Autoselect Layer") || m_pSelection->IsEmpty())
        return;
    DrawObject* first = m_pSelection->GetAt(0);
    if (onlyOnCurrentSpread && (!GetCurrentSpread() || first->GetSpread() != GetCurrentSpread()))
        return;
    if (LayerInfo* info = LayerInfoOf(first))
        SetCurrentLayer(info);
}

bool DornelView::SelectObject(DrawObject* object, bool replace)
{
    if (!m_pSelection)
        return false;
    BeginToolUpdate();
    Selection copy(*m_pSelection);
    const bool changed = copy.Select(object, replace, true, true);
    if (changed) {
        ApplySelectionChange(
            [&] {
                if (IsObjectOnShownSpread(object))
                    m_pSelection->Select(object, replace, true, true);
            },
            false);
        AutoselectLayer(true);
        BroadcastSelectionChange(m_pSelection.get());
    }
    EndToolUpdate();
    return changed;
}

bool DornelView::SelectObjects(const Selection& objects, bool clearFirst, bool toggle)
{
    if (!m_pSelection)
        return false;
    BeginToolUpdate();
    Selection copy(*m_pSelection);
    bool changed = clearFirst && copy.Clear();
    for (int i = 0; i < objects.GetCount(); ++i)
        changed = copy.Select(objects.GetAt(i), false, toggle, false) || changed;
    if (changed) {
        ApplySelectionChange(
            [&] {
                if (clearFirst)
                    m_pSelection->Clear();
                for (int i = 0; i < objects.GetCount(); ++i)
                    if (DrawObject* object = objects.GetAt(i); IsObjectOnShownSpread(object))
                        m_pSelection->Select(object, false, toggle, false);
                m_pSelection->SortBySpread();
            },
            false);
        // SetCurrentLayer ignores a layer of another spread.
        AutoselectLayer(false);
        BroadcastSelectionChange(const_cast<Selection*>(&objects));
    }
    EndToolUpdate();
    return changed;
}

bool DornelView::ClearSelection(bool alternativeDeactivate)
{
    if (!m_pSelection)
        return false;
    BeginToolUpdate();
    Selection copy(*m_pSelection);
    const bool wasSelected = copy.Clear();
    if (wasSelected) {
        ApplySelectionChange([&] { m_pSelection->Clear(); }, alternativeDeactivate);
        BroadcastSelectionChange(nullptr);
    }
    EndToolUpdate();
    return wasSelected;
}

void DornelView::RemoveSelectedOnLayer(Layer* layer)
{
    if (!m_pSelection || !layer)
        return;
    BeginToolUpdate();
    Selection copy(*m_pSelection);
    if (copy.RemoveObjectsOnLayer(layer)) {
        ApplySelectionChange([&] { *m_pSelection = copy; }, false);
        BroadcastSelectionChange(m_pSelection.get());
    }
    EndToolUpdate();
}

void DornelView::DeselectRemoved(CObject* removed)
{
    if (!m_pSelection)
        return;
    if (!removed) {
        ClearSelection(true);
        return;
    }
    const auto isSelectedOrAncestor = [this](const DrawObject* object) {
        for (int i = 0; i < m_pSelection->GetCount(); ++i) {
            const DrawObject* selected = m_pSelection->GetAt(i);
            if (selected == object || selected->HasAncestor(object))
                return true;
        }
        return false;
    };
    Story::CSelection* caret = GetTextSelection();
    // The caret may stand in the text of an object that is not selected
    // (text imported into a new frame); its layout goes with the object.
    const auto showsCaret = [caret](DrawObject* object) {
        auto* text = dynamic_cast<TextObject*>(object);
        if (!text || !caret || !caret->HasPosition())
            return false;
        for (int i = 0; Story::CLayout* layout = text->GetLayout(i); ++i)
            if (layout == caret->GetLayout() || layout->GetStory() == caret->GetStory())
                return true;
        return false;
    };
    const Selection objects = HintObjects(removed);
    bool clear = false;
    bool dropCaret = false;
    for (int i = 0; i < objects.GetCount(); ++i) {
        DrawObject* object = objects.GetAt(i);
        clear = clear || isSelectedOrAncestor(object);
        dropCaret = dropCaret || showsCaret(object);
        // A removed object may be deleted later: no snap point may keep it.
        ForgetObjectPoints(object);
    }
    if ((clear || dropCaret) && caret)
        caret->SetNoPosition();
    if (clear)
        ClearSelection(true);
}

// ---- Update hints on the selection ----

void DornelView::OnSelectionHint(LONG hint, CObject* hintObject)
{
    switch (hint) {
    case 3:
        if (auto* selection = dynamic_cast<Selection*>(hintObject))
            RememberSelectionPoints(*selection);
        break;
    case 4:
        if (m_bActive)
            if (const Selection objects = HintObjects(hintObject); !objects.IsEmpty())
                SelectObjects(objects, true, true);
        break;
    case 5:
        DeselectRemoved(hintObject);
        break;
    case 7:
        if (hintObject)
            RememberSelectionPoints(HintObjects(hintObject));
        else if (m_pSelection)
            RememberSelectionPoints(*m_pSelection);
        break;
    case 15:
        ResetToLastLayer();
        break;
    case 57:
        RemoveSelectedOnLayer(dynamic_cast<Layer*>(hintObject));
        break;
    default:
        break;
    }
}

bool DornelView::IsIdle() const
{
    if (!QWidget::mouseGrabber() || !m_pSelection)
        return true;
    for (int i = 0; i < m_pSelection->GetCount(); ++i)
        if (const DrawObject* object = m_pSelection->GetAt(i); object && object->GetAnchorPlaceHolder())
            return false;
    return true;
}
