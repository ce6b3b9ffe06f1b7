#pragma once

#include <memory>

#include "document/web/DocAsset.h"

class NavBarStyle;

// A navigation-bar style kept by the document as an asset, shared by the
// bars that use it.
class NavBarStyleDocAsset : public DocAsset
{
    DECLARE_SERIAL(NavBarStyleDocAsset)

public:
    // The style it holds, after the base's rows.
    static const AttributeTable<NavBarStyleDocAsset>& GetAttributeTable();

    NavBarStyleDocAsset() = default;
    // Linked to the manager, not listed by it.
    explicit NavBarStyleDocAsset(DocAssetManager* manager) : DocAsset(manager) {}
    ~NavBarStyleDocAsset() override;

    NavBarStyle* GetStyle() const { return m_pStyle.get(); }
    // Takes the style and tells the users; the previous one is deleted with
    // deleteOld, else handed back. The current style again changes nothing.
    NavBarStyle* SetStyle(NavBarStyle* style, bool deleteOld);

    void Assign(const DocAsset& other) override;
    bool IsEqual(const DocAsset& other) const override;
    DocAsset* Clone() const override;
    // The files of the style's option tree.
    int ReportResources(ResourceVisitor& visitor) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::unique_ptr<NavBarStyle> m_pStyle;
};
