#pragma once

#include "model/DrawObject.h"
#include "platform/geom/V2DArrayPoint.h"

template <typename Owner> class AttributeTable;

// An invisible clickable area of a page: a polygon that carries a
// hyperlink and is published as an image-map area. On screen it shows as a
// thin green outline; its shape is its polygon, in object units.
//
// Stored forms: docs/formats.md "Hot spots".
class HotSpot : public DrawObject
{
    DECLARE_SERIAL(HotSpot)

public:
    HotSpot();
    HotSpot(const HotSpot& other);
    ~HotSpot() override;

    const V2DArrayPoint& GetPolygon() const { return m_Polygon; }
    // Unless other is this object: the drawable part and the polygon.
    void CopyHotSpot(const HotSpot& other);
    // Replaces the polygon; the bounds follow after the usual delay.
    void SetPolygon(const V2DArrayPoint& points);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CString GetDescription() const override;
    CString GetTypeName() const override;
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    ObjectPosition* CreatePosition(int mode) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<HotSpot>& GetAttributeTable();

    // The link text of the description, by the hyperlink's kind.
    CString GetLinkText() const;

private:
    V2DArrayPoint m_Polygon;
};
