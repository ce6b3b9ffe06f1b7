/*
 * Gives one resource to the selected objects and can take it back. Redo does the work for Do as
 * well: it captures the positions, saves each object's old resource and hands over the new one.
 * Undo walks the saved entries beside the selection, so the selection must keep its order in
 * between.
 */
#include "commands/pages/DocResourceCmd.h"

#include "model/Selection.h"
#include "model/pictures/PictureObject.h"
#include "platform/gdi/DocResource.h"

DocResourceCmd::DocResourceCmd(VorelGDI::DocResource* resource) : m_pResource(resource)
{
}

DocResourceCmd::~DocResourceCmd() = default;

CString DocResourceCmd::GetDescription(int) const
{
    return CString();
}

void DocResourceCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void DocResourceCmd::Redo()
{
    Selection* selection = GetSelection();
    // Filled entries mean the resource is already given; a second run would save the command's own
    // resource as the old one.
    if (!selection || !m_Saved.empty())
        return;
    m_Positions.Clear();
    m_Positions.CaptureSelection(*selection, true);
    for (int i = 0; i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        const auto* picture = dynamic_cast<const PictureObject*>(object);
        Saved saved{Kernel::CPtr<VorelGDI::DocResource>(picture ? picture->GetResource() : nullptr), false};
        // An object that refuses the resource gets an entry too, so that index i here matches
        // index i of the selection in Undo.
        m_Saved.push_back(saved);
        m_Saved.back().taken = object->TakeResource(m_pResource.get());
    }
}

void DocResourceCmd::Undo()
{
    Selection* selection = GetSelection();
    if (!selection)
        return;
    for (int i = 0; i < selection->GetCount() && i < static_cast<int>(m_Saved.size()); ++i) {
        const Saved& saved = m_Saved[std::size_t(i)];
        if (!saved.taken)
            continue;
        DrawObject* object = selection->GetAt(i);
        if (saved.resource)
            object->TakeResource(saved.resource.get());
        else if (auto* picture = dynamic_cast<PictureObject*>(object))
            picture->DetachResource();
    }
    // Emptying the list is what lets the next Redo run.
    m_Saved.clear();
    m_Positions.RestoreAll(false);
}
