#include "web/navbars/ui/LegacyNavBarPropSheet.h"

#include <memory>

#include "model/site/HyperlinkTree.h"
#include "web/objects/ComboboxNavBarObject.h"

LegacyNavBarPropSheet::LegacyNavBarPropSheet(DornelDoc* document, Spread* spread, const NavBarObject& bar,
                                             QWidget* parent)
    : VUIPropSheet(IDS_CAPTION, parent), m_Bar(bar), m_nKind(GetKind(bar)),
      m_CustomPage(document)
{
    setObjectName(QStringLiteral("LegacyNavBarPropSheet"));
    const bool flags[NavBarTypeDlg::kFlagCount] = {bar.GetIncludeHome(), bar.GetIncludeParent(),
                                                   bar.GetIncludeAnchors(), bar.GetHideCurrent(),
                                                   // a drop-down list sizes no buttons
                                                   true, bar.GetNamed(), false, false};
    if (const auto* list = dynamic_cast<const ComboboxNavBarObject*>(&bar)) {
        m_bIncludeChildren = list->GetIncludeChildren();
        m_bIndentChildren = list->GetIndentChildren();
        m_bIncludeButton = list->GetIncludeButton();
    }
    const int type = bar.GetFactoryType();
    m_TypePage.Load(m_nKind, type, flags, bar.GetAnchorPoint(), bar.GetTarget(), document, spread);
    m_TypePage.SetOnTypeChanged([this](int chosen) { UpdatePages(chosen, true); });
    m_CustomPage.Load(type == NavBarTypeDlg::kCustomType ? bar.GetCustomTree() : nullptr,
                      type == NavBarTypeDlg::kCustomType);
    AddPage(&m_TypePage);
    UpdatePages(type, false);
}

LegacyNavBarPropSheet::~LegacyNavBarPropSheet() = default;

int LegacyNavBarPropSheet::GetKind(const NavBarObject& bar)
{
    return dynamic_cast<const ComboboxNavBarObject*>(&bar) ? int(kDropDownKind) : -1;
}

void LegacyNavBarPropSheet::UpdatePages(int type, bool switchTo)
{
    const bool custom = type == NavBarTypeDlg::kCustomType;
    m_CustomPage.SetCustom(custom);
    const bool shown = GetPageIndex(&m_CustomPage) >= 0;
    if (custom && !shown) {
        AddPage(&m_CustomPage);
        if (switchTo)
            SetActivePage(&m_CustomPage);
    } else if (!custom && shown) {
        RemovePage(&m_CustomPage);
    }
}

NavBarObject* LegacyNavBarPropSheet::CreateNavBarObject() const
{
    if (m_nKind != kDropDownKind)
        return nullptr;
    const int type = m_TypePage.GetType();
    std::unique_ptr<HyperlinkTree> tree;
    if (type == NavBarTypeDlg::kCustomType && m_CustomPage.GetTree())
        tree.reset(m_CustomPage.GetTree()->Clone());
    using F = NavBarTypeDlg;
    auto* made = new ComboboxNavBarObject(
        type, m_TypePage.GetFlag(F::IncludeHome), m_TypePage.GetFlag(F::IncludeParent),
        m_TypePage.GetFlag(F::IncludeAnchors), m_TypePage.GetFlag(F::HideCurrent), m_TypePage.GetFlag(F::Named),
        m_TypePage.GetAnchorPoint(), tree.release(), m_TypePage.GetTarget(), m_bIncludeChildren, m_bIndentChildren,
        m_bIncludeButton);
    // The sheet has no place for the bar's own link texts: they stay.
    made->SetCustomHomeText(m_Bar.GetCustomHomeText());
    made->SetCustomPrevText(m_Bar.GetCustomPrevText());
    made->SetCustomNextText(m_Bar.GetCustomNextText());
    made->SetCustomUpText(m_Bar.GetCustomUpText());
    made->SetCustomBackText(m_Bar.GetCustomBackText());
    return made;
}
