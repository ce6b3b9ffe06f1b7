#pragma once

#include "web/sitemanager/ui/WebSiteManagerSpreadFilterPage.h"

class WebSiteManagerFontListCtrl;

// The Font page: the typefaces of the site or of one page, their status
// and the document's substitutions for them.
class WebSiteManagerFont : public WebSiteManagerSpreadFilterPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20707;

    WebSiteManagerFont(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebSiteManagerFont() override;

    WebSiteManagerListCtrl* GetSiteList() const override;
    WebSiteManagerFontListCtrl* GetFontList() const { return m_pList; }

    void ShowPageButtons(bool show) override;
    void ShowHelp() override {}
    BOOL OnPageHide() override;

    // The process-wide memory of the page.
    static void ResetRemembered();

protected:
    void ShowRowsOf(Spread* filter) override;
    void SetIncludeMaster(bool include) override;
    bool FilterHasMaster() const override;

private:
    WebSiteManagerFontListCtrl* m_pList;
};
