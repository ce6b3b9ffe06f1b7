/*
 * Declares a radio button control that adds a checked flag and a posted value to the base form
 * control. It reports a fixed natural size and a fixed scale rule, and leaves copying, storing and
 * drawing to overrides that the base class interface calls for.
 */
#pragma once

#include "web/forms/WebFormBaseObject.h"

template <typename Owner> class AttributeTable;

// A radio button; the buttons of one name form a group that posts the chosen one's value.
class WebFormRadioObject : public WebFormBaseObject
{
    DECLARE_SERIAL(WebFormRadioObject)

public:
    static const AttributeTable<WebFormRadioObject>& GetAttributeTable();
    enum : UINT
    {
        IdsDescription = 1998,
        IdsExportPrefix = 3326,
    };

    WebFormRadioObject() = default;
    WebFormRadioObject(const WebFormRadioObject& other);
    ~WebFormRadioObject() override;

    bool GetCheck() const { return m_bCheck; }
    // Changes this button alone: other buttons of the same group keep their check, and no redraw
    // is requested here.
    void SetCheck(bool check) { m_bCheck = check; }
    const CString& GetValue() const { return m_strValue; }
    void SetValue(const CString& value) { m_strValue = value; }

    CSize GetNaturalPixelSize() const override { return CSize(15, 22); }
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    DrawObject* Clone() const override;
    void CopyFrom(const DrawObject* other) override;
    void Serialize(CArchive& ar) override;

protected:
    void ExchangeOwnProperties(PropertyExchange& ex) override;
    // Goes with the constant 15 by 22 pixels of GetNaturalPixelSize.
    ScaleRule GetScaleRule() const override { return ScaleRule::Fixed; }
    bool HasTransparentPicture() const override { return true; }
    void DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const override;

private:
    bool m_bCheck = false;
    CString m_strValue;
};
