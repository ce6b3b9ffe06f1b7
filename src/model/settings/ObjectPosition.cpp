#include "model/settings/ObjectPosition.h"

#include <vector>

#include <utility>

#include "model/DrawObject.h"
#include "model/connect/Link.h"
#include "platform/raster/CLayerEffects.h"

IMPLEMENT_DYNAMIC(ObjectPosition, Tree)

namespace {

// The node stands just where reconnecting the record would put it.
bool StandsAt(const Tree& node, const TreeConnection& place)
{
    if (const Tree* previous = place.GetPreviousSibling())
        return node.GetPreviousSibling() == previous;
    return place.GetParent() && node.GetParent() == place.GetParent() && !node.GetPreviousSibling();
}

} // namespace

ObjectPosition::ObjectPosition(DrawObject* object, bool full)
    : m_pObject(object), m_bFull(full), m_Place(object, false)
{
    object->RecordPosition(*this);
    for (Tree* child = object->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* drawable = dynamic_cast<DrawObject*>(child)) {
            if (ObjectPosition* snapshot = drawable->CreatePosition(full ? 1 : 0))
                AppendChild(snapshot);
        }
    }
}

ObjectPosition::~ObjectPosition()
{
    for (Link* link : std::as_const(m_Links))
        delete link;
}

bool ObjectPosition::IsSamePosition(const ObjectPosition& other) const
{
    return m_Transform == other.m_Transform && m_Size == other.m_Size && m_Scale == other.m_Scale &&
           m_Place.IsSamePlace(other.m_Place);
}

void ObjectPosition::RestoreWithoutChildren(bool refresh)
{
    std::vector<Tree*> children;
    while (Tree* child = GetFirstChild()) {
        child->Unlink();
        children.push_back(child);
    }
    ObjectPosition::Restore(refresh);
    for (Tree* child : children)
        AppendChild(child);
}

void ObjectPosition::Restore(bool refresh)
{
    DrawObject* object = m_pObject;
    // Children first, so that a group's members are back under it before
    // the group's own geometry is set; a group given its full snapshot puts
    // them back itself after its own attributes, and restoring them here as
    // well would put every level below back twice, twice as often at each
    // level down.
    if (!(m_bFull && object->RestoresMemberPositions())) {
        for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
            if (auto* snapshot = dynamic_cast<ObjectPosition*>(child))
                snapshot->Restore(refresh);
        }
    }

    object->RestorePosition(*this, refresh);

    // An object that was inside text goes back into its text too. One
    // standing where it was recorded, outside text, stays linked: taking it
    // out and back would give the same tree.
    const bool inPlace = !m_Place.GetGlyphRecord() && !object->GetInlineAnchor() && StandsAt(*object, m_Place);
    if (!inPlace) {
        object->Unlink();
        m_Place.Reconnect();
    }

    if (refresh)
        object->InvalidateBounds(DrawObject::InvalidateDelay);
}
