#pragma once

#include "platform/ui/CPropertyPage.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Spread;
class VUIHintCtrl;
class WebPagePropertiesCmd;
class WebSitePropertiesCmd;

// "Search Engine". Page form: whether the page follows the site's robots
// and sitemap settings or its own, and its own: robots meta tags, indexing,
// following links and which sitemap entries it gets. Site form: the same
// for every page that does not override them, and whether robots.txt and
// the sitemap file are written, with the sitemap's file name.
class WebSearchEngineDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20652,
        IDD_SITE = 20698,
        IDC_OVERRIDE = 28470,
        IDC_ROBOTS_META = 28471,
        IDC_INDEX = 28472,
        IDC_FOLLOW = 28473,
        IDC_LAST_MODIFIED = 28474,
        IDC_SHOW_FREQUENCY = 28475,
        IDC_FREQUENCY = 28476,
        IDC_SHOW_PRIORITY = 28477,
        IDC_PRIORITY = 28478,
        IDC_SITE_SETTINGS = 28479,
        IDC_ROBOTS_FILE = 28480,
        IDC_SITEMAP_FILE = 28481,
        IDC_SITEMAP_NAME = 28482,
        IDC_CHANGE_SITEMAP_NAME = 28483,
        IDS_SET_SITEMAP_FILE_NAME = 1716,
    };
    // The bits of the flags word.
    enum : int
    {
        Override = 0x1,
        RobotsMeta = 0x2,
        RobotsFile = 0x4,
        SitemapFile = 0x8,
        Index = 0x10,
        Follow = 0x20,
        LastModified = 0x40,
        ShowFrequency = 0x80,
        ShowPriority = 0x100,
    };

    // The site form reads the document's values and ignores the spread.
    WebSearchEngineDlg(DornelDoc* document, bool siteForm, Spread* spread);

    bool IsSiteForm() const { return m_bSiteForm; }

    // The sitemap's change frequencies and priorities (0.0 to 1.0).
    static void FillSitemapLists(QComboBox* frequency, QComboBox* priority);

    void OnOK() override;
    void Apply(Spread* spread, WebPagePropertiesCmd& command);
    void Apply(WebSitePropertiesCmd& command);
    // Page form: "Site, Search Engine Settings..." ended the sheet.
    bool WantsSiteSettings() const { return m_bSiteSettingsRequested; }
    // Site form: whether OK asks for the sitemap file.
    bool WantsSitemapFile() const { return (m_nFlags & SitemapFile) != 0; }
    // The word the page stores after OK.
    int GetFlags() const;
    int GetFrequency() const { return m_nFrequency; }
    int GetPriority() const { return m_nPriority; }

    QCheckBox* GetBox(UINT id) const;
    QComboBox* GetFrequencyCombo() const { return m_pFrequency; }
    QComboBox* GetPriorityCombo() const { return m_pPriority; }
    QPushButton* GetSiteSettingsButton() const { return m_pSiteSettings; }
    QLineEdit* GetSitemapNameEdit() const { return m_pSitemapName; }
    QPushButton* GetChangeSitemapNameButton() const { return m_pChangeSitemapName; }
    VUIHintCtrl* GetHint() const { return m_pHint; }

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateEnabling();
    // Site form: the sitemap's new name, its own undo step at once.
    void OnChangeSitemapName();
    void OnSiteSettings();

    DornelDoc* m_pDocument;
    bool m_bSiteForm;
    bool m_bSiteSettingsRequested = false;
    int m_nSiteFlags;
    bool m_bNewPage = false;
    int m_nFlags;
    int m_nFrequency = 4;
    int m_nPriority = 5;

    QCheckBox* m_pOverride = nullptr;
    QCheckBox* m_pRobotsMeta = nullptr;
    QCheckBox* m_pIndex = nullptr;
    QCheckBox* m_pFollow = nullptr;
    QCheckBox* m_pLastModified = nullptr;
    QCheckBox* m_pShowFrequency = nullptr;
    QComboBox* m_pFrequency = nullptr;
    QCheckBox* m_pShowPriority = nullptr;
    QComboBox* m_pPriority = nullptr;
    QPushButton* m_pSiteSettings = nullptr;
    VUIHintCtrl* m_pHint = nullptr;
    QCheckBox* m_pRobotsFile = nullptr;
    QCheckBox* m_pSitemapFile = nullptr;
    QLabel* m_pSitemapLabel = nullptr;
    QLineEdit* m_pSitemapName = nullptr;
    QPushButton* m_pChangeSitemapName = nullptr;
};
