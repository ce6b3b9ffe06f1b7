#pragma once

#include <vector>

#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class RSSFeed;

// One of the document's RSS feeds or podcasts (type 14), with the reader a
// podcast opens in, or an external feed address (type 15).
class WebHyperlinkSetupRss : public WebHyperlinkSetupPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20576,
        IDC_FEED = 26532,
        IDC_READER = 25895,
        IDC_EXTERNAL = 27247,
        IDC_ADDRESS = 26540,
        IDC_FEED_HANDLING = 26544,
        IDS_DESCRIPTION = 6264,
        IDS_NO_FEEDS = 3976,
        IDS_FEED_HANDLING = 6670,
    };

    // An entry of the feed combo.
    struct RSSData
    {
        const RSSFeed* m_pFeed = nullptr;
        CString m_strTitle;
        CString m_strName;
    };

    WebHyperlinkSetupRss(DornelDoc* document, WebHyperlinkSetup* dialog);

    void LoadLink(const Hyperlink* link) override;
    void LoadTextLink(const Story::CHyperLinkAtt* attribute) override;
    void StoreLink(Hyperlink* link) override { UpdateLink(link); }
    void UpdateLink(Hyperlink* link) override;
    void StoreTextLink(HyperLinkAttProxy* attribute) override;
    void GetLinkDescription(CString& text) override;
    int GetLinkType() override { return 14; }
    bool Validate() override;
    void GetFrameDescription(CString& text) override;

    // "%s%s%d": the feed name, "_" and the reader index.
    CString ComposeReference() const;
    // Reads a reference back: the name up to the first "_", the number after.
    void ParseReference(const CString& reference);

    bool m_bExternal = false;
    CString m_strFeed;
    int m_nReader = 0;
    int m_nFeedHandling = 0;

    QComboBox* GetFeedCombo() const { return m_pFeed; }
    QComboBox* GetReaderCombo() const { return m_pReader; }
    QCheckBox* GetExternalBox() const { return m_pExternal; }
    QLineEdit* GetAddressEdit() const { return m_pAddress; }

protected:
    void OnInitPage() override;

private:
    void ApplyExternalState();
    void OnFeedChanged();
    bool IsPodcastSelected() const;
    void EnableReader(bool enable);

    std::vector<RSSData> m_feeds;
    QLabel* m_pFeedLabel = nullptr;
    QComboBox* m_pFeed = nullptr;
    QLabel* m_pReaderLabel = nullptr;
    QComboBox* m_pReader = nullptr;
    QCheckBox* m_pExternal = nullptr;
    QLineEdit* m_pAddress = nullptr;
    QComboBox* m_pFeedHandling = nullptr;
};
