#pragma once

#include "model/DrawObject.h"
#include "platform/kernel/CPtr.h"

template <typename Owner> class AttributeTable;

class FileResource;

namespace VorelGDI {
class DocResource;
}

// A sound on a web page: a sound file of the site (the object's file link)
// or the address of a sound on the web, shown as an icon or a picture the
// visitor clicks, or as an inline player.
//
// Stored forms: docs/formats.md "Sound objects".
class SoundObject : public DrawObject
{
    DECLARE_SERIAL(SoundObject)

public:
    static const AttributeTable<SoundObject>& GetAttributeTable();
    static constexpr int kSchema = 2;

    SoundObject();
    // A file link to the sound, the picture shown as the first icon.
    SoundObject(FileResource* sound, VorelGDI::DocResource* picture);
    SoundObject(const SoundObject& other);
    ~SoundObject() override;

    bool GetIsLoop() const { return m_bIsLoop; }
    void SetIsLoop(bool on) { m_bIsLoop = on; }
    bool GetIsSoundUrl() const { return m_bIsSoundUrl; }
    void SetIsSoundUrl(bool on) { m_bIsSoundUrl = on; }
    const CString& GetSoundUrl() const { return m_strSoundUrl; }
    void SetSoundUrl(const CString& url) { m_strSoundUrl = url; }
    int GetDisplayType() const { return m_nDisplayType; }
    void SetDisplayType(int type) { m_nDisplayType = type; }
    VorelGDI::DocResource* GetIconResource() const { return m_pResource.get(); }
    // The picture shown, its preview made.
    void SetIconResource(VorelGDI::DocResource* resource);
    // An inline player rather than a picture.
    bool IsInline() const;
    // The file of the sound's link, or null.
    VorelGDI::DocResource* GetSoundFile() const;
    // Unless other is this object: the drawable part and every setting.
    virtual void CopySound(const SoundObject& other);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    DrawObject* GetContentObject() override { return this; }
    const DrawObject* GetContentObject() const override { return this; }
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    bool SuitsFixedGraphic() const override;
    bool CapabilityC() const override;
    CString GetDescription() const override;
    bool TakeResource(VorelGDI::DocResource* resource) override;
    DrawObject* ReplaceResource(VorelGDI::DocResource* resource) override;
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // The object's code items with the player's placements offered.
    void ResetSoundAnnotations();

private:
    bool m_bIsLoop = false;
    bool m_bIsSoundUrl = false;
    CString m_strSoundUrl;
    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
    int m_nDisplayType = 0;
};
