#pragma once

#include "model/settings/ObjectPosition.h"

class NavBarObject;

// The snapshot of a navigation bar. Its generated children may have been
// rebuilt since it was taken; then the bar alone is put back and rebuilt.
class NavBarObjectPosition : public ObjectPosition
{
public:
    NavBarObjectPosition(NavBarObject* bar, bool full);

    void Restore(bool refresh) override;

private:
    NavBarObject* m_pBar;
    int m_nRegenerateCount;
};
