#pragma once

#include "platform/ui/CPropertyPage.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QPushButton;
class Spread;
class VUIHintCtrl;
class WebPagePropertiesCmd;

// "Search Engine": whether the page follows the site's robots and sitemap
// settings or its own, and its own: robots meta tags, indexing, following
// links and which sitemap entries it gets.
class WebSearchEngineDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20652,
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

    WebSearchEngineDlg(DornelDoc* document, Spread* spread);

    // The sitemap's change frequencies and priorities (0.0 to 1.0).
    static void FillSitemapLists(QComboBox* frequency, QComboBox* priority);

    void OnOK() override;
    void Apply(Spread* spread, WebPagePropertiesCmd& command);
    // The word the page stores after OK.
    int GetFlags() const;
    int GetFrequency() const { return m_nFrequency; }
    int GetPriority() const { return m_nPriority; }

    QCheckBox* GetBox(UINT id) const;
    QComboBox* GetFrequencyCombo() const { return m_pFrequency; }
    QComboBox* GetPriorityCombo() const { return m_pPriority; }
    QPushButton* GetSiteSettingsButton() const { return m_pSiteSettings; }
    VUIHintCtrl* GetHint() const { return m_pHint; }

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateEnabling();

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
};
