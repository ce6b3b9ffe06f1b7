#pragma once

#include "model/DrawObject.h"
#include "model/webinfo/IActiveDocumentFrame.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

// An inline frame on a page: a rectangle in which the browser shows the
// document the object's hyperlink names. It holds the frame's presentation
// settings only; on the page it is a white placeholder box with a caption.
// The hosted web-service, feed and site-search objects build on it.
//
// Stored forms: docs/formats.md "Inline frames".
class IFrameObject : public DrawObject, public IActiveDocumentFrame
{
    DECLARE_SERIAL(IFrameObject)

public:
    // The frame's own options, after the drawable's rows.
    static const AttributeTable<IFrameObject>& GetAttributeTable();
    enum ScrollingType
    {
        ScrollAuto = 0,
        ScrollYes = 1,
        ScrollNo = 2
    };

    static constexpr int kSchema = 3;

    IFrameObject();
    IFrameObject(const IFrameObject& other);
    ~IFrameObject() override;

    bool GetBorder() const { return m_bBorder; }
    void SetBorder(bool on) { m_bBorder = on; }
    bool GetTransparent() const { return m_bTransparent; }
    void SetTransparent(bool on) { m_bTransparent = on; }
    int GetScrollingType() const { return m_nScrollingType; }
    void SetScrollingType(int type) { m_nScrollingType = type; }
    bool GetActive() const { return m_bActive; }
    void SetActive(bool on) { m_bActive = on; }
    bool IsActiveDocumentFrame() const override { return m_bActive; }

    // The drawable part and the four settings; derived frames add theirs.
    virtual void CopyIFrame(const IFrameObject& other);
    // The placeholder's caption: the description, the HTML id and, in a
    // document, the link's description.
    CString GetCaption();

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CString GetDescription() const override;
    CString GetTypeName() const override;
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // The frame's part of the archive, after the drawable's.
    void SerializeFrame(CArchive& ar);
    void ExchangeFrameProperties(PropertyExchange& ex);

private:
    // Their defaults are the table's.
    bool m_bBorder;
    bool m_bTransparent;
    int m_nScrollingType;
    bool m_bActive;
};
