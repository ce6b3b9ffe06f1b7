#pragma once

#include "web/forms/WebFormBaseObject.h"

// A one-line text field, perhaps a password field; one field of a form may
// be the address the form service sends its confirmation to.
class WebFormEditObject : public WebFormBaseObject
{
    DECLARE_SERIAL(WebFormEditObject)

public:
    static const AttributeTable<WebFormEditObject>& GetAttributeTable();

    enum : UINT
    {
        IdsDescription = 1996,
        IdsExportPrefix = 3324,
    };

    WebFormEditObject() = default;
    WebFormEditObject(const WebFormEditObject& other);
    ~WebFormEditObject() override;

    bool GetReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }
    const CString& GetInitialText() const { return m_strInitialText; }
    void SetInitialText(const CString& text) { m_strInitialText = text; }
    bool GetPassword() const { return m_bPassword; }
    void SetPassword(bool password) { m_bPassword = password; }
    int GetMaxLength() const { return m_nMaxLength; }
    void SetMaxLength(int length) { m_nMaxLength = length; }
    bool GetConfTargetEmail() const { return m_bConfTargetEmail; }
    void SetConfTargetEmail(bool target) { m_bConfTargetEmail = target; }

    CSize GetNaturalPixelSize() const override { return CSize(50, 22); }
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    DrawObject* Clone() const override;
    void CopyFrom(const DrawObject* other) override;
    // The confirmation flag lives in the property form only.
    void Serialize(CArchive& ar) override;

protected:
    void ExchangeOwnProperties(PropertyExchange& ex) override;
    ScaleRule GetScaleRule() const override { return ScaleRule::FixedHeight; }
    V2DLtScale AdjustScale(const V2DLtScale& scale) const override;
    void DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const override;

private:
    bool m_bReadOnly = false;
    CString m_strInitialText;
    bool m_bPassword = false;
    int m_nMaxLength = 0;
    bool m_bConfTargetEmail = false;
};
