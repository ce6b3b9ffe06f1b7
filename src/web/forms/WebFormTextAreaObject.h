#pragma once

#include "platform/gdi/fonts/TextWrapper.h"
#include "web/forms/WebFormBaseObject.h"

// A text area of several lines; its height snaps to whole lines, and its
// initial text is wrapped to its width on the page.
class WebFormTextAreaObject : public WebFormBaseObject
{
    DECLARE_SERIAL(WebFormTextAreaObject)

public:
    static const AttributeTable<WebFormTextAreaObject>& GetAttributeTable();

    enum : UINT
    {
        IdsDescription = 1999,
        IdsExportPrefix = 3327,
    };
    static constexpr LONG kSmallestHeight = 16500;

    WebFormTextAreaObject() = default;
    WebFormTextAreaObject(const WebFormTextAreaObject& other);
    ~WebFormTextAreaObject() override;

    bool GetReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }
    const CString& GetInitialText() const { return m_strInitialText; }
    void SetInitialText(const CString& text);
    // The number of text lines the area shows.
    int GetLineCount() const;

    CSize GetNaturalPixelSize() const override { return CSize(100, 38); }
    CSize GetDefaultSize() const override;
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    DrawObject* Clone() const override;
    void CopyFrom(const DrawObject* other) override;
    void RecalcBoundingBoxes() override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    void Serialize(CArchive& ar) override;

protected:
    void ExchangeOwnProperties(PropertyExchange& ex) override;
    void OnOwnPropertiesRead() override;
    V2DLtScale AdjustScale(const V2DLtScale& scale) const override;
    void DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const override;

private:
    bool m_bReadOnly = false;
    CString m_strInitialText;
    // The wrapped initial text; made again when the text or the size changes.
    mutable std::unique_ptr<TextWrapper> m_pWrapper;
};
