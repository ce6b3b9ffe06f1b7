#pragma once

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrlPage.h"

class QCheckBox;
class QPushButton;
class WebPageManagerSearchEngListCtrl;

// The Search Engine page: the pages' robots tags and sitemap entries, the
// site's sitemap switch above them, and a way to the site's own settings.
class WebPageManagerSearchEng : public WebPageManagerListCtrlPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20661;
    static constexpr int kSitemapBox = 24578;
    static constexpr int kSiteSettingsButton = 26693;
    static constexpr UINT IDS_SITE_URL_NEEDED = 6012;

    WebPageManagerSearchEng(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebPageManagerSearchEng() override;

    WebPageManagerListCtrl* GetPageList() const override;
    WebPageManagerSearchEngListCtrl* GetSearchEngList() const { return m_pList; }
    QCheckBox* GetSitemapBox() const { return m_pSitemap; }
    QPushButton* GetSiteSettingsButton() const { return m_pSiteSettings; }
    void ShowHelp() override {}

    // The sitemap box was clicked: the site needs its address first.
    void OnSitemapClicked();
    // Closes the Site Manager (applying every page), then opens the site's
    // search-engine settings.
    void OnSiteSettings();

protected:
    void LoadList(bool first) override;

private:
    WebPageManagerSearchEngListCtrl* m_pList;
    QCheckBox* m_pSitemap;
    QPushButton* m_pSiteSettings;
};
