#pragma once

#include "platform/ui/VUIPropSheet.h"
#include "web/navbars/ui/NavBarCustomDlg.h"
#include "web/navbars/ui/NavBarTypeDlg.h"

class DornelDoc;
class NavBarObject;
class Spread;

// "Legacy Navigation Bar Settings": the sheet over the older kinds of
// navigation bar. After OK it builds a whole new bar from its pages; the
// caller puts it in the old one's place. Of those kinds only the drop-down
// list bar (kind 4) exists in the program; for any other bar the sheet
// builds nothing.
class LegacyNavBarPropSheet : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 7095,
        kDropDownKind = 4,
    };

    LegacyNavBarPropSheet(DornelDoc* document, Spread* spread, const NavBarObject& bar, QWidget* parent = nullptr);
    ~LegacyNavBarPropSheet() override;

    // 0 to 3 for the theme-graphic bars, 4 for the drop-down list; -1 for
    // any other bar.
    static int GetKind(const NavBarObject& bar);
    int GetKind() const { return m_nKind; }

    // The Customize page is in the sheet exactly while the type is
    // "Custom"; with switching, it becomes the shown page.
    void UpdatePages(int type, bool switchTo);
    // The new bar from the pages (the caller owns it), or none.
    NavBarObject* CreateNavBarObject() const;

    NavBarTypeDlg& GetTypePage() { return m_TypePage; }
    NavBarCustomDlg& GetCustomPage() { return m_CustomPage; }

private:
    const NavBarObject& m_Bar;
    int m_nKind;
    bool m_bIncludeChildren = true;
    bool m_bIndentChildren = true;
    bool m_bIncludeButton = true;
    NavBarTypeDlg m_TypePage;
    NavBarCustomDlg m_CustomPage;
};
