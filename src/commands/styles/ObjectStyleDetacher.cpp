/*
 * Takes object styles off whole object trees and gives them back by position. CollectObjects
 * flattens the selection into one list, and Detach and Restore each build that list anew, so
 * m_SavedStyles fits only while the selection and the trees below it keep their order.
 */
#include "commands/styles/ObjectStyleDetacher.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/Selection.h"

namespace {

void CollectSubtree(DrawObject* object, std::vector<DrawObject*>& objects)
{
    // Children go in before their parent: a group holding A and B gives A, B, group. A child that
    // is not a DrawObject is skipped together with its subtree.
    for (Tree* child = object->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* drawObject = dynamic_cast<DrawObject*>(child))
            CollectSubtree(drawObject, objects);
    }
    objects.push_back(object);
}

} // namespace

ObjectStyleDetacher::ObjectStyleDetacher(bool detachAll) : m_bDetachAll(detachAll)
{
    m_Kinds.AddAll();
}

ObjectStyleDetacher::ObjectStyleDetacher(int kind)
{
    m_Kinds.Add(kind);
}

ObjectStyleDetacher::ObjectStyleDetacher(const ObStyleAttBools& kinds) : m_Kinds(kinds)
{
}

ObjectStyleDetacher::~ObjectStyleDetacher() = default;

ObjectStyleDetacher::ObjectStyleDetacher(const ObjectStyleDetacher& other)
    : m_SavedStyles(other.m_SavedStyles), m_Kinds(other.m_Kinds), m_bDetachAll(other.m_bDetachAll)
{
}

ObjectStyleDetacher& ObjectStyleDetacher::operator=(const ObjectStyleDetacher& other)
{
    m_SavedStyles = other.m_SavedStyles;
    m_Kinds = other.m_Kinds;
    m_bDetachAll = other.m_bDetachAll;
    return *this;
}

void ObjectStyleDetacher::CollectObjects(Selection* selection, std::vector<DrawObject*>& objects)
{
    if (!selection)
        return;
    for (int i = 0; i < selection->GetCount(); ++i) {
        if (DrawObject* object = selection->GetAt(i))
            CollectSubtree(object, objects);
    }
}

void ObjectStyleDetacher::Detach(Selection* selection, bool capture)
{
    std::vector<DrawObject*> objects;
    CollectObjects(selection, objects);
    if (capture) {
        m_SavedStyles.clear();
        m_SavedStyles.reserve(objects.size());
    }
    for (DrawObject* object : objects) {
        ObStyle* style = object->GetObjectStyle();
        // Saved for every object, even one that has no style or will keep its own, so that index i
        // means the same object in Restore.
        if (capture)
            m_SavedStyles.emplace_back(style);
        // One shared kind is enough to take the whole style off; with m_bDetachAll the kinds are
        // not consulted.
        if (style && (m_bDetachAll || style->SharesAnyId(m_Kinds)))
            object->SetObjectStyle(nullptr);
    }
}

void ObjectStyleDetacher::Restore(Selection* selection)
{
    std::vector<DrawObject*> objects;
    CollectObjects(selection, objects);
    // Stays within both lists if the number of objects has changed since the capture.
    const std::size_t count = std::min(objects.size(), m_SavedStyles.size());
    for (std::size_t i = 0; i < count; ++i)
        objects[i]->SetObjectStyle(m_SavedStyles[i].get());
}
