/*
 * Declares a form control whose size comes from its picture instead of from its text. The picture
 * and its two dimensions are set together on construction and belong together, since both
 * measuring and drawing rely on them. Scaling is limited in two places that have to agree,
 * GetScaleRule and AdjustScale.
 */
#pragma once

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/CPtr.h"
#include "web/forms/WebFormBaseObject.h"

// The form service's CAPTCHA: on the page a placeholder picture over the
// field the visitor types the letters into. It keeps its height.
class WebFormCaptchaObject : public WebFormBaseObject
{
    DECLARE_SERIAL(WebFormCaptchaObject)

public:
    static const AttributeTable<WebFormCaptchaObject>& GetAttributeTable();

    enum : UINT
    {
        IdsDescription = 1993,
        IdsExportPrefix = 3324,
        IdsPictureType = 2367,
    };
    static constexpr UINT kPlaceholderPicture = 15221;
    // Height of the field as DrawPicture weighs it against the image height when it divides the
    // box.
    static constexpr int kFieldPixels = 22;

    WebFormCaptchaObject();
    WebFormCaptchaObject(const WebFormCaptchaObject& other);
    ~WebFormCaptchaObject() override;

    const CString& GetLabel() const { return m_strLabel; }
    void SetLabel(const CString& label) { m_strLabel = label; }
    // Kept in memory only.
    const CString& GetLanguage() const { return m_strLanguage; }
    void SetLanguage(const CString& language) { m_strLanguage = language; }
    int GetImageWidth() const { return m_nImageWidth; }
    int GetImageHeight() const { return m_nImageHeight; }

    // At least 50 pixels wide; the picture over a 24-pixel field.
    virtual CSize GetPixelSize() const;

    // Forwards to the virtual GetPixelSize, so a class that overrides that one changes the natural
    // size as well.
    CSize GetNaturalPixelSize() const override { return GetPixelSize(); }
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    DrawObject* Clone() const override;
    void CopyFrom(const DrawObject* other) override;
    void Serialize(CArchive& ar) override;

protected:
    void ExchangeOwnProperties(PropertyExchange& ex) override;
    // Matches AdjustScale, which holds the vertical factor at 1.
    ScaleRule GetScaleRule() const override { return ScaleRule::FixedHeight; }
    V2DLtScale AdjustScale(const V2DLtScale& scale) const override;
    void DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const override;

private:
    CString m_strLabel;
    CString m_strLanguage;
    // Pixel size of m_pPicture, taken when it is loaded; replacing the picture means renewing both
    // numbers.
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pPicture;
};
