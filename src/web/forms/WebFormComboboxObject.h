#pragma once

#include "model/forms/WebFormComboItemArray.h"
#include "web/forms/WebFormBaseObject.h"

// A drop-down list, or a list box of several rows; its entries may be
// grouped under headings.
class WebFormComboboxObject : public WebFormBaseObject
{
    DECLARE_SERIAL(WebFormComboboxObject)

public:
    static const AttributeTable<WebFormComboboxObject>& GetAttributeTable();

    enum : UINT
    {
        IdsDescription = 1995,
        IdsExportPrefix = 3323,
    };
    static constexpr int kOptionCodePlacement = WebFormComboItem::kOptionCodePlacement;
    static constexpr int kRowPixels = 16;
    static constexpr int kFramePixels = 6;
    static constexpr int kArrowPixels = 18;

    // The entries live in the model, where the e-commerce option records
    // that hold them are kept.
    using ItemType = WebFormComboItem::ItemType;
    using Item = WebFormComboItem;
    using WebFormComboItemArray = ::WebFormComboItemArray;

    WebFormComboboxObject() = default;
    WebFormComboboxObject(const WebFormComboboxObject& other);
    ~WebFormComboboxObject() override;

    bool GetMultiple() const { return m_bMultiple; }
    void SetMultiple(bool multiple) { m_bMultiple = multiple; }
    const WebFormComboItemArray& GetItems() const { return m_Items; }
    void SetItems(const WebFormComboItemArray& items);

    // The widest entry in the control font, with room for the arrow.
    int GetListWidth() const;
    // The rows shown: what the scaled height holds, at most one per entry
    // and at least one.
    int GetRowCount() const;

    CSize GetNaturalPixelSize() const override;
    CSize GetDefaultSize() const override;
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    UINT GetExportPrefixId() const override { return IdsExportPrefix; }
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
    void DrawItem(VorelGDI::CRenderContextStack& picture, const CRect& row, const Item& item, bool highlight) const;

    bool m_bMultiple = false;
    WebFormComboItemArray m_Items;
    mutable int m_nListWidth = 0;
    mutable bool m_bListWidthValid = false;
};
