#include "model/themegraphics/ThemeGraphicUserPosition.h"

#include <vector>

#include "model/themegraphics/ThemeGraphicObject.h"

ThemeGraphicUserPosition::ThemeGraphicUserPosition(ThemeGraphicObject* object, bool full)
    : ObjectPosition(object, full), m_pUser(object), m_nRegenerations(object->GetRegenerationCount())
{
}

ThemeGraphicUserPosition::~ThemeGraphicUserPosition() = default;

void ThemeGraphicUserPosition::Restore(bool refresh)
{
    if (m_pUser->GetRegenerationCount() == m_nRegenerations) {
        ObjectPosition::Restore(refresh);
        return;
    }
    // The children's snapshots go aside while the object alone is restored.
    std::vector<Tree*> children;
    while (Tree* child = GetFirstChild()) {
        child->Unlink();
        children.push_back(child);
    }
    ObjectPosition::Restore(refresh);
    m_pUser->EnsureUpToDate();
    for (Tree* child : children)
        AppendChild(child);
}
