/*
 * Fills a settings sheet from an existing navigation bar and builds a replacement bar from the
 * pages. The constructor reads the bar into the pages and into members for settings that no page
 * shows; the type page then calls back into UpdatePages as the user picks a type.
 * CreateNavBarObject gathers the pages' values into a new bar, and Differs compares that bar with
 * a trimmed clone of the old one. The old bar is held by reference and read again in both steps,
 * so it must outlive the sheet and stay unchanged meanwhile.
 */
#include "web/navbars/ui/LegacyNavBarPropSheet.h"

#include <memory>
#include <typeinfo>

#include "document/DornelDoc.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/HyperlinkTreeIteratorFactoryInterface.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"
#include "themegraphics/ThemeGraphicNavBarObject.h"
#include "web/objects/ComboboxNavBarObject.h"

namespace {

using T = NavBarTypeDlg;

const ThemeGraphicNavBarObject* AsThemeGraphicBar(const NavBarObject& bar)
{
    return dynamic_cast<const ThemeGraphicNavBarObject*>(&bar);
}

// Both menu pages are constructed for every kind of bar, so a bar without menus needs default
// properties here.
WebNavMenuProperties MenuOf(const NavBarObject& bar, bool textOnly)
{
    if (const ThemeGraphicNavBarObject* themed = AsThemeGraphicBar(bar))
        return textOnly ? themed->GetTextMenuProperties() : themed->GetMenuProperties();
    return WebNavMenuProperties();
}

bool TypeHasMenus(int type)
{
    // The factory is made only to be asked about sub-levels and is freed on return. A type that
    // has no factory counts as having no menus.
    std::unique_ptr<HyperlinkTreeIteratorFactoryInterface> factory(CreateHyperlinkTreeIteratorFactory(type));
    return factory && factory->SupportsSubLevels();
}

// Folds two check boxes into one of three sizing values; the aspect flag counts only with a fixed
// width. So (false, true) gives HorizStretch, (true, false) HorizFixed and (true, true)
// AspectRatio.
int SizingOptionOf(bool fixedWidth, bool keepAspect)
{
    if (!fixedWidth)
        return ThemeGraphicNavBarObject::HorizStretch;
    return keepAspect ? ThemeGraphicNavBarObject::AspectRatio : ThemeGraphicNavBarObject::HorizFixed;
}

// The caller names Owner explicitly to choose whose attribute table is compared, so one pair of
// bars can be checked first as NavBarObject and then as its own class.
template <typename Owner> bool SameRows(const Owner& a, const Owner& b)
{
    return Attributes::Equal(Owner::GetAttributeTable(), a, b);
}

} // namespace

LegacyNavBarPropSheet::LegacyNavBarPropSheet(DornelDoc* document, Spread* spread, const NavBarObject& bar,
                                             QWidget* parent)
    : VUIPropSheet(IDS_CAPTION, parent), m_pDocument(document), m_Bar(bar), m_nKind(GetKind(bar)),
      m_MenuPage(document, MenuOf(bar, false), false), m_TextMenuPage(document, MenuOf(bar, true), true),
      m_CustomPage(document)
{
    setObjectName(QStringLiteral("LegacyNavBarPropSheet"));
    // A drop-down list sizes no buttons: "same size" stands ticked for it.
    bool sameSize = true;
    int sizing = ThemeGraphicNavBarObject::HorizStretch;
    if (const ThemeGraphicNavBarObject* themed = AsThemeGraphicBar(bar)) {
        m_bSmoothFonts = themed->GetSmoothFonts();
        sizing = themed->GetSizingOption();
        sameSize = themed->GetMakeAllButtonsSameSize();
        // Only the names are kept, not the pointer: CreateNavBarObject looks the graphic up again
        // by set and name, and so notices when it has gone.
        if (ThemeGraphic* definition = themed->GetThemeGraphic()) {
            m_strGraphicName = definition->GetName();
            if (ThemeGraphicSet* set = definition->GetSet())
                m_strSetName = set->GetName();
        }
    } else if (const auto* list = dynamic_cast<const ComboboxNavBarObject*>(&bar)) {
        m_bIncludeChildren = list->GetIncludeChildren();
        m_bIndentChildren = list->GetIndentChildren();
        m_bIncludeButton = list->GetIncludeButton();
    }
    // The order must match the flag indices that GetFlag is later asked for. The last two undo
    // SizingOptionOf: AspectRatio gives true and true, HorizFixed true and false, HorizStretch
    // false and false.
    const bool flags[T::kFlagCount] = {bar.GetIncludeHome(),
                                       bar.GetIncludeParent(),
                                       bar.GetIncludeAnchors(),
                                       bar.GetHideCurrent(),
                                       sameSize,
                                       bar.GetNamed(),
                                       sizing != ThemeGraphicNavBarObject::HorizStretch,
                                       sizing == ThemeGraphicNavBarObject::AspectRatio};
    const int type = bar.GetFactoryType();
    m_TypePage.Load(m_nKind, type, flags, bar.GetAnchorPoint(), bar.GetTarget(), document, spread);
    // A type picked by the user brings the Customize page to the front, unlike the calls made
    // while the sheet is being set up. The menu page also learns whether the new type has
    // sub-levels.
    m_TypePage.SetOnTypeChanged([this](int chosen) {
        UpdatePages(chosen, true);
        m_MenuPage.SetType(chosen, TypeHasMenus(chosen));
    });
    m_CustomPage.Load(type == T::kCustomType ? bar.GetCustomTree() : nullptr, type == T::kCustomType);
    m_TextMenuPage.m_psp.pszTitle = LoadResString(IDS_TEXT_ONLY_PROPERTIES);
    AddPage(&m_TypePage);
    if (m_nKind == 2 || m_nKind == 3)
        AddPage(&m_TextMenuPage);
    if (IsThemeGraphicKind())
        AddPage(&m_MenuPage);
    UpdatePages(type, false);
}

