#pragma once

#include <QByteArray>

#include "platform/kernel/CPtr.h"
#include "web/objects/IFrameObject.h"

namespace VorelGDI {
class BitmapResource;
}
template <typename Owner> class AttributeTable;

// The results area of a site search: an inline frame whose published page
// lists the site's pages that hold the words a visitor typed into a query
// box, in a results font and a link font. On the page it shows a picture
// of sample results, made off screen, or a titled placeholder box.
//
// Stored forms: docs/formats.md "Site search objects".
class SiteSearchObject : public IFrameObject
{
    DECLARE_SERIAL(SiteSearchObject)

public:
    // The results' and links' fonts and the texts, after the frame's rows.
    static const AttributeTable<SiteSearchObject>& GetAttributeTable();
    static constexpr int kSchema = 3;

    SiteSearchObject();
    SiteSearchObject(const SiteSearchObject& other);
    ~SiteSearchObject() override;

    double GetFontSize() const { return m_dFontSize; }
    void SetFontSize(double size) { m_dFontSize = size; }
    const CString& GetFontFace() const { return m_strFontFace; }
    void SetFontFace(const CString& face) { m_strFontFace = face; }
    DWORD GetFontColour() const { return m_FontColour; }
    void SetFontColour(DWORD colour) { m_FontColour = colour; }
    double GetLinkFontSize() const { return m_dLinkFontSize; }
    void SetLinkFontSize(double size) { m_dLinkFontSize = size; }
    const CString& GetLinkFontFace() const { return m_strLinkFontFace; }
    void SetLinkFontFace(const CString& face) { m_strLinkFontFace = face; }
    DWORD GetLinkFontColour() const { return m_LinkFontColour; }
    void SetLinkFontColour(DWORD colour) { m_LinkFontColour = colour; }
    bool GetScheme() const { return m_bScheme; }
    void SetScheme(bool on) { m_bScheme = on; }
    bool GetLinkScheme() const { return m_bLinkScheme; }
    void SetLinkScheme(bool on) { m_bLinkScheme = on; }
    bool GetNewWindow() const { return m_bNewWindow; }
    void SetNewWindow(bool on) { m_bNewWindow = on; }
    bool GetUseCustomText() const { return m_bUseCustomText; }
    void SetUseCustomText(bool on) { m_bUseCustomText = on; }
    const CString& GetCustomText() const { return m_strCustomText; }
    void SetCustomText(const CString& text) { m_strCustomText = text; }
    VorelGDI::BitmapResource* GetPreview() const { return m_pPreview.get(); }

    // FontColour, or scheme colour 0 of the document while Scheme is set.
    DWORD GetTextColour() const;
    // LinkFontColour, or scheme colour 5 while LinkScheme is set.
    DWORD GetLinkColour() const;
    // The words between the number of results and the terms.
    CString GetResultsText() const;
    // The sample results page of the preview. The background is white
    // unless the page's address asks for "bgcolor=black" (the second pass
    // of the preview).
    QByteArray WritePreviewPage() const;

    // The frame and every field but the preview, unless other is this.
    virtual void CopySiteSearchSettings(const SiteSearchObject& other);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    void InvalidatePreview(int delay) override;
    DrawObject* UpdatePreview(int resolution, bool force) override;
    void CopyIFrame(const IFrameObject& other) override;
    void CopyFrom(const DrawObject* other) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    static void ReadWithoutSchemes(CArchive& ar, SiteSearchObject& search, int schema);
    static void SerializePreview(CArchive& ar, SiteSearchObject& search, int schema);

    double m_dFontSize = 10.0;
    CString m_strFontFace;
    DWORD m_FontColour = 0;
    double m_dLinkFontSize = 10.0;
    CString m_strLinkFontFace;
    DWORD m_LinkFontColour = 0;
    bool m_bScheme = true;
    bool m_bLinkScheme = true;
    bool m_bNewWindow = true;
    Kernel::CPtr<VorelGDI::BitmapResource> m_pPreview;
    bool m_bUseCustomText = false;
    CString m_strCustomText;
};
