#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class RSSFeedObject;

// Which of the site's feeds a subscribe button stands for and, for a
// podcast, through which agent visitors subscribe; the feed manager opens
// from here.
class RSSFeedObjectDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20429,
        IDC_FEEDS = 26543,
        IDC_AGENT_LABEL = 25896,
        IDC_AGENT = 25895,
        IDC_MANAGER = 26537,
        HelpTopic = 304,
    };

    // With a button, the dialog starts from its feed and agent.
    RSSFeedObjectDlg(DornelDoc* document, const RSSFeedObject* button, QWidget* parent = nullptr);

    const CString& GetChosenFeedHash() const { return m_strFeedHash; }
    int GetChosenFeedType() const { return m_nFeedType; }
    int GetChosenPodcastAgent() const { return m_nAgent; }

    QListWidget* GetFeedList() const { return m_pFeeds; }
    QComboBox* GetAgentCombo() const { return m_pAgent; }
    QPushButton* GetOkButton() const { return m_pOk; }
    void OnManager();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void FillFeeds();
    void UpdateControls();

    DornelDoc* m_pDocument;
    CString m_strFeedHash;
    int m_nFeedType = 0;
    int m_nAgent = 0;
    QListWidget* m_pFeeds = nullptr;
    QLabel* m_pAgentLabel = nullptr;
    QComboBox* m_pAgent = nullptr;
    QPushButton* m_pOk = nullptr;
};
