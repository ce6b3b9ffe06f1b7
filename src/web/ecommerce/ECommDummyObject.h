#pragma once

#include "web/forms/WebFormBaseObject.h"

// Where a product option will appear in a repeating form: a box with the
// option's merge name, never written into a page. Its height stays.
class ECommDummyObject : public WebFormBaseObject
{
    DECLARE_SERIAL(ECommDummyObject)

public:
    // No rows of its own: the control's.
    static const AttributeTable<ECommDummyObject>& GetAttributeTable();

    enum : UINT
    {
        IdsDescription = 1946,
        IdsExportPrefix = 3324,
    };
    static constexpr COLORREF kFormFrameColour = 0x0000C0;
    static constexpr COLORREF kRepeatingFrameColour = 0x000000;

    ECommDummyObject() = default;
    ECommDummyObject(const ECommDummyObject& other) = default;
    ~ECommDummyObject() override;

    // "{MM:Option3}" for option index 2; empty without a form tag.
    CString GetLabel() const;
    // Black inside a repeating e-commerce form, dark red elsewhere.
    COLORREF GetFrameColour() const;

    CSize GetNaturalPixelSize() const override { return CSize(50, 22); }
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;

protected:
    ScaleRule GetScaleRule() const override { return ScaleRule::FixedHeight; }
    V2DLtScale AdjustScale(const V2DLtScale& scale) const override;
    void DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const override;
};
