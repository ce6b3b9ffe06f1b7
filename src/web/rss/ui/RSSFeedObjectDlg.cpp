/*
 * Lets the user pick one of the document's feeds and, for a podcast, an agent. The constructor
 * takes the starting feed from the button, OnInitDialog builds the controls, and FillFeeds selects
 * the row whose hash equals m_strFeedHash. OnManager changes the document's feeds at once, before
 * this dialog is confirmed, while OnOK copies the selected row into the members behind the
 * getters.
 */
#include "web/rss/ui/RSSFeedObjectDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/web/RSSFeedsCmd.h"
#include "document/DornelDoc.h"
#include "document/web/CRSSFeeds.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/webinfo/IWebEditHost.h"
#include "document/text/StoryNavigator.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "web/objects/RSSFeedObject.h"
#include "web/rss/RemoveDeletedFeedReferences.h"
#include "web/rss/ui/RSSFeedManagerDlg.h"

namespace
{
// A row carries its feed's hash and channel type, so it holds no feed pointer across the
// replacement in OnManager.
constexpr int kHashRole = Qt::UserRole + 1;
constexpr int kTypeRole = Qt::UserRole + 2;
// The position in this array is the agent number kept in m_nAgent: agent 2 shows string 5245.
// Reordering would change what a stored number means.
const UINT kAgentTexts[] = {5244, 5242, 5245, 5243};
} // namespace

RSSFeedObjectDlg::RSSFeedObjectDlg(DornelDoc* document, const RSSFeedObject* button, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document)
{
    setObjectName(QStringLiteral("RSSFeedObjectDlg"));
    setWindowTitle(QStringLiteral("RSS Feed"));
    // Without a button, a document or a matching feed, the hash, type and agent keep their
    // defaults; the agent is taken only together with its feed.
    const RSSFeed* feed = button && document ? document->FindRSSFeed(button->GetFeedHash()) : nullptr;
    if (feed)
    {
        m_strFeedHash = feed->GetHash();
        m_nFeedType = feed->GetChannel(0) ? feed->GetChannel(0)->GetType() : 0;
        m_nAgent = button->GetPodcastAgent();
    }
}

BOOL RSSFeedObjectDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Choose the RSS Feed that you want to include:"), this));
    m_pFeeds = new QListWidget(this);
    m_pFeeds->setObjectName(QString::number(IDC_FEEDS));
    layout->addWidget(m_pFeeds, 1);
    m_pAgentLabel = new QLabel(QStringLiteral("Open Podcast with:"), this);
    layout->addWidget(m_pAgentLabel);
    m_pAgent = new QComboBox(this);
    m_pAgent->setObjectName(QString::number(IDC_AGENT));
    for (UINT text : kAgentTexts)
        m_pAgent->addItem(LoadResString(text).ToQString());
    // With the four texts, 3 is kept, while -1 or 4 falls back to the first entry.
    m_pAgent->setCurrentIndex(m_nAgent >= 0 && m_nAgent < m_pAgent->count() ? m_nAgent : 0);
    layout->addWidget(m_pAgent);
    auto* manager = new QPushButton(QStringLiteral("RSS Feed &Manager"), this);
    manager->setObjectName(QString::number(IDC_MANAGER));
    manager->setAutoDefault(false);
    layout->addWidget(manager);
    layout->addWidget(MakeOkCancelButtons(*this, &m_pOk));
    connect(manager, &QPushButton::clicked, this, &RSSFeedObjectDlg::OnManager);
    connect(m_pFeeds, &QListWidget::currentRowChanged, this, [this] { UpdateControls(); });
    FillFeeds();
    UpdateControls();
    // A site without feeds starts with the manager.
    if (m_pFeeds->count() == 0)
        QTimer::singleShot(0, this, [this] {
            // The zero timer fires from the event loop, after this method has returned; the dialog
            // may have ended by then.
            if (!IsEnded())
                OnManager();
        });
    return TRUE;
}

void RSSFeedObjectDlg::FillFeeds()
{
    // Signals are held back while the rows change, so callers must run UpdateControls themselves
    // afterwards.
    const QSignalBlocker quiet(m_pFeeds);
    m_pFeeds->clear();
    const CRSSFeeds* feeds = m_pDocument ? m_pDocument->GetRSSFeeds() : nullptr;
    for (int i = 0; feeds && i < feeds->GetFeedCount(); ++i)
    {
        const RSSFeed* feed = feeds->GetFeed(i);
        const RSSChannel* channel = feed->GetChannel(0);
        auto* entry = new QListWidgetItem(channel ? channel->GetTitle().ToQString() : QString(), m_pFeeds);
        entry->setData(kHashRole, feed->GetHash().ToQString());
        entry->setData(kTypeRole, channel ? channel->GetType() : 0);
        // Among equal hashes the first row wins; if none matches, this loop selects no row.
        if (feed->GetHash() == m_strFeedHash && m_pFeeds->currentRow() < 0)
            m_pFeeds->setCurrentItem(entry);
    }
}

void RSSFeedObjectDlg::UpdateControls()
{
    const QListWidgetItem* entry = m_pFeeds->currentItem();
    const bool podcast = entry && entry->data(kTypeRole).toInt() == PodCast;
    if (m_pOk)
        m_pOk->setEnabled(entry != nullptr);
    m_pAgentLabel->setEnabled(podcast);
    m_pAgent->setEnabled(podcast);
}

void RSSFeedObjectDlg::OnManager()
{
    CString selected;
    if (const QListWidgetItem* entry = m_pFeeds->currentItem())
        selected = CString(entry->data(kHashRole).toString());
    RSSFeedManagerDlg manager(m_pDocument, selected, this);
    if (manager.DoModal() != IDOK)
    {
        // Cancelling the manager with no feed to choose from closes this dialog as well.
        if (m_pFeeds->count() == 0)
            EndDialog(IDCANCEL);
        return;
    }
    {
        // The feed swap and the clean-up of references share one transaction, and the block ends
        // it before the list is read again.
        CmdTransaction transaction(m_pDocument, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new RSSFeedsCmd(*m_pDocument, manager.TakeFeeds())));
        // The clean-up runs where a page view shows the document.
        IWebEditHost* host = IWebEditHost::Get();
        if (std::unique_ptr<StoryNavigator> navigator = host ? host->MakeNavigator(m_pDocument) : nullptr)
            RemoveDeletedFeedReferences(m_pDocument, navigator.get(), transaction);
    }
    // The hash must be set before FillFeeds, which uses it to select the manager's feed.
    m_strFeedHash = manager.GetSelectedFeedHash();
    FillFeeds();
    UpdateControls();
}

void RSSFeedObjectDlg::OnOK()
{
    const QListWidgetItem* entry = m_pFeeds->currentItem();
    if (!entry)
        return;
    m_strFeedHash = CString(entry->data(kHashRole).toString());
    m_nFeedType = entry->data(kTypeRole).toInt();
    // Any type other than podcast stores agent 0, whatever the disabled box still shows.
    m_nAgent = m_nFeedType == PodCast ? m_pAgent->currentIndex() : 0;
    VCResourceDialog::OnOK();
}