LegacyNavBarPropSheet::~LegacyNavBarPropSheet() = default;

int LegacyNavBarPropSheet::GetKind(const NavBarObject& bar)
{
    // Text only adds 2 and vertical adds 1, so a vertical text-only bar is 2 + 1 = 3.
    // CreateNavBarObject reads the same coding backwards: 0 and 2 are horizontal, 2 and 3 text
    // only.
    if (const ThemeGraphicNavBarObject* themed = AsThemeGraphicBar(bar))
        return (themed->IsTextOnly() ? 2 : 0) + (themed->GetHorizontal() ? 0 : 1);
    return dynamic_cast<const ComboboxNavBarObject*>(&bar) ? int(kDropDownKind) : -1;
}

BOOL LegacyNavBarPropSheet::OnInitDialog()
{
    const BOOL answer = VUIPropSheet::OnInitDialog();
    const int type = m_TypePage.GetType();
    // Repeating the constructor's call does no harm, as UpdatePages acts only when the page's
    // presence and the type disagree.
    UpdatePages(type, false);
    m_TextMenuPage.SetMenusAvailable(m_nKind == 2 || m_nKind == 3);
    m_MenuPage.SetMenusAvailable(IsThemeGraphicKind());
    m_MenuPage.SetType(type, TypeHasMenus(type));
    return answer;
}

void LegacyNavBarPropSheet::UpdatePages(int type, bool switchTo)
{
    const bool custom = type == T::kCustomType;
    m_CustomPage.SetCustom(custom);
    // A negative index means the page is not in the sheet. Testing it keeps the page from being
    // added twice or removed when absent.
    const bool shown = GetPageIndex(&m_CustomPage) >= 0;
    if (custom && !shown) {
        AddPage(&m_CustomPage);
        if (switchTo)
            SetActivePage(&m_CustomPage);
    } else if (!custom && shown) {
        RemovePage(&m_CustomPage);
    }
}

void LegacyNavBarPropSheet::KeepUnshownSettings(NavBarObject& made) const
{
    made.SetCustomHomeText(m_Bar.GetCustomHomeText());
    made.SetCustomPrevText(m_Bar.GetCustomPrevText());
    made.SetCustomNextText(m_Bar.GetCustomNextText());
    made.SetCustomUpText(m_Bar.GetCustomUpText());
    made.SetCustomBackText(m_Bar.GetCustomBackText());
    // The values set on the bar for its graphic (colours, texts) are not
    // on any page either.
    const ThemeGraphicNavBarObject* old = AsThemeGraphicBar(m_Bar);
    auto* themed = dynamic_cast<ThemeGraphicNavBarObject*>(&made);
    // Copied only when both bars are theme-graphic ones; a drop-down list has no such values.
    if (old && themed)
        themed->GetOwnParams() = old->GetOwnParams();
}

