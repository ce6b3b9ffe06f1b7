#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

#include <memory>

class CArchive;
class IClassProperty;
class PropertyExchange;
class WebBackgroundInfo;

namespace VorelGDI {
class DocResource;
}

// The web settings of one page (or master page) spread: its name, output
// file name, alignment in the browser window, background sound, search
// texts and the page background that overrides the colour scheme's.
class WebPageProperties : public VCObject
{
    DECLARE_SERIAL(WebPageProperties)

public:
    // Page alignment; Default follows the site's setting.
    enum Centring
    {
        CentreDefault = 0,
        CentreLeft = 1,
        CentreCentre = 2
    };

    // Empty texts, following the site, a default background.
    WebPageProperties();
    // For a page made from another: the name, file name, alignment, sound
    // loop and a copy of the background; no sound, search words or
    // description.
    WebPageProperties(const WebPageProperties& other);
    // Every field; the background as a copy.
    virtual WebPageProperties& operator=(const WebPageProperties& other);
    ~WebPageProperties() override;

    const CString& GetPageName() const { return m_strPageName; }
    void SetPageName(const CString& name) { m_strPageName = name; }
    const CString& GetFileName() const { return m_strFileName; }
    void SetFileName(const CString& name) { m_strFileName = name; }
    int GetCentre() const { return m_nCentre; }
    void SetCentre(int centre) { m_nCentre = centre; }
    // Centred for CentreCentre, the site's setting for CentreDefault, else not.
    bool IsCentred(bool siteCentred) const;
    bool GetSoundLoop() const { return m_bSoundLoop; }
    void SetSoundLoop(bool loop) { m_bSoundLoop = loop; }
    const Kernel::CPtr<VorelGDI::DocResource>& GetSound() const { return m_pSound; }
    void SetSound(Kernel::CPtr<VorelGDI::DocResource> sound);
    const CString& GetSearchWords() const { return m_strSearchWords; }
    void SetSearchWords(const CString& words) { m_strSearchWords = words; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }

    // Never null; its InUse flag switches the override on.
    WebBackgroundInfo* GetBackgroundInfo() const { return m_pBackground.get(); }
    // Takes the record (null keeps the current one).
    void SetBackgroundInfo(WebBackgroundInfo* background);

    // Schema 3: the name, file name, sound loop, sound, the background's
    // use flag, colour and picture, the alignment, search words and
    // description. Schemas 0 to 3 are read.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    bool ExchangeProperties(PropertyExchange& ex);
    // Files without "BackgroundInfo" kept the background in separate keys.
    void ReadOldBackground(IClassProperty* node);

    CString m_strPageName;
    CString m_strFileName;
    int m_nCentre = CentreDefault;
    bool m_bSoundLoop = false;
    Kernel::CPtr<VorelGDI::DocResource> m_pSound;
    std::unique_ptr<WebBackgroundInfo> m_pBackground;
    CString m_strSearchWords;
    CString m_strDescription;
};
