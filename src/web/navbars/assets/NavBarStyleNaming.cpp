/*
 * Gathers the style assets of a document and gives a style a name or id that no other style in a
 * list uses. Both searches count upwards and take the first free text. Uniqueness holds only
 * against the list passed in, so the list has to be gathered first; the last function does both
 * steps for one type.
 */
#include "web/navbars/assets/NavBarStyleNaming.h"

#include <functional>

#include "document/web/DocAssetManager.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/options/NavBarScriptText.h"

namespace {
// Upper bounds that make the searches end: names try 1 to 999, ids 1 to 1000.
constexpr int kMostNames = 999;
constexpr int kMostIds = 1000;

template <typename Visit> void ForEachStyleAsset(DornelDoc* document, const Visit& visit)
{
    DocAssetManager* manager = DocAssetManager::Of(document);
    if (!manager)
        return;
    // Assets without a style are passed over, so the visitors may use GetStyle without a null
    // check.
    for (const Kernel::CPtr<DocAsset>& entry : manager->GetAssets())
        if (auto* style = dynamic_cast<NavBarStyleDocAsset*>(entry.get()); style && style->GetStyle())
            visit(style);
}

// Whether a style of the list other than the asset's answers the text.
bool Taken(const NavBarStyleAssets& styles, const NavBarStyleDocAsset* asset, const CString& text,
           const std::function<const CString&(const NavBarStyle&)>& field)
{
    for (const auto& other : styles) {
        // The asset itself is skipped, so its present name or id counts as free to it.
        if (other.get() != asset && other->GetStyle() && field(*other->GetStyle()) == text)
            return true;
    }
    return false;
}
} // namespace

void CollectStylesOfType(DornelDoc* document, const CString& type, NavBarStyleAssets& styles,
                         const NavBarStyleDocAsset* excluded)
{
    // Appends without clearing, unlike ListStyleAssets, so entries already in the list stay.
    ForEachStyleAsset(document, [&](NavBarStyleDocAsset* style) {
        if (style != excluded && style->GetStyle()->GetType() == type)
            styles.emplace_back(style);
    });
}

void ListStyleAssets(DornelDoc* document, NavBarStyleAssets& styles)
{
    styles.clear();
    ForEachStyleAsset(document, [&](NavBarStyleDocAsset* style) { styles.emplace_back(style); });
}

void MakeUniqueStyleName(const NavBarStyleAssets& styles, NavBarStyleDocAsset* asset)
{
    if (!asset || !asset->GetStyle())
        return;
    NavBarStyle& style = *asset->GetStyle();
    QString base = style.GetName().ToQString();
    // Everything from the last dash on is dropped, number or not: "Tabs-2" and "Tabs-Left" both
    // give "Tabs".
    if (const qsizetype dash = base.lastIndexOf(u'-'); dash >= 0)
        base.truncate(dash);
    // An empty name, or one whose only dash comes first such as "-3", falls back to the type.
    if (base.isEmpty())
        base = style.GetType().ToQString();
    CString candidate;
    for (int n = 1; n <= kMostNames; ++n) {
        candidate = FormatNavBarText(u"%s-%d", CString(base), n);
        // With "Tabs-1" and "Tabs-3" held by others, the style becomes "Tabs-2".
        if (!Taken(styles, asset, candidate, &NavBarStyle::GetName))
            break;
    }
    style.SetName(candidate);
}

void MakeUniqueStyleId(const NavBarStyleAssets& styles, NavBarStyleDocAsset* asset)
{
    if (!asset || !asset->GetStyle())
        return;
    NavBarStyle& style = *asset->GetStyle();
    CString candidate;
    for (int n = 1; n <= kMostIds; ++n) {
        // Ids join type and number without a dash: for type "Menu" with "Menu1" taken, the result
        // is "Menu2".
        candidate = FormatNavBarText(u"%s%d", style.GetType(), n);
        if (!Taken(styles, asset, candidate, &NavBarStyle::GetId))
            break;
    }
    style.SetId(candidate);
}

void MakeUniqueStyleIdInDocument(DornelDoc* document, const CString& type, NavBarStyleDocAsset* asset)
{
    NavBarStyleAssets styles;
    // Nothing is excluded here, since the search itself skips the asset.
    CollectStylesOfType(document, type, styles, nullptr);
    MakeUniqueStyleId(styles, asset);
}
