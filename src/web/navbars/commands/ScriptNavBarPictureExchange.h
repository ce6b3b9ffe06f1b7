#pragma once

#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"

class ScriptNavBarOptionBackground;
class ScriptNavBarOptionImage;
class ScriptNavBarOptionSlidingDoors;

// One picture of a bar's option and the picture to put in its place: each
// Exchange swaps them, so the held picture is always the one not in place.
// Exactly one target is set; the options are not owned.
class ScriptNavBarPictureExchange
{
public:
    ScriptNavBarPictureExchange(ScriptNavBarOptionImage* option, VorelGDI::DocResource* picture);
    // The picture of the option's background value.
    ScriptNavBarPictureExchange(ScriptNavBarOptionBackground* option, VorelGDI::DocResource* picture);
    // The left ("ImageLeft") or right ("ImageRight") picture.
    ScriptNavBarPictureExchange(ScriptNavBarOptionSlidingDoors* option, bool left, VorelGDI::DocResource* picture);

    // A background option without a value exchanges nothing.
    void Exchange();
    VorelGDI::DocResource* GetHeldPicture() const { return m_pPicture.get(); }

private:
    ScriptNavBarOptionImage* m_pImage = nullptr;
    ScriptNavBarOptionBackground* m_pBackground = nullptr;
    ScriptNavBarOptionSlidingDoors* m_pSlidingDoors = nullptr;
    bool m_bLeft = false;
    Kernel::CPtr<VorelGDI::DocResource> m_pPicture;
};
