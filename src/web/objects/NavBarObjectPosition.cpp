#include "web/objects/NavBarObjectPosition.h"

#include <vector>

#include "web/objects/NavBarObject.h"
#include "web/objects/SiteMapNavBarObject.h"

NavBarObjectPosition::NavBarObjectPosition(NavBarObject* bar, bool full)
    : ObjectPosition(bar, full), m_pBar(bar), m_nRegenerateCount(bar->GetRegenerateCount())
{
}

void NavBarObjectPosition::Restore(bool refresh)
{
    int levels = 1;
    if (auto* siteMap = dynamic_cast<SiteMapNavBarObject*>(m_pBar))
        levels = siteMap->GetNumColumns();
    if (m_pBar->GetRegenerateCount() == m_nRegenerateCount && levels <= 1) {
        ObjectPosition::Restore(refresh);
        return;
    }
    // The recorded children are gone: put the bar back alone, rebuild it,
    // and keep the child snapshots for a later restore.
    RestoreWithoutChildren(refresh);
    m_pBar->Regenerate();
}
