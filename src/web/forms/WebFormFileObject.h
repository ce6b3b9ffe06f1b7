#pragma once

#include "web/forms/WebFormBaseObject.h"

// A file-upload field: a text box with its "Browse..." button. It keeps
// its height and is never made narrower than the browser draws it.
class WebFormFileObject : public WebFormBaseObject
{
    DECLARE_SERIAL(WebFormFileObject)

public:
    static const AttributeTable<WebFormFileObject>& GetAttributeTable();

    enum : UINT
    {
        IdsDescription = 1997,
        IdsExportPrefix = 3325,
        IdsBrowse = 6767,
    };
    static constexpr int kNarrowestPixels = 230;

    WebFormFileObject() = default;
    WebFormFileObject(const WebFormFileObject& other) = default;
    ~WebFormFileObject() override;

    CSize GetNaturalPixelSize() const override { return CSize(300, 22); }
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void Serialize(CArchive& ar) override;

protected:
    ScaleRule GetScaleRule() const override { return ScaleRule::FixedHeight; }
    V2DLtScale AdjustScale(const V2DLtScale& scale) const override;
    bool AcceptsTransform(const V2DLtGeneral& transform) const override;
    void DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const override;

private:
    int m_nButtonWidth = 0;
};
