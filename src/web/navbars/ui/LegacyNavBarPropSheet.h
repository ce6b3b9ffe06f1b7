#pragma once

#include "platform/ui/VUIPropSheet.h"
#include "web/navbars/ui/NavBarCustomDlg.h"
#include "web/navbars/ui/NavBarTypeDlg.h"
#include "web/navbars/ui/WebNavMenuPropDlg.h"

class DornelDoc;
class NavBarObject;
class Spread;

// "Legacy Navigation Bar Settings": the sheet over the older kinds of
// navigation bar, the theme-graphic bars (kinds 0 to 3) and the drop-down
// list (kind 4). After OK it builds a whole new bar from its pages; the
// caller puts it in the old one's place.
class LegacyNavBarPropSheet : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 7095,
        IDS_TEXT_ONLY_PROPERTIES = 7086,
        kDropDownKind = 4,
    };

    LegacyNavBarPropSheet(DornelDoc* document, Spread* spread, const NavBarObject& bar, QWidget* parent = nullptr);
    ~LegacyNavBarPropSheet() override;

    // 0 horizontal and 1 vertical theme-graphic bar, 2 and 3 the same drawn
    // as text only, 4 the drop-down list; -1 for any other bar.
    static int GetKind(const NavBarObject& bar);
    int GetKind() const { return m_nKind; }

    // The Customize page is in the sheet exactly while the type is
    // "Custom"; with switching, it becomes the shown page.
    void UpdatePages(int type, bool switchTo);
    // The new bar from the pages (the caller owns it), or none when the
    // bar's theme graphic is no longer in the document.
    NavBarObject* CreateNavBarObject() const;
    // Whether the bar built after OK differs from the bar edited. A setting
    // the type does not offer, which OK drops, is no change on its own.
    bool Differs(const NavBarObject& made) const;

    NavBarTypeDlg& GetTypePage() { return m_TypePage; }
    NavBarCustomDlg& GetCustomPage() { return m_CustomPage; }
    WebNavMenuPropDlg& GetMenuPage() { return m_MenuPage; }
    WebNavMenuPropDlg& GetTextMenuPage() { return m_TextMenuPage; }

protected:
    BOOL OnInitDialog() override;

private:
    bool IsThemeGraphicKind() const { return m_nKind >= 0 && m_nKind < int(kDropDownKind); }
    // What the sheet has no place for stays as the old bar had it.
    void KeepUnshownSettings(NavBarObject& made) const;

    DornelDoc* m_pDocument;
    const NavBarObject& m_Bar;
    int m_nKind;
    CString m_strSetName;
    CString m_strGraphicName;
    bool m_bSmoothFonts = true;
    bool m_bIncludeChildren = true;
    bool m_bIndentChildren = true;
    bool m_bIncludeButton = true;
    NavBarTypeDlg m_TypePage;
    WebNavMenuPropDlg m_MenuPage;
    WebNavMenuPropDlg m_TextMenuPage;
    NavBarCustomDlg m_CustomPage;
};
