#include "web/navbars/commands/ScriptNavBarPictureExchange.h"

#include "web/navbars/options/ScriptNavBarOptionBackground.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/values/ScriptNavBarBackground.h"

ScriptNavBarPictureExchange::ScriptNavBarPictureExchange(ScriptNavBarOptionImage* option,
                                                         VorelGDI::DocResource* picture)
    : m_pImage(option), m_pPicture(picture)
{
}

ScriptNavBarPictureExchange::ScriptNavBarPictureExchange(ScriptNavBarOptionBackground* option,
                                                         VorelGDI::DocResource* picture)
    : m_pBackground(option), m_pPicture(picture)
{
}

ScriptNavBarPictureExchange::ScriptNavBarPictureExchange(ScriptNavBarOptionSlidingDoors* option, bool left,
                                                         VorelGDI::DocResource* picture)
    : m_pSlidingDoors(option), m_bLeft(left), m_pPicture(picture)
{
}

void ScriptNavBarPictureExchange::Exchange()
{
    if (m_pImage) {
        Kernel::CPtr<VorelGDI::DocResource> taken = m_pImage->GetImage();
        m_pImage->SetImageResource(m_pPicture.get());
        m_pPicture = taken;
    } else if (m_pBackground) {
        const ScriptNavBarBackground* value = m_pBackground->GetValue();
        if (!value)
            return;
        Kernel::CPtr<VorelGDI::DocResource> taken(value->GetPicture());
        // The option keeps its own copy of the value.
        ScriptNavBarBackground changed(*value);
        changed.SetPicture(m_pPicture.get());
        m_pBackground->SetValue(&changed);
        m_pPicture = taken;
    } else if (m_pSlidingDoors) {
        Kernel::CPtr<VorelGDI::DocResource> taken =
            m_bLeft ? m_pSlidingDoors->GetImageLeft() : m_pSlidingDoors->GetImageRight();
        if (m_bLeft)
            m_pSlidingDoors->SetImageLeftResource(m_pPicture.get());
        else
            m_pSlidingDoors->SetImageRightResource(m_pPicture.get());
        m_pPicture = taken;
    }
}
