#pragma once

#include <map>
#include <memory>

#include "model/DrawObject.h"
#include "model/themegraphics/ThemeGraphicParamMap.h"
#include "model/themegraphics/ThemeGraphicParams.h"
#include "model/themegraphics/ThemeGraphicUser.h"

class ThemeGraphic;

// A theme graphic on a page: its children are a copy of the definition's
// drawing adapted by the rules to the object's values, generated again
// whenever it is out of date and never stored.
class ThemeGraphicObject : public DrawObject, public ThemeGraphicUser
{
    DECLARE_SERIAL(ThemeGraphicObject)

public:
    using StretchSizes = std::map<CString, CSize, ThemeGraphicParamMap<CSize>::Less>;
    static constexpr int kSchema = 2;
    static const AttributeTable<ThemeGraphicObject>& GetAttributeTable();

    ThemeGraphicObject();
    ThemeGraphicObject(ThemeGraphic* definition, bool countsUse);
    // Same definition and values; the stretch sizes start empty.
    ThemeGraphicObject(const ThemeGraphicObject& other);
    ~ThemeGraphicObject() override;

    // ThemeGraphicUser operations.
    ThemeGraphic* GetThemeGraphic() const override { return m_pDefinition; }
    DrawObject* GetDrawObject() override { return this; }
    void SetThemeGraphic(ThemeGraphic* definition) override;
    bool Regenerate() override;
    bool IsUpToDate() const override { return m_bUpToDate; }
    ThemeGraphicParams& GetParams() override;

    // The own values as they are, unchained.
    ThemeGraphicParams& GetOwnParams() { return m_params; }
    // New own values keeping the own chain; the caller regenerates.
    void SetParams(ThemeGraphicParams params);
    bool CountsUse() const { return m_bCountsUse; }
    void SetCountsUse(bool counts) { m_bCountsUse = counts; }
    bool IsHidingSuppressed() const { return m_bSuppressHiding; }
    void SetSuppressHiding(bool suppress) { m_bSuppressHiding = suppress; }
    bool GetStretchSize(const CString& name, CSize& size) const;
    void SetStretchSize(const CString& name, int width, int height);
    void SetStretchSizes(const StretchSizes& sizes) { m_stretchSizes = sizes; }
    const StretchSizes& GetStretchSizes() const { return m_stretchSizes; }
    // The generated drawing goes; the next EnsureUpToDate builds it.
    void Invalidate();

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    void RecalcBoundingBoxes() override;
    // A scale goes into the object's Scale too, so that regenerating keeps it.
    void Transform(const V2DLtGeneral& transform) override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    // Up to date first, so that the snapshot holds the drawing there is.
    ObjectPosition* CreatePosition(int mode) override;
    void OnReturnedToDocument() override;
    void OnRemovedFromDocument() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // The rollovers' description format.
    virtual UINT GetDescriptionId() const;
    // The drawable's rows and the object's, without the generated drawing.
    void SerializeObject(CArchive& ar);
    bool ExchangeObjectProperties(PropertyExchange& ex);
    void DeleteChildren();

private:
    // The definition as the object's archive holds it, with its set's name.
    static void SerializeDefinition(CArchive& ar, ThemeGraphicObject& object, int schema);
    // A read definition joins the reading document's store (renamed on a
    // name clash), or stays the object's own where there is none.
    void AdoptReadDefinition(ThemeGraphic* definition, const CString& setName, IDornelDoc* document);

    ThemeGraphic* m_pDefinition = nullptr;
    ThemeGraphicParams m_params;
    bool m_bUpToDate = false;
    bool m_bCountsUse = true;
    bool m_bSuppressHiding = false;
    StretchSizes m_stretchSizes;
    // A read definition no store took (an object read outside a document).
    std::unique_ptr<ThemeGraphic> m_pOwnDefinition;
};
