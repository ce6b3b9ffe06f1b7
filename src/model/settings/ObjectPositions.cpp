#include "model/settings/ObjectPositions.h"

#include "model/DrawObject.h"
#include "model/settings/ObjectPosition.h"

#include <unordered_map>

ObjectPositions::ObjectPositions() = default;

ObjectPositions::~ObjectPositions() = default;

void ObjectPositions::Capture(const std::vector<DrawObject*>& objects, int mode, int)
{
    for (DrawObject* object : objects) {
        if (!object)
            continue;
        ObjectPosition* position = object->CreatePosition(mode);
        if (!position)
            continue;
        m_Positions.emplace_back(position);
        // Out of the tree the object keeps where it stood on the spread.
        if (auto* parent = dynamic_cast<DrawObject*>(object->GetParent()))
            object->ApplyTransform(parent->GetWorldTransform(), 0);
        object->Unlink();
    }
}

void ObjectPositions::RestoreAll()
{
    // A snapshot puts its object back after its recorded previous sibling,
    // so a sibling captured with it must be back first.
    std::unordered_map<const Tree*, std::size_t> pending;
    for (std::size_t i = 0; i < m_Positions.size(); ++i)
        pending.emplace(m_Positions[i]->GetObject(), i);
    std::vector<std::size_t> chain;
    for (std::size_t i = m_Positions.size(); i-- > 0;) {
        if (!pending.contains(m_Positions[i]->GetObject()))
            continue;
        chain.clear();
        for (std::size_t at = i;;) {
            chain.push_back(at);
            pending.erase(m_Positions[at]->GetObject());
            auto before = pending.find(m_Positions[at]->GetPlacePrevious());
            if (before == pending.end())
                break;
            at = before->second;
        }
        for (std::size_t k = chain.size(); k-- > 0;)
            m_Positions[chain[k]]->Restore(true);
    }
}

ObjectPosition* ObjectPositions::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_Positions[static_cast<std::size_t>(index)].get();
}

std::vector<DrawObject*> ObjectPositions::GetObjects() const
{
    std::vector<DrawObject*> objects;
    objects.reserve(m_Positions.size());
    for (const auto& position : m_Positions)
        objects.push_back(position->GetObject());
    return objects;
}
