#pragma once

#include "web/objects/NavBarObject.h"

// A navigation bar shown as a drop-down list of pages, with a "Go" button
// beside it when asked. On the page two generated form controls draw it (a
// combo box with one entry per link and the button); published it is a
// select element whose entries open their pages.
//
// Stored forms: docs/formats.md "Navigation bars".
class ComboboxNavBarObject : public NavBarObject
{
    DECLARE_SERIAL(ComboboxNavBarObject)

public:
    static constexpr int kSchema = 0;
    // The button's distance from the list, in units.
    static constexpr int kButtonGap = 3750;

    ComboboxNavBarObject();
    // The bar takes the custom tree; it is laid out horizontally.
    ComboboxNavBarObject(int factoryType, bool includeHome, bool includeParent, bool includeAnchors,
                         bool hideCurrent, bool named, int anchorPoint, HyperlinkTree* customTree,
                         const HyperlinkTarget& target, bool includeChildren, bool indentChildren,
                         bool includeButton);
    ComboboxNavBarObject(const ComboboxNavBarObject& other);
    ~ComboboxNavBarObject() override;

    bool GetIncludeChildren() const { return m_bIncludeChildren; }
    void SetIncludeChildren(bool on) { m_bIncludeChildren = on; }
    bool GetIndentChildren() const { return m_bIndentChildren; }
    void SetIndentChildren(bool on) { m_bIndentChildren = on; }
    bool GetIncludeButton() const { return m_bIncludeButton; }
    void SetIncludeButton(bool on) { m_bIncludeButton = on; }

    virtual void CopyComboboxSettings(const ComboboxNavBarObject& other);

    // The number of ancestors of an entry in its link tree.
    static int Depth(const HyperlinkTree* entry);

    // --- NavBarObject and DrawObject
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    void CopyFrom(const DrawObject* other) override;
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    DrawObject* Clone() const override;
    bool Regenerate() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<ComboboxNavBarObject>& GetAttributeTable();

private:
    bool m_bIncludeChildren = true;
    bool m_bIndentChildren = true;
    bool m_bIncludeButton = true;
};
