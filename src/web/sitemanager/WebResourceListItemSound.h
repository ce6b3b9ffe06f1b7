#pragma once

#include "web/sitemanager/WebResourceListItemObjectHyperlink.h"

class SoundObject;

// The media file a sound object plays: its link, listed as "Sound".
class WebResourceListItemSound : public WebResourceListItemObjectHyperlink
{
    DECLARE_DYNAMIC(WebResourceListItemSound)

public:
    static constexpr UINT IdsUsage = 5093;

    WebResourceListItemSound(DornelDoc* document, SoundObject* object);

    SoundObject* GetSoundObject() const { return m_pSound; }
    void GetUsage(CString& usage) const override;

protected:
    WebResourceListItemObjectHyperlink* MakeFreshRow() const override;

private:
    SoundObject* m_pSound;
};
