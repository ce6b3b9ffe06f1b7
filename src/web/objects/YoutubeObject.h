#pragma once

#include "model/DrawObject.h"
#include "platform/kernel/CPtr.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {
class BitmapResource;
}

// A video of the hosted video service on a web page, by its video id, with
// the options its embedded player takes in its address. On the page it
// shows a rendered preview of the player, or the placeholder picture.
//
// Stored forms: docs/formats.md "Video service objects".
class YoutubeObject : public DrawObject
{
    DECLARE_SERIAL(YoutubeObject)

public:
    static const AttributeTable<YoutubeObject>& GetAttributeTable();
    static constexpr int kSchema = 1;
    // 425 by 355 pixels.
    static constexpr CSize kDefaultSize{318750, 266250};
    static constexpr DWORD kDefaultColour1 = 0x004923; // red 35, green 73, blue 0
    static constexpr DWORD kDefaultColour2 = 0x009E4E; // red 78, green 158, blue 0

    YoutubeObject();
    YoutubeObject(const YoutubeObject& other);
    ~YoutubeObject() override;

    // The host of the video service (the setting "Video Service Host").
    static CString GetServiceHost();

    const CString& GetYoutubeId() const { return m_strYoutubeId; }
    void SetYoutubeId(const CString& id) { m_strYoutubeId = id; }
    bool GetAutoPlay() const { return m_bAutoPlay; }
    void SetAutoPlay(bool on) { m_bAutoPlay = on; }
    bool GetLoop() const { return m_bLoop; }
    void SetLoop(bool on) { m_bLoop = on; }
    bool GetShowInfo() const { return m_bShowInfo; }
    void SetShowInfo(bool on) { m_bShowInfo = on; }
    bool GetAllowFullscreen() const { return m_bAllowFullscreen; }
    void SetAllowFullscreen(bool on) { m_bAllowFullscreen = on; }
    bool GetIncludeRelated() const { return m_bIncludeRelated; }
    void SetIncludeRelated(bool on) { m_bIncludeRelated = on; }
    bool GetPlayInHd() const { return m_bPlayInHd; }
    void SetPlayInHd(bool on) { m_bPlayInHd = on; }
    bool GetBorder() const { return m_bBorder; }
    void SetBorder(bool on) { m_bBorder = on; }
    // Colours as colour words, red in the low byte.
    DWORD GetColour1() const { return m_Colour1; }
    void SetColour1(DWORD colour) { m_Colour1 = colour; }
    DWORD GetColour2() const { return m_Colour2; }
    void SetColour2(DWORD colour) { m_Colour2 = colour; }
    void SetDefaultSize(const CSize& size) { m_DefaultSize = size; }
    VorelGDI::BitmapResource* GetPreview() const { return m_pPreview.get(); }
    // Whether the preview is drawn rather than the placeholder: a preview of
    // one colour throughout shows no player.
    bool DrawsPreview() const { return m_pPreview && m_bPreviewShows; }

    // The id, then the options the player takes after it ("&fs=1" ...).
    // The id stands as it is: writers escape it for where it goes.
    CString GetPlayerParameters() const;
    // The player's address: the service host, "/v/" and the parameters,
    // the id percent-encoded as a path segment.
    CString GetPlayerUrl() const;
    // The small page the preview is rendered from.
    QByteArray WritePreviewPage(int width, int height) const;

    // Unless other is this object: the drawable part and the options; the
    // default size and the preview are not copied.
    virtual void CopyYoutube(const YoutubeObject& other);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    CString GetDescription() const override;
    void InvalidatePreview(int delay) override;
    DrawObject* UpdatePreview(int resolution, bool force) override;
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // The object's code items with the player address's placements offered.
    void ResetYoutubeAnnotations();

private:
    CString m_strYoutubeId;
    bool m_bAutoPlay = false;
    bool m_bLoop = false;
    bool m_bShowInfo = true;
    bool m_bAllowFullscreen = true;
    bool m_bIncludeRelated = true;
    bool m_bPlayInHd = false;
    bool m_bBorder = false;
    DWORD m_Colour1 = kDefaultColour1;
    DWORD m_Colour2 = kDefaultColour2;
    CSize m_DefaultSize = kDefaultSize;
    Kernel::CPtr<VorelGDI::BitmapResource> m_pPreview;
    // The preview holds more than the page's background.
    bool m_bPreviewShows = false;
};
