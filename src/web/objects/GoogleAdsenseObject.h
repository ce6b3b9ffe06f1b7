#pragma once

#include "model/DrawObject.h"
#include "platform/kernel/CPtr.h"

template <typename Owner> class AttributeTable;

class QByteArray;

namespace VorelGDI {
class BitmapResource;
}

// An advert on a web page: the code the advert service gives out, kept as
// pasted and written unchanged at the object's place (it is the user's own
// code, meant to run). The advert's width and height come from the code,
// so the object takes that size and cannot be resized by hand. In the
// editor it shows a rendered preview of the code, or the placeholder.
//
// Stored forms: docs/formats.md "Adverts".
class GoogleAdsenseObject : public DrawObject
{
    DECLARE_SERIAL(GoogleAdsenseObject)

public:
    static const AttributeTable<GoogleAdsenseObject>& GetAttributeTable();
    static constexpr int kSchema = 1;
    static constexpr int kBaseSide = 100;
    // 425 by 355 pixels.
    static constexpr CSize kNaturalSize{318750, 266250};
    // The code items written before and after the advert's code.
    static constexpr int kBeforePlacement = 9813;
    static constexpr int kAfterPlacement = 9814;

    GoogleAdsenseObject();
    GoogleAdsenseObject(const GoogleAdsenseObject& other);
    ~GoogleAdsenseObject() override;

    const CString& GetCode() const { return m_strCode; }
    // The code, then the size it gives.
    void SetCode(const CString& code);
    // The width and height in pixels the code asks for ("google_ad_width="
    // and "google_ad_height=", blanks and case ignored); 100 for a missing
    // or unreadable one.
    static CSize ReadAdPixels(const CString& code);
    // The natural size from the code; nothing for empty code.
    void ParseAdSize();
    const CSize& GetStoredNaturalSize() const { return m_NaturalSize; }
    VorelGDI::BitmapResource* GetPreview() const { return m_pPreview.get(); }
    void ResetAdvertAnnotations();
    // Unless other is this object: the drawable's settings and the code.
    void CopyAdsense(const GoogleAdsenseObject& other);
    // The page the preview is rendered from: the code in a plain body.
    QByteArray WritePreviewPage() const;

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    CString GetDescription() const override;
    void InvalidatePreview(int delay) override;
    DrawObject* UpdatePreview(int resolution, bool force) override;
    bool HasWidth() override;
    bool HasHeight() override;
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strCode;
    CSize m_NaturalSize = kNaturalSize;
    Kernel::CPtr<VorelGDI::BitmapResource> m_pPreview;
};
