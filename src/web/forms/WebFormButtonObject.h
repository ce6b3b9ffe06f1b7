#pragma once

#include "web/forms/WebFormBaseObject.h"

enum class WebFormButtonType : int
{
    Normal = 0,
    Submit = 1,
    Reset = 2,
};

// A push button with its label; a submit or reset button of the form, or a
// plain one. It takes the width of its label and is never stretched.
class WebFormButtonObject : public WebFormBaseObject
{
    DECLARE_SERIAL(WebFormButtonObject)

public:
    static const AttributeTable<WebFormButtonObject>& GetAttributeTable();

    enum : UINT
    {
        IdsDefaultLabel = 6742,
        IdsDescription = 1992,
        IdsExportPrefix = 3321,
    };

    WebFormButtonObject();
    WebFormButtonObject(const WebFormButtonObject& other);
    ~WebFormButtonObject() override;

    const CString& GetButtonLabel() const { return m_strButtonLabel; }
    void SetButtonLabel(const CString& label);
    WebFormButtonType GetButtonType() const { return m_ButtonType; }
    void SetButtonType(WebFormButtonType type) { m_ButtonType = type; }

    static CString GetButtonTypeName(WebFormButtonType type);
    // Normal for a name that is none of the three.
    static WebFormButtonType GetButtonTypeFromName(const CString& name);

    CSize GetNaturalPixelSize() const override;
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    DrawObject* Clone() const override;
    void CopyFrom(const DrawObject* other) override;
    void Serialize(CArchive& ar) override;

protected:
    void ExchangeOwnProperties(PropertyExchange& ex) override;
    void OnOwnPropertiesRead() override;
    ScaleRule GetScaleRule() const override { return ScaleRule::Fixed; }
    void DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const override;

private:
    CString m_strButtonLabel;
    WebFormButtonType m_ButtonType = WebFormButtonType::Normal;
    // The label's width in pixels, measured when the label is set.
    int m_nLabelWidth = 0;
};
