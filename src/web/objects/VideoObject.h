#pragma once

#include <span>

#include "model/DrawObject.h"
#include "model/resources/FileResourceList.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/EnumName.h"
#include "web/objects/OwnedObjectArray.h"
#include "web/objects/VideoParamPair.h"

class FileResource;

namespace VorelGDI {
class DocResource;
}

// A video or a Flash movie on a web page: a video file of the site (the
// object's file link), a Flash file with its parameters and companion
// files, or the address of a video on the web, shown as a picture.
//
// This platform has no Flash player: the movie is never played in the
// editor and its picture is drawn instead.
//
// Stored forms: docs/formats.md "Video objects".
class VideoObject : public DrawObject
{
    DECLARE_SERIAL(VideoObject)

public:
    // The display, the player's settings and the stored size, after the
    // drawable's rows.
    static const AttributeTable<VideoObject>& GetAttributeTable();
    static constexpr int kSchema = 8;

    enum ShockQuality
    {
        QualityLow = 0,
        QualityAutoLow = 1,
        QualityAutoHigh = 2,
        QualityMedium = 3,
        QualityHigh = 4,
        QualityBest = 5,
    };
    enum ShockAlignment
    {
        AlignCenter = 0,
        AlignLeft,
        AlignRight,
        AlignTop,
        AlignBottom,
        AlignTopLeft,
        AlignTopRight,
        AlignBottomLeft,
        AlignBottomRight,
    };
    enum ShockScaleMode
    {
        ScaleShowAll = 0,
        ScaleNoBorder = 1,
        ScaleExactFit = 2,
    };
    // The names the property form stores the settings by.
    static std::span<const Kernel::EnumName> GetDisplayTypeNames();
    static std::span<const Kernel::EnumName> GetQualityNames();
    static std::span<const Kernel::EnumName> GetAlignmentNames();
    static std::span<const Kernel::EnumName> GetScaleModeNames();

    VideoObject();
    // A file link to the media, the picture shown as the first icon.
    VideoObject(FileResource* media, VorelGDI::DocResource* picture);
    VideoObject(const VideoObject& other);
    ~VideoObject() override;

    int GetDisplayType() const { return m_nDisplayType; }
    void SetDisplayType(int type) { m_nDisplayType = type; }
    bool GetIsLoop() const { return m_bIsLoop; }
    void SetIsLoop(bool on) { m_bIsLoop = on; }
    bool GetIsVideoUrl() const { return m_bIsVideoUrl; }
    void SetIsVideoUrl(bool on) { m_bIsVideoUrl = on; }
    const CString& GetVideoUrl() const { return m_strVideoUrl; }
    void SetVideoUrl(const CString& url) { m_strVideoUrl = url; }
    bool GetIsShockwaveFile() const { return m_bIsShockwaveFile; }
    void SetIsShockwaveFile(bool on) { m_bIsShockwaveFile = on; }
    bool GetIsTransparentBackground() const { return m_bIsTransparentBackground; }
    void SetIsTransparentBackground(bool on) { m_bIsTransparentBackground = on; }
    bool GetAllowFullScreen() const { return m_bAllowFullScreen; }
    void SetAllowFullScreen(bool on) { m_bAllowFullScreen = on; }
    bool GetIsLiveConnect() const { return m_bIsLiveConnect; }
    void SetIsLiveConnect(bool on) { m_bIsLiveConnect = on; }
    int GetShockScaleMode() const { return m_nShockScaleMode; }
    void SetShockScaleMode(int mode) { m_nShockScaleMode = mode; }
    int GetShockQuality() const { return m_nShockQuality; }
    void SetShockQuality(int quality) { m_nShockQuality = quality; }
    int GetShockAlignment() const { return m_nShockAlignment; }
    void SetShockAlignment(int alignment) { m_nShockAlignment = alignment; }
    int GetMinFlashVer() const { return m_nMinFlashVer; }
    void SetMinFlashVer(int version) { m_nMinFlashVer = version; }
    bool GetNoParamTranslation() const { return m_bNoParamTranslation; }
    void SetNoParamTranslation(bool on) { m_bNoParamTranslation = on; }
    const CSize& GetStoredDefaultSize() const { return m_DefaultSize; }
    void SetDefaultSize(const CSize& size) { m_DefaultSize = size; }

    int GetParamCount() const { return static_cast<int>(m_VideoParams.GetSize()); }
    VideoParamPair* GetParam(int index) const { return m_VideoParams.At(index); }
    // Takes the pair.
    void AddParam(VideoParamPair* param) { m_VideoParams.Append(param); }
    void ClearParams() { m_VideoParams.Clear(true); }

    FileResourceList& GetVideoResources() { return m_VideoResources; }
    const FileResourceList& GetVideoResources() const { return m_VideoResources; }
    // Removes the entries from last down to first (a first below 0 counts
    // as 0; nothing when last is past the end); the list's hold on each goes.
    void RemoveVideoResources(int first, int last);
    // Replaces one entry; an index out of range changes nothing.
    void SetVideoResource(int index, FileResource* resource);

    VorelGDI::DocResource* GetIconResource() const { return m_pResource.get(); }
    // The picture shown, its preview made.
    void SetIconResource(VorelGDI::DocResource* resource);
    // An inline player rather than a picture.
    bool IsInline() const;
    // The file of the media's link, or null.
    VorelGDI::DocResource* GetMediaFile() const;
    // The picture drawn when the object holds none of its own.
    Kernel::CPtr<VorelGDI::DocResource> GetBuiltInPicture() const;

    // Unless other is this object: the drawable part and every setting.
    virtual void CopyVideo(const VideoObject& other);
    // Photo galleries built on a movie answer true.
    virtual bool IsFlashGallery() const { return false; }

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
    void ResetVideoAnnotations();

private:
    void DropLeadingHash();
    static void SerializePicture(CArchive& ar, VideoObject& video, int schema);
    static void SerializeParamsAndFiles(CArchive& ar, VideoObject& video, int schema);

    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
    int m_nDisplayType = 0;
    bool m_bIsLoop = false;
    bool m_bIsVideoUrl = false;
    CString m_strVideoUrl;
    bool m_bIsShockwaveFile = false;
    bool m_bIsTransparentBackground = false;
    bool m_bAllowFullScreen = false;
    bool m_bIsLiveConnect = true;
    int m_nShockScaleMode = ScaleShowAll;
    int m_nShockQuality = QualityHigh;
    int m_nShockAlignment = AlignCenter;
    int m_nMinFlashVer = 8;
    CSize m_DefaultSize{0, 0};
    OwnedObjectArray<VideoParamPair> m_VideoParams;
    FileResourceList m_VideoResources;
    bool m_bNoParamTranslation = false;
};
