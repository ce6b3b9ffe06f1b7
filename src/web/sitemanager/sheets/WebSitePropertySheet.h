#pragma once

#include <memory>

#include "platform/ui/VUIPropSheet.h"

class DornelDoc;
class VUISummaryStatsPg;
class WebSearchDlg;
class WebSearchEngineDlg;
class WebSiteFeaturesDlg;
class WebSiteGraphicsDlg;
class WebSiteOptionsDlg;
class WebSiteOutputDlg;
class WebSitePublishingDlg;

// Every setting of the whole site, on eight pages. OK records what differs
// from the document as one undoable step; Cancel writes nothing (but the
// FTP account choices and the sitemap's name, which take effect at once).
class WebSitePropertySheet : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 6843,
        IDS_SITE_URL_NEEDED = 6012,
        HelpId = 341,
    };
    enum PageIndex
    {
        OptionsPage = 0,
        PublishingPage = 1,
        GraphicsPage = 2,
        OutputPage = 3,
        FeaturesPage = 4,
        SearchPage = 5,
        SearchEnginePage = 6,
        SummaryPage = 7,
    };

    explicit WebSitePropertySheet(DornelDoc* document, QWidget* parent = nullptr);
    ~WebSitePropertySheet() override;

    // Runs the sheet on the page (0 to 7; any other: the one it was last
    // closed on) and on OK applies it. True when OK was pressed.
    bool Run(int startPage);

    WebSiteOptionsDlg& GetOptionsPage() const { return *m_pOptions; }
    WebSitePublishingDlg& GetPublishingPage() const { return *m_pPublishing; }
    WebSiteGraphicsDlg& GetGraphicsPage() const { return *m_pGraphics; }
    WebSiteOutputDlg& GetOutputPage() const { return *m_pOutput; }
    WebSiteFeaturesDlg& GetFeaturesPage() const { return *m_pFeatures; }
    WebSearchDlg& GetSearchPage() const { return *m_pSearch; }
    WebSearchEngineDlg& GetSearchEnginePage() const { return *m_pSearchEngine; }
    VUISummaryStatsPg& GetSummaryPage() const { return *m_pSummary; }

    // The page the sheet opens on when none is asked for.
    static int GetRememberedPage();
    static void ForgetRememberedPage();

private:
    void ApplyPages();

    DornelDoc* m_pDocument;
    std::unique_ptr<WebSiteOptionsDlg> m_pOptions;
    std::unique_ptr<WebSitePublishingDlg> m_pPublishing;
    std::unique_ptr<WebSiteGraphicsDlg> m_pGraphics;
    std::unique_ptr<WebSiteOutputDlg> m_pOutput;
    std::unique_ptr<WebSiteFeaturesDlg> m_pFeatures;
    std::unique_ptr<WebSearchDlg> m_pSearch;
    std::unique_ptr<WebSearchEngineDlg> m_pSearchEngine;
    std::unique_ptr<VUISummaryStatsPg> m_pSummary;
};

// The site's sheet over the document, opened on the page (-1: the one last
// used) and applied on OK. True when OK was pressed.
bool ShowSiteProperties(DornelDoc* document, int page, QWidget* parent = nullptr);
