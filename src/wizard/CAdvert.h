#pragma once

#include <QWidget>

#include "platform/browser/ILearningCentrePanel.h"
#include "platform/mfc/CString.h"

class CWebBrowser;
class QResizeEvent;

// The learning-centre panel of the start-up wizard: the page installed in
// the offline learning-centre folder ("OfflineLearningCentre" under "Misc"
// in the installation's registry), shown in an embedded browser that fills
// the panel. Without that folder the panel stays empty and starts no
// browser. While it exists, the pages' external calls for the feed and the
// tutorials reach it.
class CAdvert : public QWidget, public ILearningCentrePanel
{
    Q_OBJECT

public:
    explicit CAdvert(QWidget* parent = nullptr);
    ~CAdvert() override;

    // The offline folder; empty when the installation names none.
    static CString GetOfflineFolder();
    // The installed feed: "local.xml" in the offline folder.
    static CString GetLocalFeedPath();
    // The user's own feed, in the user's counterpart of that folder.
    static CString GetUserFeedPath();
    // "lab.html", or "loading.html" while content loads; empty without a
    // folder.
    static CString GetPagePath(bool loading);

    // The normal page first takes the program-update entry out of the
    // user's feed.
    void ShowPage(bool loading);
    // Drops the channel's "AutoUpdate" entry from the user's feed file and
    // writes it back; a feed that is missing, unreadable or without the
    // entry is left as it is.
    static bool RemoveAutoUpdateItem();
    // The same on the feed's text; false (and the text unchanged) when it
    // is not a feed or has no entry to drop.
    static bool RemoveAutoUpdateItem(QByteArray& feed);

    CWebBrowser* GetBrowser() const { return m_pBrowser; }

    QString GetOfflineFolderPath() const override { return GetOfflineFolder().ToQString(); }
    QString GetLearningCentreFeedPath() const override { return GetLocalFeedPath().ToQString(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CWebBrowser* m_pBrowser = nullptr;
};
