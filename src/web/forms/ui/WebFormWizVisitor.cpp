/*
 * Collects a form's controls and their labels into two parallel vectors, where one index means one
 * row. Controls and prompts that carry a wizard number go to that slot; the rest gather in the
 * extra vectors, which Finish appends. A label without a usable number waits in m_pPendingLabel
 * for the control that follows it, so the result depends on walk order.
 */
#include "web/forms/ui/WebFormWizVisitor.h"

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "web/forms/WebFormBaseObject.h"

namespace {

// A stored number far past any form's size is no slot.
constexpr int kMostSlots = 100000;

const WebFormObjectInfo* InfoOf(DrawObject* object)
{
    return object ? object->GetWebFormObjectInfo(false) : nullptr;
}

} // namespace

void WebFormWizVisitor::Reset()
{
    m_Locations.clear();
    m_Labels.clear();
    m_ExtraLocations.clear();
    m_ExtraLabels.clear();
    m_pPendingLabel = nullptr;
}

// Only the children of the form's first child are walked, and only if that is a Layer; otherwise
// the result is empty.
void WebFormWizVisitor::Collect(DrawObject* form)
{
    Reset();
    auto* layer = form ? dynamic_cast<Layer*>(form->GetFirstChild()) : nullptr;
    if (layer)
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            Walk(child);
    Finish();
}

void WebFormWizVisitor::CollectGroup(DrawObject* group)
{
    Reset();
    if (group)
        for (Tree* child = group->GetFirstChild(); child; child = child->GetNextSibling())
            Walk(child);
    Finish();
}

// Evens out both vectors before appending: with 3 locations and 5 labels both grow to 5, and the
// extras start at index 5.
void WebFormWizVisitor::Finish()
{
    // Unlabelled numbered slots and labels without controls both count.
    m_Locations.resize(std::max(m_Locations.size(), m_Labels.size()));
    m_Labels.resize(m_Locations.size(), nullptr);
    m_Locations.insert(m_Locations.end(), m_ExtraLocations.begin(), m_ExtraLocations.end());
    m_Labels.insert(m_Labels.end(), m_ExtraLabels.begin(), m_ExtraLabels.end());
    m_ExtraLocations.clear();
    m_ExtraLabels.clear();
}

void WebFormWizVisitor::SetLabelSlot(int index, Frame* frame)
{
    if (index >= static_cast<int>(m_Labels.size()))
        m_Labels.resize(index + 1, nullptr);
    m_Labels[index] = frame;
}

int WebFormWizVisitor::VisitTextObject(TextObject* object)
{
    const int result = GlyphObjectVisitor::VisitTextObject(object);
    // A frame's columns are no objects of the form.
    return result ? result : Visitor::SkipChildren;
}

// The first control with a number keeps the slot: if two carry 2, the second goes to the extras.
void WebFormWizVisitor::AddControl(DrawObject* object, const ObjectLocation& location)
{
    const WebFormObjectInfo* info = InfoOf(object);
    const int number = info ? info->GetItemIndex() : -1;
    if (info && info->GetECommType() == WebFormObjectInfo::ECommWizControl && number >= 0 && number < kMostSlots &&
        (number >= static_cast<int>(m_Locations.size()) || !m_Locations[number].IsValid())) {
        if (number >= static_cast<int>(m_Locations.size()))
            m_Locations.resize(number + 1);
        m_Locations[number] = location;
        // A numbered prompt met earlier wins over the waiting label. Without either the slot stays
        // null, and a later prompt can still fill it.
        if (number >= static_cast<int>(m_Labels.size()) || !m_Labels[number])
            SetLabelSlot(number, m_pPendingLabel);
    } else {
        m_ExtraLocations.push_back(location);
        // Pushed even when null, to keep the extras parallel.
        m_ExtraLabels.push_back(m_pPendingLabel);
    }
    m_pPendingLabel = nullptr;
}

int WebFormWizVisitor::OnObject(DrawObject* object, const ObjectLocation& location)
{
    const WebFormObjectInfo* info = InfoOf(object);
    if (auto* frame = dynamic_cast<Frame*>(object)) {
        const int number = info ? info->GetItemIndex() : -1;
        if (info && info->GetECommType() == WebFormObjectInfo::ECommWizPrompt && number >= 0 &&
            number < kMostSlots && (number >= static_cast<int>(m_Labels.size()) || !m_Labels[number])) {
            SetLabelSlot(number, frame);
            return 0;
        }
        // Also reached by a prompt whose number is out of range or already taken.
        if (info && info->GetLabelNextWebFormItem()) {
            m_pPendingLabel = frame;
            return 0;
        }
    }
    if (dynamic_cast<WebFormBaseObject*>(object) || (info && info->GetImageButton())) {
        AddControl(object, location);
        return 0;
    }
    // Any other object breaks the pairing: in label, picture, edit box, the edit box gets no
    // waiting label.
    m_pPendingLabel = nullptr;
    return 0;
}
