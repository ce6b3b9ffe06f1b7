#pragma once

#include <memory>

#include "platform/ui/VUIPropSheet.h"

class DornelDoc;
class IDornelView;
class Spread;
class WebPageAppearanceDlg;
class WebPageBackgroundDlg;
class WebPageEffectsDlg;
class WebPageNavigationDlg;
class WebSearchDlg;
class WebSearchEngineDlg;
class WebSecurityDlg;
class WebTree;

// Every web setting of one page of the site, on seven pages, and the one
// dialog through which a blank page is inserted into the site tree. OK
// applies all that changed as one undoable step; Cancel writes nothing.
class WebPagePropertySheet : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 6833,
        IDS_NEW_CAPTION = 6315,
        IDS_SET_PROPERTIES = 1745,
        IDS_INSERT_BLANK_PAGE = 3432,
        HelpId = 94,
    };
    enum PageIndex
    {
        NavigationPage = 0,
        AppearancePage = 1,
        BackgroundPage = 2,
        SearchPage = 3,
        SearchEnginePage = 4,
        SecurityPage = 5,
        EffectsPage = 6,
    };

    // Without a spread the sheet describes a new page placed by the anchor.
    WebPagePropertySheet(DornelDoc* document, Spread* spread, bool newPage, WebTree* anchor, bool useTemplatePage,
                         QWidget* parent = nullptr);
    ~WebPagePropertySheet() override;

    // Runs the sheet (start page -1: the one last used; the new-page form
    // opens on Appearance) and on OK applies it. True when applied.
    bool Run(int startPage, IDornelView* view, WebTree** newNode);

    WebPageNavigationDlg& GetNavigationPage() const { return *m_pNavigation; }
    WebPageAppearanceDlg& GetAppearancePage() const { return *m_pAppearance; }
    WebPageBackgroundDlg& GetBackgroundPage() const { return *m_pBackground; }
    WebSearchDlg& GetSearchPage() const { return *m_pSearch; }
    WebSearchEngineDlg& GetSearchEnginePage() const { return *m_pSearchEngine; }
    WebSecurityDlg& GetSecurityPage() const { return *m_pSecurity; }
    WebPageEffectsDlg& GetEffectsPage() const { return *m_pEffects; }

    // The page the edit form opens on next (the program's memory).
    static int GetRememberedPage();
    static void ForgetRememberedPage();

private:
    bool ApplyPages(IDornelView* view, WebTree** newNode);

    DornelDoc* m_pDocument;
    Spread* m_pSpread;
    bool m_bNewPage;
    std::unique_ptr<WebPageNavigationDlg> m_pNavigation;
    std::unique_ptr<WebPageAppearanceDlg> m_pAppearance;
    std::unique_ptr<WebPageBackgroundDlg> m_pBackground;
    std::unique_ptr<WebSearchDlg> m_pSearch;
    std::unique_ptr<WebSearchEngineDlg> m_pSearchEngine;
    std::unique_ptr<WebSecurityDlg> m_pSecurity;
    std::unique_ptr<WebPageEffectsDlg> m_pEffects;
};

// Both forms of the sheet: an existing page's (the spread, opened on the
// start page) or a new page's placed by the anchor node.
bool RunPagePropertySheet(DornelDoc* document, bool newPage, WebTree* anchor, bool useTemplatePage, WebTree** newNode,
                          Spread* spread, int startPage, QWidget* parent = nullptr, IDornelView* view = nullptr);
// The page's sheet on an existing page; start page -1 is the one last used.
bool EditPageProperties(DornelDoc* document, Spread* spread, int startPage, QWidget* parent = nullptr,
                        IDornelView* view = nullptr);
// The sheet for a new page placed by the anchor node; the new node goes to
// the out parameter when given.
bool InsertNewPage(DornelDoc* document, bool useTemplatePage, WebTree* anchor, WebTree** newNode = nullptr,
                   QWidget* parent = nullptr, IDornelView* view = nullptr);