NavBarObject* LegacyNavBarPropSheet::CreateNavBarObject() const
{
    if (m_nKind < 0)
        return nullptr;
    const int type = m_TypePage.GetType();
    std::unique_ptr<HyperlinkTree> tree;
    // The new bar gets a clone, so the list on the Customize page stays with the page. If the
    // graphic is not found below, the unique_ptr frees the clone on the early return.
    if (type == T::kCustomType && m_CustomPage.GetTree())
        tree.reset(m_CustomPage.GetTree()->Clone());
    const NavBarTypeDlg& p = m_TypePage;
    std::unique_ptr<NavBarObject> made;
    if (IsThemeGraphicKind()) {
        ThemeGraphic* definition = ThemeGraphicMgr::FindGraphic(m_pDocument, m_strSetName, m_strGraphicName);
        if (!definition)
            return nullptr;
        auto themed = std::make_unique<ThemeGraphicNavBarObject>(
            m_MenuPage.GetProperties(), m_TextMenuPage.GetProperties(), type, p.GetFlag(T::IncludeHome),
            p.GetFlag(T::IncludeParent), p.GetFlag(T::IncludeAnchors), p.GetFlag(T::HideCurrent),
            p.GetFlag(T::Named), m_nKind == 0 || m_nKind == 2, p.GetAnchorPoint(), tree.release(), p.GetTarget(),
            p.GetFlag(T::SameSize), SizingOptionOf(p.GetFlag(T::FixedWidth), p.GetFlag(T::MaintainAspect)),
            m_nKind == 2 || m_nKind == 3, m_bSmoothFonts);
        // The constructor takes no graphic, so it is set here, before the bar is handed on as a
        // plain NavBarObject.
        themed->SetThemeGraphic(definition);
        made = std::move(themed);
    } else {
        made = std::make_unique<ComboboxNavBarObject>(
            type, p.GetFlag(T::IncludeHome), p.GetFlag(T::IncludeParent), p.GetFlag(T::IncludeAnchors),
            p.GetFlag(T::HideCurrent), p.GetFlag(T::Named), p.GetAnchorPoint(), tree.release(), p.GetTarget(),
            m_bIncludeChildren, m_bIndentChildren, m_bIncludeButton);
    }
    KeepUnshownSettings(*made);
    return made.release();
}

// Takes a reference, so the caller must first rule out a null result from CreateNavBarObject.
bool LegacyNavBarPropSheet::Differs(const NavBarObject& made) const
{
    // The old bar as OK would leave it had nothing been changed: only the
    // settings the type page offers are kept, and only a custom bar keeps
    // a list.
    std::unique_ptr<DrawObject> copy(m_Bar.Clone());
    auto* baseline = dynamic_cast<NavBarObject*>(copy.get());
    // Bars of different classes always differ. Past this test both have the same class, which the
    // static_casts below rely on.
    if (!baseline || typeid(*baseline) != typeid(made))
        return true;
    const NavBarTypeDlg& p = m_TypePage;
    // A flag survives only if it was set and the type page offers it. A bar with "home" set, on a
    // type that does not offer it, is compared with the flag off.
    baseline->SetIncludeHome(baseline->GetIncludeHome() && p.IsFlagOffered(T::IncludeHome));
    baseline->SetIncludeParent(baseline->GetIncludeParent() && p.IsFlagOffered(T::IncludeParent));
    baseline->SetIncludeAnchors(baseline->GetIncludeAnchors() && p.IsFlagOffered(T::IncludeAnchors));
    baseline->SetHideCurrent(baseline->GetHideCurrent() && p.IsFlagOffered(T::HideCurrent));
    baseline->SetNamed(baseline->GetNamed() && p.IsFlagOffered(T::Named));
    if (baseline->GetFactoryType() != T::kCustomType)
        baseline->SetCustomTree(nullptr);
    // The shared settings are compared first; the rows of the bar's own class follow below.
    if (!SameRows<NavBarObject>(*baseline, made))
        return true;
    if (auto* themed = dynamic_cast<ThemeGraphicNavBarObject*>(baseline)) {
        const int sizing = themed->GetSizingOption();
        const bool fixed = sizing != ThemeGraphicNavBarObject::HorizStretch && p.IsFlagOffered(T::FixedWidth);
        const bool aspect = sizing == ThemeGraphicNavBarObject::AspectRatio && p.IsFlagOffered(T::MaintainAspect);
        // An AspectRatio bar becomes HorizFixed if the page offers the fixed width but not the
        // aspect flag, and HorizStretch if it does not offer the fixed width.
        themed->SetSizingOption(SizingOptionOf(fixed, fixed && aspect));
        themed->SetMakeAllButtonsSameSize(themed->GetMakeAllButtonsSameSize() && p.IsFlagOffered(T::SameSize));
        const auto& other = static_cast<const ThemeGraphicNavBarObject&>(made);
        // The graphic is compared by pointer, separately from the rows: another graphic object
        // counts as a change even when the settings agree.
        return !SameRows<ThemeGraphicNavBarObject>(*themed, other) ||
               themed->GetThemeGraphic() != other.GetThemeGraphic();
    }
    // A bar from CreateNavBarObject is either a theme-graphic bar or a drop-down list, so what
    // gets here is a list.
    return !SameRows<ComboboxNavBarObject>(static_cast<const ComboboxNavBarObject&>(*baseline),
                                           static_cast<const ComboboxNavBarObject&>(made));
}
