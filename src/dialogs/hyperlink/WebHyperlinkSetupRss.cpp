/*
 * Edits a link to an RSS feed, which is either one of the document's feeds, stored by its hash
 * with a reader number, or an address typed by hand. LoadLink or LoadTextLink has to fill the
 * members before OnInitPage builds the controls from them. Validate copies the controls back, and
 * UpdateLink or StoreTextLink then writes the members out. Throughout, m_bExternal decides whether
 * m_strFeed is an address or a feed's hash.
 */
#include "dialogs/hyperlink/WebHyperlinkSetupRss.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "document/DornelDoc.h"
#include "document/web/CRSSFeeds.h"
#include "model/Hyperlink.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// The position in this array is the reader number kept in a link, so moving an entry changes what
// stored links mean. ParseReference takes its upper limit from the array's size, so an entry added
// at the end is accepted at once.
const char16_t* const kReaders[] = {u"RSS Standard", u"Google Reader", u"My Yahoo!", u"iTunes"};

} // namespace

WebHyperlinkSetupRss::WebHyperlinkSetupRss(DornelDoc* document, WebHyperlinkSetup* dialog)
    : WebHyperlinkSetupPage(document, IDD, dialog)
{
}

CString WebHyperlinkSetupRss::ComposeReference() const
{
    return MakeRSSFeedLink(m_strFeed, m_nReader);
}

void WebHyperlinkSetupRss::ParseReference(const CString& reference)
{
    // With four readers, 0 to 3 are kept as they are, while 4 or -1 becomes 0.
    int agent = 0;
    ParseRSSFeedLink(reference, m_strFeed, agent);
    // Any other number stands for the feed's own address.
    m_nReader = agent > 0 && agent < int(std::size(kReaders)) ? agent : 0;
}

void WebHyperlinkSetupRss::OnInitPage()
{
    auto* layout = new QVBoxLayout(this);
    QGroupBox* box = MakeGroupBox();
    auto* grid = new QGridLayout(box);
    m_pFeedLabel = new QLabel(DialogText(IDC_FEED), box);
    m_pFeed = Named(new QComboBox(box), IDC_FEED);
    grid->addWidget(m_pFeedLabel, 0, 0);
    grid->addWidget(m_pFeed, 0, 1);
    m_pReaderLabel = new QLabel(DialogText(IDC_READER), box);
    m_pReader = Named(new QComboBox(box), IDC_READER);
    grid->addWidget(m_pReaderLabel, 1, 0);
    grid->addWidget(m_pReader, 1, 1);
    m_pExternal = Named(new QCheckBox(DialogText(IDC_EXTERNAL), box), IDC_EXTERNAL);
    grid->addWidget(m_pExternal, 2, 0, 1, 2);
    m_pAddress = Named(new QLineEdit(box), IDC_ADDRESS);
    m_pAddress->hide();
    m_pAddress->setEnabled(false);
    grid->addWidget(m_pAddress, 3, 0, 1, 2);
    m_pFeedHandling = Named(new QComboBox(box), IDC_FEED_HANDLING);
    grid->addWidget(m_pFeedHandling, 4, 0, 1, 2);
    layout->addWidget(box);
    layout->addStretch();

    m_feeds.clear();
    if (CRSSFeeds* feeds = GetDocument() ? GetDocument()->GetRSSFeeds() : nullptr)
        for (int i = 0; i < feeds->GetFeedCount(); ++i)
            if (const RSSFeed* feed = feeds->GetFeed(i)) {
                // The feed pointer is borrowed from the document, so an entry is usable only while
                // that feed exists. The hash identifies the feed in a link; the title of the first
                // channel is for display and may be empty.
                RSSData data;
                data.m_pFeed = feed;
                data.m_strTitle = feed->GetChannel(0) ? feed->GetChannel(0)->m_strTitle : CString();
                data.m_strName = feed->GetHash();
                m_feeds.push_back(data);
            }
    const QIcon feedIcon = QIcon::fromTheme(QStringLiteral("application-rss+xml"));
    int selected = 0;
    for (int i = 0; i < int(m_feeds.size()); ++i) {
        const RSSData& data = m_feeds[i];
        // Feeds are added in the order of m_feeds, so a combo index is also an index into m_feeds.
        // IsPodcastSelected and Validate rely on that.
        m_pFeed->addItem(feedIcon, data.m_strTitle.IsEmpty() ? data.m_strName.ToQString() : data.m_strTitle.ToQString(),
                         i);
        if (!m_strFeed.IsEmpty() && data.m_strName == m_strFeed && selected == 0)
            selected = i;
    }
    // A feed that is gone, or none stored, opens on the first.
    if (!m_feeds.empty() && !(m_strFeed.IsEmpty() || m_feeds[selected].m_strName == m_strFeed))
        selected = 0;
    m_pFeed->setCurrentIndex(m_feeds.empty() ? -1 : selected);
    for (const char16_t* reader : kReaders)
        m_pReader->addItem(QString::fromUtf16(reader));
    // This has to follow the selection of the feed, because IsPodcastSelected reads the combo. The
    // stored reader is restored for a podcast only; for other feeds the combo rests on entry 0.
    if (IsPodcastSelected()) {
        m_pReader->setCurrentIndex(m_nReader);
        EnableReader(true);
    } else {
        m_pReader->setCurrentIndex(0);
        EnableReader(false);
    }
    m_pFeedHandling->addItems(DialogText(IDS_FEED_HANDLING).split(u';'));
    // A stored value of 5 shows as entry 2. Validate reads this combo even while it is hidden, so
    // the limited value is what goes back into the link.
    m_pFeedHandling->setCurrentIndex(std::clamp(m_nFeedHandling, 0, 2));
    const int mode = GetDialog()->GetMode();
    m_pFeedHandling->setVisible(mode == 3 || mode == 7);
    m_pExternal->setChecked(m_bExternal);
    if (m_bExternal)
        m_pAddress->setText(m_strFeed.ToQString());
    ApplyExternalState();
    connect(m_pExternal, &QCheckBox::clicked, this, [this] {
        m_bExternal = m_pExternal->isChecked();
        ApplyExternalState();
    });
    // Connected only now because filling the combo changes its index, and OnFeedChanged would then
    // reset the restored reader to 0.
    connect(m_pFeed, &QComboBox::currentIndexChanged, this, [this] { OnFeedChanged(); });
}

