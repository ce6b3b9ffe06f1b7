/*
 * Pairs an object's snapshot with its regeneration count; Restore compares that with the current
 * count to choose between the full snapshot and the object alone, followed by EnsureUpToDate.
 */
#include "model/themegraphics/ThemeGraphicUserPosition.h"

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
    RestoreWithoutChildren(refresh);
    m_pUser->EnsureUpToDate();
}
