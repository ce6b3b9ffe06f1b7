#pragma once

#include <vector>

#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "web/forms/WebFormBaseObject.h"

// A drop-down list, or a list box of several rows; its entries may be
// grouped under headings.
class WebFormComboboxObject : public WebFormBaseObject
{
    DECLARE_SERIAL(WebFormComboboxObject)

public:
    enum : UINT
    {
        IdsDescription = 1995,
        IdsExportPrefix = 3323,
    };
    static constexpr int kOptionCodePlacement = 6838;
    static constexpr int kRowPixels = 16;
    static constexpr int kFramePixels = 6;
    static constexpr int kArrowPixels = 18;

    enum class ItemType : int
    {
        TopLevelOption = 0,
        Group = 1,
        GroupedOption = 2,
    };

    // One entry: an option, or the heading of the grouped options after
    // it. An entry may carry code for its option tag.
    class Item : public HTMLAnnotationListOwner
    {
    public:
        Item();
        Item(const Item& other);
        Item& operator=(const Item& other);
        ~Item() override;

        bool operator==(const Item& other) const;

        void Serialize(CArchive& ar);
        bool GetProperties(IClassProperty* node) const;
        bool SetProperties(IClassProperty* node);

        ItemType m_Type = ItemType::TopLevelOption;
        CString m_strName;
        CString m_strValue;
        bool m_bDisabled = false;
        bool m_bSelected = false;
    };

    // The entries in order, owned.
    class WebFormComboItemArray : public std::vector<Item>
    {
    public:
        // Every entry's value followed by ";".
        CString GetValueList() const;
        // Reading appends the entries read.
        void Serialize(CArchive& ar);
        bool GetProperties(IClassProperty* node) const;
        bool SetProperties(IClassProperty* node);
    };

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