bool WebHyperlinkSetupRss::IsPodcastSelected() const
{
    // A combo not yet built, no selection or an empty feed list all count as no podcast, as does a
    // feed without a first channel.
    const int index = m_pFeed ? m_pFeed->currentIndex() : -1;
    if (index < 0 || index >= int(m_feeds.size()))
        return false;
    const RSSChannel* channel = m_feeds[index].m_pFeed->GetChannel(0);
    return channel && channel->IsPodcast();
}

void WebHyperlinkSetupRss::EnableReader(bool enable)
{
    m_pReaderLabel->setEnabled(enable);
    m_pReader->setEnabled(enable);
}

// Swaps the feed and reader combos for the address field according to m_bExternal, which the
// caller sets first. Back in feed mode the reader is enabled again only if the selected feed is a
// podcast.
void WebHyperlinkSetupRss::ApplyExternalState()
{
    const bool any = !m_feeds.empty();
    m_pFeed->setVisible(!m_bExternal);
    m_pReaderLabel->setVisible(!m_bExternal);
    m_pReader->setVisible(!m_bExternal);
    m_pAddress->setVisible(m_bExternal);
    m_pAddress->setEnabled(m_bExternal);
    if (m_bExternal)
        return;
    m_pFeed->setEnabled(any);
    m_pFeedLabel->setEnabled(any);
    EnableReader(IsPodcastSelected());
}

void WebHyperlinkSetupRss::OnFeedChanged()
{
    // The reader was chosen for the previous feed, so it does not carry over to the new one.
    m_pReader->setCurrentIndex(0);
    EnableReader(IsPodcastSelected());
}

void WebHyperlinkSetupRss::LoadLink(const Hyperlink* link)
{
    if (!link)
        return;
    m_bExternal = link->GetType() == Hyperlink::HostedFeed;
    // A hosted feed keeps its address whole; running it through ParseReference would treat it as a
    // hash with a reader number.
    if (m_bExternal)
        m_strFeed = link->GetRSSFeed();
    else
        ParseReference(link->GetRSSFeed());
    m_nFeedHandling = link->m_iVwrType;
}

void WebHyperlinkSetupRss::LoadTextLink(const Story::CHyperLinkAtt* attribute)
{
    // Text links know no external-feed kind; an address stands for one.
    const CString text = GetDialog()->m_strLinkString;
    m_bExternal = text.ToQString().contains(QStringLiteral("://"));
    if (m_bExternal)
        m_strFeed = text;
    else
        ParseReference(text);
    (void)attribute;
}

void WebHyperlinkSetupRss::UpdateLink(Hyperlink* link)
{
    if (!link)
        return;
    if (m_bExternal)
        link->SetVwrFeed(m_strFeed);
    else
        link->SetRSSFeed(ComposeReference());
    link->m_iVwrType = m_nFeedHandling;
}

// Both kinds share one string here. LoadTextLink tells them apart again by looking for "://" in
// it.
void WebHyperlinkSetupRss::StoreTextLink(HyperLinkAttProxy* attribute)
{
    if (attribute)
        attribute->SetString(m_bExternal ? m_strFeed : ComposeReference());
}

void WebHyperlinkSetupRss::GetLinkDescription(CString& text)
{
    text = LoadResString(IDS_DESCRIPTION) + m_strFeed;
}

bool WebHyperlinkSetupRss::Validate()
{
    // Without controls there is nothing to read, so the loaded values stand.
    if (!m_pFeed)
        return true;
    m_nFeedHandling = m_pFeedHandling->currentIndex();
    if (m_bExternal) {
        m_strFeed = CString(m_pAddress->text());
        return true;
    }
    if (m_feeds.empty()) {
        MessageBoxService::Show(IDS_NO_FEEDS, MB_OK | MB_ICONWARNING, window());
        return false;
    }
    // No selection counts as the first feed; the list is known to hold at least one here.
    m_strFeed = m_feeds[std::max(0, m_pFeed->currentIndex())].m_strName;
    m_nReader = IsPodcastSelected() ? m_pReader->currentIndex() : 0;
    return true;
}

void WebHyperlinkSetupRss::GetFrameDescription(CString& text)
{
    text = CString(u"IFrame displays an rss feed");
}
