/*
 * Takes snapshots of objects and later puts the objects back from them. Each capture first drops
 * the snapshots of the one before. Where objects are also taken out of the tree, each is unlinked
 * before the next is recorded, so a snapshot describes a tree that already lacks the earlier
 * objects, and restoring has to run in reverse.
 */
#include "model/settings/ObjectPositions.h"

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/settings/ObjectPosition.h"

ObjectPositions::ObjectPositions() = default;

ObjectPositions::~ObjectPositions() = default;

void ObjectPositions::Clear()
{
    // The page hints are kept; only the snapshots go.
    m_Positions.clear();
}

void ObjectPositions::CaptureSelection(const Selection& selection, bool full)
{
    Clear();
    for (int i = 0; i < selection.GetCount(); ++i) {
        if (DrawObject* object = selection.GetAt(i))
            m_Positions.emplace_back(object->CreatePosition(full ? 1 : 0));
    }
}

void ObjectPositions::Capture(const Selection& selection, bool full, bool leaveGroups)
{
    Clear();
    for (int i = 0; i < selection.GetCount(); ++i) {
        DrawObject* object = selection.GetAt(i);
        if (!object)
            continue;
        // Recorded before the transform is changed below, so that a restore brings back the
        // original one.
        m_Positions.emplace_back(object->CreatePosition(full ? 1 : 0));
        if (object->GetParent()) {
            // Taken out, the object keeps where it stood on the spread.
            if (const DrawObject* area = object->GetMergeArea())
                object->ApplyTransform(area->GetWorldTransform(), 0);
            if (leaveGroups) {
                auto* parent = dynamic_cast<DrawObject*>(object->GetParent());
                // The parent's transform is applied only to a member of a group or an object with
                // an anchor placeholder.
                if (parent && (object->GetOutermostGroup(nullptr) || object->GetAnchorPlaceHolder()))
                    object->ApplyTransform(parent->GetWorldTransform(), 0);
            }
            if (const DrawObject* form = object->GetWebFormObject())
                object->ApplyTransform(form->GetWorldTransform(), 0);
        }
        // Comes last, because the containers above are found while the object is still linked.
        object->Unlink();
    }
}

void ObjectPositions::CaptureOne(DrawObject* object, bool full)
{
    Clear();
    if (!object)
        return;
    m_Positions.emplace_back(object->CreatePosition(full ? 1 : 0));
    object->Unlink();
}

void ObjectPositions::RestoreAll(bool refresh)
{
    // Suppose siblings A and B are taken out in that order: both are recorded as first child.
    // Putting B back first and then A gives A, B; the other way round would give B, A.
    for (auto it = m_Positions.rbegin(); it != m_Positions.rend(); ++it) {
        if (*it)
            (*it)->Restore(refresh);
    }
}

void ObjectPositions::CaptureAndRestore(const Selection& selection, bool full)
{
    Capture(selection, full, false);
    RestoreAll(false);
}

void ObjectPositions::SelectObjects(Selection& selection) const
{
    for (const auto& position : m_Positions) {
        if (position)
            selection.AddObject(position->GetObject());
    }
}

ObjectPosition* ObjectPositions::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_Positions[static_cast<std::size_t>(index)].get();
}
