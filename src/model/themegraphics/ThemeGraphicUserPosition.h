#pragma once

#include "model/settings/ObjectPosition.h"

class ThemeGraphicObject;

// The snapshot of a theme-graphic object: when the object has regenerated
// since, the snapshots of its old children name objects that are gone, so
// the object is restored alone and regenerated instead.
class ThemeGraphicUserPosition : public ObjectPosition
{
public:
    ThemeGraphicUserPosition(ThemeGraphicObject* object, bool full);
    ~ThemeGraphicUserPosition() override;

    void Restore(bool refresh) override;

private:
    ThemeGraphicObject* m_pUser;
    int m_nRegenerations;
};
