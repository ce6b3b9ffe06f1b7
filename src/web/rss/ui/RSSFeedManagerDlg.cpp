/*
 * Edits a document's RSS feeds and podcasts in a tree of feeds and their items, with a list of
 * editable fields beside it. The dialog works on its own set of feeds, filled in the constructor
 * and handed out by TakeFeeds. Selecting a node makes BuildRows create one cell per field, each
 * with its own copy of the value; when a cell reports a change, WriteBack stores it in the
 * selected item or in the feed and its first channel. Tree nodes carry raw pointers into the set,
 * so a node and its object have to be added and removed together.
 */
#include "web/rss/ui/RSSFeedManagerDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

#include "document/DornelDoc.h"
#include "document/web/CRSSFeeds.h"
#include "model/Hyperlink.h"
#include "model/links/ITunesCategoryTable.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "model/webinfo/WebOutputFile.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "ui/controls/EditableListCtrl.h"
#include "ui/controls/EditableListCtrlItemBool.h"
#include "ui/controls/EditableListCtrlItemCombo.h"
#include "ui/controls/EditableListCtrlItemEdit.h"
#include "ui/controls/EditableListCtrlItemHyperlink.h"
#include "ui/controls/EditableListCtrlItemLongString.h"
#include "ui/controls/EditableListCtrlItemTriState.h"
#include "web/export/HTMLExport.h"
#include "web/publish/ui/WebDirBrowserDlg.h"
#include "web/rss/ui/RSSDateDlg.h"
#include "web/rss/ui/RSSDurationDlg.h"
#include "web/rss/ui/RSSEnclosureDlg.h"
#include "web/rss/ui/RSSImageDlg.h"

namespace
{
// Data roles for the raw pointers: a feed node fills the first and an item node the second, which
// is how the two kinds of node are told apart.
constexpr int kFeedRole = Qt::UserRole + 1;
constexpr int kItemRole = Qt::UserRole + 2;
// The hyperlink dialog's kinds for a feed's links.
constexpr int kFeedLinkMode = 5;

// Where the window stood and how wide its columns were, for the next
// opening while the program runs.
std::optional<QRect> g_Geometry;
// Starting widths until RememberLayout replaces them with the columns' widths at closing.
int g_NameWidth = EditableListCtrl::kNameWidth;
int g_ValueWidth = 240;

CString Label(UINT id)
{
    return LoadResString(id);
}

QIcon NodeIcon(bool podcast, bool item)
{
    // Icons are looked up by name in the desktop's icon theme; a theme without the name gives a
    // null icon, and the node then shows its text alone.
    if (item)
        return QIcon::fromTheme(podcast ? QStringLiteral("audio-x-generic") : QStringLiteral("text-x-generic"));
    return QIcon::fromTheme(podcast ? QStringLiteral("media-podcast") : QStringLiteral("application-rss+xml"));
}

// A link of the feed, edited in the hyperlink dialog (a double click only).
class RSSEditableListCtrlItemLink : public EditableListCtrlItemHyperlink
{
public:
    using EditableListCtrlItemHyperlink::EditableListCtrlItemHyperlink;
    bool OnKeyDown(int, int key) override { return key == Qt::Key_F2; }
    bool BeginEdit(int row) override
    {
        WebHyperlinkSetup dialog(GetDocument(), nullptr, kFeedLinkMode, GetList());
        dialog.SetHyperlink(&GetHyperlink());
        dialog.OmitLinkProperties();
        if (dialog.DoModal() != IDOK)
            return false;
        // The dialog hands over a new object, freed here once its content has been copied into the
        // cell. A null result stands for no link and clears the cell.
        std::unique_ptr<Hyperlink> link(dialog.CreateHyperlink());
        GetHyperlink() = link ? *link : Hyperlink();
        NotifyChanged(row);
        return true;
    }
};

// An episode's media file with its size and type.
class RSSEditableListCtrlItemEnclosure : public EditableListCtrlItemHyperlink
{
public:
    // The size and type travel with the link because the enclosure dialog edits all three
    // together; WriteBack reads them from this cell.
    RSSEditableListCtrlItemEnclosure(const CString& label, const Hyperlink* link, DWORD size, const CString& type)
        : EditableListCtrlItemHyperlink(label, link), m_nSize(size), m_strType(type)
    {
    }
    bool BeginEdit(int row) override
    {
        RSSEnclosureDlg dialog(GetDocument(), &GetHyperlink(), m_nSize, m_strType, GetList());
        if (dialog.DoModal() != IDOK)
            return false;
        // All three values are updated before NotifyChanged, since WriteBack answers that notice
        // by reading them from the cell.
        dialog.WriteLinkTo(GetHyperlink());
        m_nSize = dialog.GetFileSize();
        m_strType = dialog.GetMimeType();
        NotifyChanged(row);
        return true;
    }
    DWORD m_nSize;
    CString m_strType;
};

// A podcast's image.
class RSSEditableListCtrlItemImage : public EditableListCtrlItemHyperlink
{
public:
    using EditableListCtrlItemHyperlink::EditableListCtrlItemHyperlink;
    bool BeginEdit(int row) override
    {
        RSSImageDlg dialog(GetDocument(), &GetHyperlink(), GetList());
        if (dialog.DoModal() != IDOK)
            return false;
        // The image dialog writes straight into the cell's own link, which WriteBack then passes
        // to the channel.
        dialog.WriteLinkTo(GetHyperlink());
        NotifyChanged(row);
        return true;
    }
};

// A publication date, held in UTC and shown in local time.
class RSSEditableDate : public EditableListCtrlItemBasic
{
public:
    RSSEditableDate(const CString& label, const COleDateTime& value) : EditableListCtrlItemBasic(label), m_Value(value)
    {
    }
    CString GetValue() const override
    {
        // Both an invalid stored date and a conversion that fails end as an invalid QDateTime,
        // which is shown as an empty cell instead of a made-up date.
        const QDateTime local = m_Value.GetStatus() == COleDateTime::valid ? RSSDateDlg::ToLocal(m_Value) : QDateTime();
        return local.isValid() ? CString(QLocale().toString(local, QLocale::ShortFormat)) : CString();
    }
    bool BeginEdit(int row) override
    {
        RSSDateDlg dialog(m_Value, GetList());
        if (dialog.DoModal() != IDOK)
            return false;
        // The dialog returns UTC again, so the cell's value stays in UTC and local time exists
        // just in the displayed text.
        m_Value = dialog.GetValue();
        NotifyChanged(row);
        return true;
    }
    COleDateTime m_Value;
};

// An episode's duration, shown within one day.
class RSSEditableDuration : public EditableListCtrlItemBasic
{
public:
    RSSEditableDuration(const CString& label, const COleDateTimeSpan& value)
        : EditableListCtrlItemBasic(label), m_Value(value)
    {
    }
    CString GetValue() const override
    {
        // An unset duration is shown blank here, although TimeOfDay would give 00:00:00 for it;
        // this keeps it distinct from a real duration of zero.
        if (m_Value.GetStatus() != COleDateTimeSpan::valid)
            return CString();
        // Days are not shown: a span of 25 hours 30 minutes reads 01:30:00.
        return CString(RSSDurationDlg::TimeOfDay(m_Value).toString(QStringLiteral("HH:mm:ss")));
    }
    bool BeginEdit(int row) override
    {
        RSSDurationDlg dialog(m_Value, GetList());
        if (dialog.DoModal() != IDOK)
            return false;
        m_Value = dialog.GetValue();
        NotifyChanged(row);
        return true;
    }
    COleDateTimeSpan m_Value;
};

// The feed's file in the site, chosen in the site's folders.
class RSSEditableFileName : public EditableListCtrlItemBasic
{
public:
    static constexpr UINT kTitle = 5159;
    static constexpr UINT kPrompt = 5158;

    RSSEditableFileName(const CString& label, const WebOutputFile& file)
        : EditableListCtrlItemBasic(label), m_File(file)
    {
    }
    // Without a document there is no site to resolve against, so the stored path is shown as it
    // is. With one, the path is built from the site's root folder and the document's naming
    // options, as UpdateFeedAddress also does.
    CString GetValue() const override
    {
        DornelDoc* document = GetDocument();
        if (!document)
            return m_File.GetStoredPathName();
        return m_File.GetResourcePathName(document->GetWebRootDir(), HTMLExport::GetNamingOptions(document), nullptr);
    }
    bool BeginEdit(int row) override
    {
        DornelDoc* document = GetDocument();
        if (!document)
            return false;
        WebSiteDirectory* root = document->GetWebRootDir();
        // The folder is looked up in the site's tree; when it is not found, the browser below
        // starts at the root instead.
        WebSiteDirectory* folder = root ? m_File.GetDirectory(root) : nullptr;
        const CString name = m_File.GetFileName(HTMLExport::GetNamingOptions(document), CString());
        WebDirBrowserDlg dialog(document, LoadResString(kTitle), LoadResString(kPrompt), name, false, CString(u"xml"),
                                CString(u"xml"), nullptr, folder ? folder : root, GetList());
        if (DialogService::RunModal(dialog) != IDOK)
            return false;
        const WebSiteDirectory* chosen = dialog.GetFolder();
        // Folder path and name are joined with nothing in between, so any separator has to come
        // from GetWebPath. When no folder was chosen, the name alone becomes the path.
        m_File.SetPathName(root, CString(), (chosen ? chosen->GetWebPath() : CString()) + dialog.GetName());
        NotifyChanged(row);
        return true;
    }
    WebOutputFile m_File;
};

// An iTunes category from the table, or none.
class RSSEditableCategory : public EditableListCtrlItemList
{
public:
    // The base class holds the text shown and m_nValue the category's number; the number is what
    // WriteBack stores, so both have to change together.
    RSSEditableCategory(const CString& label, int value) : EditableListCtrlItemList(label, TextOf(value)), m_nValue(value)
    {
    }
    static CString TextOf(int value)
    {
        // A number that the table does not know gives a negative index and an empty text. This
        // also covers 0, the value behind the blank entry, unless the table lists it.
        const int index = ITunesCategoryTable::IndexOf(value);
        return index < 0 ? CString() : LoadResString(ITunesCategoryTable::GetTextId(index));
    }
    void FillList(QListWidget& list) override
    {
        // The blank entry comes first, so that a category can be taken away again.
        AddEntry(list, CString(), 0);
        for (int i = 0; i < ITunesCategoryTable::GetCount(); ++i)
            AddEntry(list, LoadResString(ITunesCategoryTable::GetTextId(i)), ITunesCategoryTable::GetValue(i));
    }
    void OnListSelect(int row, int, qintptr data, const CString&) override
    {
        // The number passed with the entry in FillList comes back here as data. The text is looked
        // up again from it, so the cell cannot show one category and hold another.
        m_nValue = int(data);
        m_strValue = TextOf(m_nValue);
        NotifyChanged(row);
    }
    int m_nValue;
};

// A language code, typed or chosen.
class RSSEditableListCtrlItemLangCode : public EditableListCtrlItemCombo
{
public:
    using EditableListCtrlItemCombo::EditableListCtrlItemCombo;
    void FillList(QListWidget& list) override
    {
        for (const char16_t* code : {u"en-gb", u"en-us", u"en-ca", u"en-au", u"en-nz", u"en-ie", u"en-za", u"fr",
                                     u"fr-be", u"fr-ca", u"es", u"de", u"es", u"it", u"nl"})
            AddEntry(list, CString(code));
    }
};

struct RowLabel
{
    // String resource that names the row in the list's first column.
    UINT label;
    const char16_t* prompt; // the long texts' dialog title
};

// Indexed by the dialog's channel row kinds, so the entries have to stay in the order of those
// constants. A prompt is given for the kinds that MakeChannelCell edits as long text.
const RowLabel kChannelLabels[] = {{5164, nullptr}, {5155, nullptr}, {5145, u"Description"}, {5152, nullptr},
                                   {5147, nullptr}, {5151, nullptr}, {5146, nullptr},       {5143, nullptr},
                                   {5149, nullptr}, {5142, nullptr}, {5141, nullptr},       {5156, nullptr},
                                   {5144, nullptr}, {5150, u"Keywords"}, {5154, u"Summary"}};
// Indexed by the dialog's item row kinds in the same way; moving an entry would put a wrong label
// on a field without any error.
const RowLabel kItemLabels[] = {{5180, nullptr}, {5170, u"Description"}, {5176, nullptr}, {5172, nullptr},
                                {5171, nullptr}, {5178, nullptr},       {5174, nullptr}, {5169, nullptr},
                                {5168, nullptr}, {5166, nullptr},       {5167, nullptr}, {5175, u"Keywords"},
                                {5179, u"Summary"}};

// Creates the cell for one channel field, filled with the current value. The feed is passed along
// with the channel because the output file belongs to the feed. A new kind needs a label above, a
// case here, a case in WriteBack and a place in GetChannelRows. The caller gets a raw pointer,
// which BuildRows hands straight to the list.
EditableListCtrlItem* MakeChannelCell(int kind, RSSFeed& feed, const RSSChannel& channel)
{
    const CString label = Label(kChannelLabels[kind].label);
    const auto longText = [&](const CString& value) {
        return new EditableListCtrlItemLongString(label, value, CString(kChannelLabels[kind].prompt));
    };
    switch (kind)
    {
    case RSSFeedManagerDlg::ChannelFile: return new RSSEditableFileName(label, feed.GetOutputFile());
    case RSSFeedManagerDlg::ChannelTitle: return new EditableListCtrlItemEdit(label, channel.GetTitle());
    case RSSFeedManagerDlg::ChannelDescription: return longText(channel.GetDescription());
    case RSSFeedManagerDlg::ChannelUrl: return new RSSEditableListCtrlItemLink(label, channel.GetSiteLink());
    case RSSFeedManagerDlg::ChannelImage: return new RSSEditableListCtrlItemImage(label, channel.GetImage());
    case RSSFeedManagerDlg::ChannelLangCode:
        return new RSSEditableListCtrlItemLangCode(label, channel.GetLangCode());
    case RSSFeedManagerDlg::ChannelExplicit: return new EditableListCtrlItemTriState(label, channel.GetExplicit());
    case RSSFeedManagerDlg::ChannelCategory: return new EditableListCtrlItemEdit(label, channel.GetCategory());
    case RSSFeedManagerDlg::ChannelITunesCategory: return new RSSEditableCategory(label, channel.GetITunesCategory());
    case RSSFeedManagerDlg::ChannelBlocked: return new EditableListCtrlItemBool(label, channel.GetBlock());
    case RSSFeedManagerDlg::ChannelAuthorName: return new EditableListCtrlItemEdit(label, channel.GetAuthorName());
    case RSSFeedManagerDlg::ChannelWebmaster: return new EditableListCtrlItemEdit(label, channel.GetWebmaster());
    case RSSFeedManagerDlg::ChannelCopyright: return new EditableListCtrlItemEdit(label, channel.GetCopyright());
    case RSSFeedManagerDlg::ChannelKeywords: return longText(channel.GetKeywords());
    // The summary has no case of its own; a kind without a case would also end up here and show
    // the summary.
    default: return longText(channel.GetSummary());
    }
}

// Counterpart of MakeChannelCell for an article or episode. The cell class chosen here has to
// match what WriteBack expects for the same kind: its casts skip the store when the class differs.
EditableListCtrlItem* MakeItemCell(int kind, const RSSItem& item)
{
    const CString label = Label(kItemLabels[kind].label);
    const auto longText = [&](const CString& value) {
        return new EditableListCtrlItemLongString(label, value, CString(kItemLabels[kind].prompt));
    };
    switch (kind)
    {
    case RSSFeedManagerDlg::ItemTitle: return new EditableListCtrlItemEdit(label, item.GetTitle());
    case RSSFeedManagerDlg::ItemDescription: return longText(item.GetDescription());
    case RSSFeedManagerDlg::ItemLink: return new RSSEditableListCtrlItemLink(label, item.GetItemLink());
    case RSSFeedManagerDlg::ItemMediaFile:
        return new RSSEditableListCtrlItemEnclosure(label, item.GetEnclosure(), item.GetEnclosureFileSize(),
                                                    item.GetEnclosureMimeType());
    case RSSFeedManagerDlg::ItemDuration: return new RSSEditableDuration(label, item.GetDuration());
    case RSSFeedManagerDlg::ItemPublicationDate: return new RSSEditableDate(label, item.GetPublicationDate());
    case RSSFeedManagerDlg::ItemExplicit: return new EditableListCtrlItemTriState(label, item.GetExplicit());
    case RSSFeedManagerDlg::ItemCategory: return new EditableListCtrlItemEdit(label, item.GetCategory());
    case RSSFeedManagerDlg::ItemBlocked: return new EditableListCtrlItemBool(label, item.GetBlock());
    case RSSFeedManagerDlg::ItemAuthorEmail: return new EditableListCtrlItemEdit(label, item.GetAuthorEmail());
    case RSSFeedManagerDlg::ItemAuthorName: return new EditableListCtrlItemEdit(label, item.GetAuthorName());
    case RSSFeedManagerDlg::ItemKeywords: return longText(item.GetKeywords());
    // As with the channel, the summary is reached through the default branch.
    default: return longText(item.GetSummary());
    }
}

// Reads a cell's displayed text. That suits fields that are plain text; dates, durations, file
// names and categories show a formatted form, so WriteBack takes those from the cell's own value.
// A null cell or another class gives an empty string.
CString TextOf(EditableListCtrlItem* cell)
{
    auto* basic = dynamic_cast<EditableListCtrlItemBasic*>(cell);
    return basic ? basic->GetValue() : CString();
}

int StateOf(EditableListCtrlItem* cell)
{
    auto* state = dynamic_cast<EditableListCtrlItemTriState*>(cell);
    // A cell that is not a tri-state one reads as -1.
    return state ? state->GetState() : -1;
}

bool BoolOf(EditableListCtrlItem* cell)
{
    auto* value = dynamic_cast<EditableListCtrlItemBool*>(cell);
    // A null cell or one of another class reads as false.
    return value && value->GetBool();
}

const Hyperlink* LinkOf(EditableListCtrlItem* cell)
{
    auto* link = dynamic_cast<EditableListCtrlItemHyperlink*>(cell);
    // Points into the cell itself, so the result may be used just as long as the row exists.
    return link ? &link->GetHyperlink() : nullptr;
}

// Tells a podcast from a plain feed by the type of the first channel, the one this dialog works
// with. A null feed or a feed without a channel counts as plain.
bool IsPodcast(const RSSFeed* feed)
{
    const RSSChannel* channel = feed ? feed->GetChannel(0) : nullptr;
    return channel && channel->GetType() == PodCast;
}
} // namespace

// The feed is passed on by its hash because the tree shows the dialog's own set, in which a
// pointer from the document's set would not be found. A null feed selects nothing.
RSSFeedManagerDlg::RSSFeedManagerDlg(DornelDoc* document, const RSSFeed* select, QWidget* parent)
    : RSSFeedManagerDlg(document, select ? select->GetHash() : CString(), parent)
{
}

RSSFeedManagerDlg::RSSFeedManagerDlg(DornelDoc* document, const CString& selectHash, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pFeeds(std::make_unique<CRSSFeeds>()),
      m_strSelectedHash(selectHash)
{
    setObjectName(QStringLiteral("RSSFeedManagerDlg"));
    setWindowTitle(QStringLiteral("RSS Feed Manager"));
    // The document's feeds are assigned into the dialog's own set, and edits go there; taking them
    // over is left to the caller through TakeFeeds. Without a document or without feeds the set
    // starts empty.
    if (document && document->GetRSSFeeds())
        *m_pFeeds = *document->GetRSSFeeds();
}

RSSFeedManagerDlg::~RSSFeedManagerDlg() = default;

std::unique_ptr<CRSSFeeds> RSSFeedManagerDlg::TakeFeeds()
{
    // Leaves m_pFeeds null and the tree's pointers aimed at a set that the caller now owns. Call
    // it once the dialog is done, since OnInitDialog, AddFeed and DeleteNode use m_pFeeds without
    // a test.
    return std::move(m_pFeeds);
}

// Gives the channel fields to show, in display order. BuildRows copies the list into m_RowKinds,
// so the position in it is also the row number by which WriteBack finds the field.
const std::vector<int>& RSSFeedManagerDlg::GetChannelRows(int channelType)
{
    static const std::vector<int> feed{ChannelTitle, ChannelFile, ChannelDescription, ChannelUrl,
                                       ChannelLangCode, ChannelCategory, ChannelWebmaster, ChannelCopyright};
    static const std::vector<int> podcast{ChannelTitle,    ChannelFile,       ChannelDescription,
                                          ChannelUrl,      ChannelImage,      ChannelLangCode,
                                          ChannelExplicit, ChannelCategory,   ChannelITunesCategory,
                                          ChannelBlocked,  ChannelAuthorName, ChannelWebmaster,
                                          ChannelCopyright, ChannelKeywords,  ChannelSummary};
    // Any type other than PodCast gets the shorter set of fields.
    return channelType == PodCast ? podcast : feed;
}

// The same for items. An article has a link where an episode has a media file; duration, explicit,
// blocked, author name, keywords and summary appear for episodes.
const std::vector<int>& RSSFeedManagerDlg::GetItemRows(int channelType)
{
    static const std::vector<int> feed{ItemTitle, ItemDescription, ItemLink, ItemPublicationDate, ItemCategory,
                                       ItemAuthorEmail};
    static const std::vector<int> podcast{ItemTitle,    ItemDescription, ItemMediaFile,   ItemDuration,
                                          ItemPublicationDate, ItemExplicit, ItemCategory, ItemBlocked,
                                          ItemAuthorEmail, ItemAuthorName, ItemKeywords,   ItemSummary};
    return channelType == PodCast ? podcast : feed;
}

// Gives null for an unknown id, and for a known one as long as OnInitDialog has not yet created
// the buttons.
QWidget* RSSFeedManagerDlg::GetButton(UINT id) const
{
    switch (id)
    {
    case IDC_MOVE_UP: return m_pMoveUp;
    case IDC_MOVE_DOWN: return m_pMoveDown;
    case IDC_ADD_FEED: return m_pAddFeed;
    case IDC_ADD_PODCAST: return m_pAddPodcast;
    case IDC_ADD_ITEM: return m_pAddItem;
    case IDC_DELETE: return m_pDelete;
    default: return nullptr;
    }
}

RSSFeed* RSSFeedManagerDlg::GetNodeFeed(const QTreeWidgetItem* node) const
{
    // An item node has no data under this role, which reads as 0 and so as null. To reach the feed
    // from any node, go through FeedNodeOf first.
    return node ? reinterpret_cast<RSSFeed*>(node->data(0, kFeedRole).value<quintptr>()) : nullptr;
}

RSSItem* RSSFeedManagerDlg::GetNodeItem(const QTreeWidgetItem* node) const
{
    // Null for a feed node, which the other methods use as the test for whether a node is an item.
    return node ? reinterpret_cast<RSSItem*>(node->data(0, kItemRole).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* RSSFeedManagerDlg::FeedNodeOf(QTreeWidgetItem* node) const
{
    if (!node)
        return nullptr;
    // The tree has two levels, so an item's parent is its feed's node and a node without an item
    // is the feed's node itself.
    return GetNodeItem(node) ? node->parent() : node;
}

// Builds the controls, fills the tree and then connects the signals. The order matters: the
// handlers reach for the tree, the list, the buttons and the address box, so all of these have to
// exist before the first selection is made at the end.
BOOL RSSFeedManagerDlg::OnInitDialog()
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("application-rss+xml")));
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QString::number(IDC_TREE));
    m_pTree->setHeaderHidden(true);
    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter see the tree's key presses before the tree handles them.
    m_pTree->installEventFilter(this);
    left->addWidget(m_pTree, 1);
    auto* arrows = new QHBoxLayout;
    m_pMoveUp = new QToolButton(this);
    m_pMoveUp->setObjectName(QString::number(IDC_MOVE_UP));
    m_pMoveUp->setIcon(QIcon::fromTheme(QStringLiteral("go-up")));
    m_pMoveUp->setToolTip(QStringLiteral("Move Up"));
    m_pMoveUp->setAutoRaise(true);
    m_pMoveDown = new QToolButton(this);
    m_pMoveDown->setObjectName(QString::number(IDC_MOVE_DOWN));
    m_pMoveDown->setIcon(QIcon::fromTheme(QStringLiteral("go-down")));
    m_pMoveDown->setToolTip(QStringLiteral("Move Down"));
    m_pMoveDown->setAutoRaise(true);
    arrows->addWidget(m_pMoveUp);
    arrows->addWidget(m_pMoveDown);
    arrows->addStretch(1);
    left->addLayout(arrows);
    body->addLayout(left, 2);

    m_pList = new EditableListCtrl(m_pDocument, 1, false, this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    body->addWidget(m_pList, 3);

    auto* buttons = new QVBoxLayout;
    const auto button = [&](const QString& text, UINT id) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QString::number(id));
        // Push buttons in a dialog are auto-default in Qt, so Enter could otherwise press one of
        // them.
        made->setAutoDefault(false);
        buttons->addWidget(made);
        return made;
    };
    m_pAddFeed = button(QStringLiteral("Add &RSS Feed"), IDC_ADD_FEED);
    m_pAddPodcast = button(QStringLiteral("Add &Podcast"), IDC_ADD_PODCAST);
    m_pAddItem = button(LoadResString(IDS_ADD_ARTICLE).ToQString(), IDC_ADD_ITEM);
    m_pDelete = button(QStringLiteral("&Delete..."), IDC_DELETE);
    buttons->addStretch(1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    auto* address = new QHBoxLayout;
    address->addWidget(new QLabel(QStringLiteral("Feed URL:"), this));
    m_pFeedUrl = new QLineEdit(this);
    m_pFeedUrl->setObjectName(QString::number(IDC_FEED_URL));
    m_pFeedUrl->setReadOnly(true);
    address->addWidget(m_pFeedUrl, 1);
    layout->addLayout(address);
    QPushButton* ok = nullptr;
    layout->addWidget(MakeOkCancelButtons(*this, &ok));
    // Enter neither closes the dialog nor reaches a control.
    if (ok)
    {
        ok->setDefault(false);
        ok->setAutoDefault(false);
    }

    // Set after the first closing in this run of the program; until then a fixed starting size
    // applies.
    if (g_Geometry)
        setGeometry(*g_Geometry);
    else
        resize(760, 400);
    // The "Name" and "Value" columns.
    m_pList->Reset();
    m_pList->setColumnWidth(0, g_NameWidth);
    m_pList->setColumnWidth(1, g_ValueWidth);

    QTreeWidgetItem* selected = nullptr;
    for (int i = 0; i < m_pFeeds->GetFeedCount(); ++i)
    {
        RSSFeed* feed = m_pFeeds->GetFeed(i);
        QTreeWidgetItem* node = AddFeedNode(feed);
        // The first feed with the wanted hash wins, and an empty hash selects none.
        if (!m_strSelectedHash.IsEmpty() && feed->GetHash() == m_strSelectedHash && !selected)
            selected = node;
    }

    // Connected after the tree has been filled, so that adding the nodes above does not rebuild
    // the rows.
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { OnSelectionChanged(); });
    connect(m_pTree, &QTreeWidget::customContextMenuRequested, this, &RSSFeedManagerDlg::ShowContextMenu);
    connect(m_pList, &EditableListCtrl::Notify, this, [this](int code, int row) {
        // Other notices of the list are ignored; a changed value is stored at once, not collected
        // until OK.
        if (code == EditableListCtrl::kNotifyChanged)
            WriteBack(row);
    });
    connect(m_pAddFeed, &QPushButton::clicked, this, &RSSFeedManagerDlg::OnAddFeed);
    connect(m_pAddPodcast, &QPushButton::clicked, this, &RSSFeedManagerDlg::OnAddPodcast);
    connect(m_pAddItem, &QPushButton::clicked, this, &RSSFeedManagerDlg::OnAddItem);
    connect(m_pDelete, &QPushButton::clicked, this, &RSSFeedManagerDlg::OnDelete);
    connect(m_pMoveUp, &QToolButton::clicked, this, &RSSFeedManagerDlg::OnMoveUp);
    connect(m_pMoveDown, &QToolButton::clicked, this, &RSSFeedManagerDlg::OnMoveDown);

    // Making a node current runs OnSelectionChanged through the signal. Without a node to select
    // no signal comes, so the handler is called directly to set up the empty list, the buttons and
    // the address.
    if (selected)
        m_pTree->setCurrentItem(selected);
    else
        OnSelectionChanged();
    return TRUE;
}

// Adds a feed's node with a child node for each item of its first channel, in channel order.
// OnMoveUp and OnMoveDown rely on that order when they take neighbours in the tree for neighbours
// in the channel.
QTreeWidgetItem* RSSFeedManagerDlg::AddFeedNode(RSSFeed* feed)
{
    const RSSChannel* channel = feed->GetChannel(0);
    const bool podcast = IsPodcast(feed);
    auto* node = new QTreeWidgetItem(m_pTree);
    node->setText(0, channel ? channel->GetTitle().ToQString() : QString());
    node->setIcon(0, NodeIcon(podcast, false));
    // The pointer is stored as a plain number and owns nothing; the feed has to stay in m_pFeeds
    // as long as the node exists.
    node->setData(0, kFeedRole, QVariant::fromValue(reinterpret_cast<quintptr>(feed)));
    if (channel)
        for (int i = 0; i < channel->GetItemCount(); ++i)
            AddItemNode(node, channel->GetItem(i), podcast);
    node->setExpanded(true);
    return node;
}

QTreeWidgetItem* RSSFeedManagerDlg::AddItemNode(QTreeWidgetItem* feedNode, RSSItem* item, bool podcast)
{
    // Constructing the node with a parent appends it as the last child, which matches an item
    // added at the end of the channel.
    auto* node = new QTreeWidgetItem(feedNode);
    node->setText(0, item->GetTitle().ToQString());
    node->setIcon(0, NodeIcon(podcast, true));
    node->setData(0, kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
    return node;
}

// Brings everything that depends on the current node up to date. DeleteNode makes the same three
// calls itself, because it blocks the signal that leads here.
void RSSFeedManagerDlg::OnSelectionChanged()
{
    BuildRows();
    UpdateButtons();
    UpdateFeedAddress();
}

// Replaces the rows with fresh cells for the current node. Without a node or a channel the list
// stays empty, and so does m_RowKinds, which makes WriteBack turn down every row.
void RSSFeedManagerDlg::BuildRows()
{
    // An open in-place editor stores its text before its row goes.
    if (m_pList->IsEditing())
        m_pTree->setFocus();
    m_pList->RemoveAllItems();
    m_RowKinds.clear();
    QTreeWidgetItem* node = m_pTree->currentItem();
    QTreeWidgetItem* feedNode = FeedNodeOf(node);
    RSSFeed* feed = GetNodeFeed(feedNode);
    RSSChannel* channel = feed ? feed->GetChannel(0) : nullptr;
    if (!channel)
        return;
    RSSItem* item = GetNodeItem(node);
    // Channel kinds and item kinds both serve as table indexes, so the same number can stand for a
    // field of either. This flag records which of the two m_RowKinds holds.
    m_bItemRows = item != nullptr;
    m_RowKinds = item ? GetItemRows(channel->GetType()) : GetChannelRows(channel->GetType());
    // Each cell is appended, which keeps row n of the list in step with entry n of m_RowKinds.
    for (int kind : m_RowKinds)
        m_pList->AddItem(m_pList->GetItemCount(), item ? MakeItemCell(kind, *item) : MakeChannelCell(kind, *feed, *channel));
}

// Stores a changed cell in the object that the rows describe. The row number gives the kind, the
// current node gives the object, and m_bItemRows decides which set of kinds applies.
void RSSFeedManagerDlg::WriteBack(int row)
{
    // The list can have been emptied while a notice is still on its way; a row without a kind has
    // nowhere to be stored.
    if (row < 0 || row >= int(m_RowKinds.size()))
        return;
    QTreeWidgetItem* node = m_pTree->currentItem();
    QTreeWidgetItem* feedNode = FeedNodeOf(node);
    RSSFeed* feed = GetNodeFeed(feedNode);
    RSSChannel* channel = feed ? feed->GetChannel(0) : nullptr;
    EditableListCtrlItem* cell = m_pList->GetItem(row);
    if (!channel || !cell)
        return;
    const int kind = m_RowKinds[size_t(row)];
    // If the rows are an item's but the current node is not an item, neither branch runs and
    // nothing is stored.
    if (RSSItem* item = m_bItemRows ? GetNodeItem(node) : nullptr)
    {
        switch (kind)
        {
        case ItemTitle:
            item->SetTitle(TextOf(cell));
            // The node shows the title too, so it is refreshed from the item to match what was
            // stored.
            node->setText(0, item->GetTitle().ToQString());
            break;
        case ItemDescription: item->SetDescription(TextOf(cell)); break;
        case ItemLink: item->SetItemLink(LinkOf(cell)); break;
        case ItemMediaFile:
            // One cell carries three fields of the item; they are stored together so that size and
            // type keep describing the same file.
            if (auto* media = dynamic_cast<RSSEditableListCtrlItemEnclosure*>(cell))
            {
                item->SetEnclosure(&media->GetHyperlink());
                item->SetEnclosureFileSize(media->m_nSize);
                item->SetEnclosureMimeType(media->m_strType);
            }
            break;
        case ItemDuration:
            if (auto* span = dynamic_cast<RSSEditableDuration*>(cell))
                item->SetDuration(span->m_Value);
            break;
        case ItemPublicationDate:
            // Takes the UTC value held by the cell; its text is local time in the user's format
            // and could not be stored.
            if (auto* date = dynamic_cast<RSSEditableDate*>(cell))
                item->SetPublicationDate(date->m_Value);
            break;
        case ItemExplicit: item->SetExplicit(StateOf(cell)); break;
        case ItemCategory: item->SetCategory(TextOf(cell)); break;
        case ItemBlocked: item->SetBlock(BoolOf(cell)); break;
        case ItemAuthorEmail: item->SetAuthorEmail(TextOf(cell)); break;
        case ItemAuthorName: item->SetAuthorName(TextOf(cell)); break;
        case ItemKeywords: item->SetKeywords(TextOf(cell)); break;
        case ItemSummary: item->SetSummary(TextOf(cell)); break;
        default: break;
        }
    }
    else if (!m_bItemRows)
    {
        switch (kind)
        {
        case ChannelFile:
            // The file belongs to the feed, not to the channel, and it decides the address shown
            // below the list.
            if (auto* file = dynamic_cast<RSSEditableFileName*>(cell))
                feed->GetOutputFile() = file->m_File;
            UpdateFeedAddress();
            break;
        case ChannelTitle:
            channel->SetTitle(TextOf(cell));
            // In this branch the feed's node carries the title, so it is updated through feedNode.
            feedNode->setText(0, channel->GetTitle().ToQString());
            break;
        case ChannelDescription: channel->SetDescription(TextOf(cell)); break;
        case ChannelUrl: channel->SetSiteLink(LinkOf(cell)); break;
        case ChannelImage: channel->SetImage(LinkOf(cell)); break;
        case ChannelLangCode: channel->SetLangCode(TextOf(cell)); break;
        case ChannelExplicit: channel->SetExplicit(StateOf(cell)); break;
        case ChannelCategory: channel->SetCategory(TextOf(cell)); break;
        case ChannelITunesCategory:
            // The category's number is stored, not the text shown in the cell.
            if (auto* category = dynamic_cast<RSSEditableCategory*>(cell))
                channel->SetITunesCategory(category->m_nValue);
            break;
        case ChannelBlocked: channel->SetBlock(BoolOf(cell)); break;
        case ChannelAuthorName: channel->SetAuthorName(TextOf(cell)); break;
        case ChannelWebmaster: channel->SetWebmaster(TextOf(cell)); break;
        case ChannelCopyright: channel->SetCopyright(TextOf(cell)); break;
        case ChannelKeywords: channel->SetKeywords(TextOf(cell)); break;
        case ChannelSummary: channel->SetSummary(TextOf(cell)); break;
        default: break;
        }
    }
    // Repaints the row, so that it shows the cell's new value.
    m_pList->RedrawRow(row);
}

// Sets the buttons for the current node. Adding an item needs some node, since an item's own feed
// can be found from it; moving needs an item with a neighbour on that side.
void RSSFeedManagerDlg::UpdateButtons()
{
    QTreeWidgetItem* node = m_pTree->currentItem();
    const bool podcast = IsPodcast(GetNodeFeed(FeedNodeOf(node)));
    m_pAddItem->setEnabled(node != nullptr);
    m_pAddItem->setText(LoadResString(podcast ? IDS_ADD_EPISODE : IDS_ADD_ARTICLE).ToQString());
    const bool item = node && GetNodeItem(node);
    QTreeWidgetItem* parent = item ? node->parent() : nullptr;
    const int index = parent ? parent->indexOfChild(node) : -1;
    // In a feed with three items, index 0 can move down, index 1 both ways and index 2 up; a feed
    // node has index -1 and can do neither.
    m_pMoveUp->setEnabled(item && index > 0);
    m_pMoveDown->setEnabled(item && parent && index + 1 < parent->childCount());
    m_pDelete->setEnabled(true);
}

void RSSFeedManagerDlg::UpdateFeedAddress()
{
    const RSSFeed* feed = GetNodeFeed(FeedNodeOf(m_pTree->currentItem()));
    if (!feed)
    {
        m_pFeedUrl->clear();
        return;
    }
    const CString path = feed->GetOutputFile().GetResourcePathName(
        m_pDocument ? m_pDocument->GetWebRootDir() : nullptr,
        m_pDocument ? HTMLExport::GetNamingOptions(m_pDocument) : WebFileNameOptions(), nullptr);
    const QString site = m_pDocument ? m_pDocument->GetSiteBaseUrl().ToQString().trimmed() : QString();
    // The path is percent-encoded except for its slashes, because a "#" or "?" in a file name
    // would otherwise be read as the start of a fragment or query: "my feeds/a#1.xml" becomes
    // "my%20feeds/a%231.xml".
    const QUrl relative = QUrl::fromEncoded(QUrl::toPercentEncoding(path.ToQString(), "/"));
    // With no site address set, the box shows the bare path inside the site.
    m_pFeedUrl->setText(site.isEmpty() ? path.ToQString() : QUrl(site).resolved(relative).toString());
}

void RSSFeedManagerDlg::OnAddFeed()
{
    AddFeed(RSSFeedPlain);
}

void RSSFeedManagerDlg::OnAddPodcast()
{
    AddFeed(PodCast);
}

// Creates a feed of the given type, adds it to the set and selects it. The unique file name is
// asked for before the feed joins the set, so the new feed is not among those it is compared with.
void RSSFeedManagerDlg::AddFeed(int type)
{
    auto feed = std::make_unique<RSSFeed>();
    feed->GetOutputFile().SetExplicitName(m_pFeeds->MakeUniqueFileName());
    // Relies on a newly made feed already having its first channel.
    feed->GetChannel(0)->SetType(type);
    // The plain pointer is kept because the move below empties the smart pointer, and the node
    // needs the feed's address.
    RSSFeed* added = feed.get();
    m_pFeeds->AddFeed(std::move(feed));
    // Selecting the new node fills the list with its fields through OnSelectionChanged.
    m_pTree->setCurrentItem(AddFeedNode(added));
    UpdateButtons();
}

void RSSFeedManagerDlg::OnAddItem()
{
    AddItemTo(m_pTree->currentItem());
}

// Adds an item to the feed that the node belongs to, so the node may be the feed itself or any of
// its items. The new item goes to the end either way, not next to the node.
void RSSFeedManagerDlg::AddItemTo(QTreeWidgetItem* node)
{
    QTreeWidgetItem* feedNode = FeedNodeOf(node);
    RSSFeed* feed = GetNodeFeed(feedNode);
    RSSChannel* channel = feed ? feed->GetChannel(0) : nullptr;
    if (!channel)
        return;
    const bool podcast = channel->GetType() == PodCast;
    auto* item = new RSSItem;
    item->SetTitle(LoadResString(podcast ? IDS_NEW_EPISODE : IDS_NEW_ARTICLE));
    // A new article goes on as the last one did.
    if (const RSSItem* last = channel->GetItem(channel->GetItemCount() - 1))
    {
        // Category and author's e-mail are carried over for both types; the fields below are shown
        // for episodes alone. Description, date and media file are not copied, as they belong to a
        // single item.
        item->SetCategory(last->GetCategory());
        item->SetAuthorEmail(last->GetAuthorEmail());
        if (podcast)
        {
            item->SetExplicit(last->GetExplicit());
            item->SetAuthorName(last->GetAuthorName());
            item->SetKeywords(last->GetKeywords());
            item->SetSummary(last->GetSummary());
        }
    }
    // The channel receives the item before a node points at it, so the node refers to an object
    // that is already part of the set.
    channel->AddItem(item);
    m_pTree->setCurrentItem(AddItemNode(feedNode, item, podcast));
    UpdateButtons();
}

void RSSFeedManagerDlg::OnDelete()
{
    DeleteNode(m_pTree->currentItem());
}

// Asks first, then removes the node and its object. The feed, channel and item are read from the
// node before it is deleted, because its data cannot be reached afterwards.
void RSSFeedManagerDlg::DeleteNode(QTreeWidgetItem* node)
{
    if (!node)
        return;
    QTreeWidgetItem* feedNode = FeedNodeOf(node);
    RSSFeed* feed = GetNodeFeed(feedNode);
    RSSChannel* channel = feed ? feed->GetChannel(0) : nullptr;
    const bool podcast = IsPodcast(feed);
    RSSItem* item = GetNodeItem(node);
    // The question names what will go: an episode or article for an item node, a whole podcast or
    // feed otherwise.
    const UINT question = item ? (podcast ? IDS_DELETE_EPISODE : IDS_DELETE_ARTICLE)
                               : (podcast ? IDS_DELETE_PODCAST : IDS_DELETE_FEED);
    if (MessageBoxService::Show(question, MB_OKCANCEL | MB_ICONWARNING, this) != IDOK)
        return;
    // The rows hold copies; they go before what they show.
    QTreeWidgetItem* current = m_pTree->currentItem();
    // True when the rows belong to the node itself or to an item below a feed that is being
    // deleted.
    if (current == node || FeedNodeOf(current) == node)
    {
        m_pList->RemoveAllItems();
        m_RowKinds.clear();
    }
    {
        // Deleting the current node makes the tree choose another, which would run
        // OnSelectionChanged before the set has been updated. The signals stay blocked until the
        // node is gone, and the refresh follows at the end.
        const QSignalBlocker quiet(m_pTree);
        // Takes the node out of the tree together with its children, so no item node outlives its
        // feed.
        delete node;
    }
    // The node is already gone here, so nothing in the tree still points at the object being
    // removed.
    if (item && channel)
        channel->RemoveItem(item);
    else if (!item)
        m_pFeeds->RemoveFeed(feed);
    // Done by hand because the tree could not announce its new current node.
    BuildRows();
    UpdateButtons();
    UpdateFeedAddress();
}

// Swaps the current item with the next one in the channel and then in the tree. With three items,
// index 1 passes the test below as 2 < 3, while index 2 returns because 3 is not.
void RSSFeedManagerDlg::OnMoveDown()
{
    QTreeWidgetItem* node = m_pTree->currentItem();
    QTreeWidgetItem* parent = node && GetNodeItem(node) ? node->parent() : nullptr;
    RSSChannel* channel = parent ? GetNodeFeed(parent)->GetChannel(0) : nullptr;
    const int index = parent ? parent->indexOfChild(node) : -1;
    // The channel is tested first: it is null whenever parent is, so childCount is not reached
    // without a parent.
    if (!channel || index + 1 >= parent->childCount())
        return;
    // The channel goes first; if it refuses the swap, the tree is left alone and both keep the
    // same order.
    if (!channel->SwapItemsByPointer(GetNodeItem(node), GetNodeItem(parent->child(index + 1))))
        return;
    // Taking the node out changes the current one for a moment. Blocking the signals keeps the
    // rows as they are, which is right because the same item is current again afterwards.
    const QSignalBlocker quiet(m_pTree);
    parent->takeChild(index);
    parent->insertChild(index + 1, node);
    m_pTree->setCurrentItem(node);
    // The buttons depend on the node's position, and the blocked signal did not update them.
    UpdateButtons();
}

// Mirror of OnMoveDown, with the previous item as the partner. A feed node or an empty selection
// leaves parent null and ends at the first test.
void RSSFeedManagerDlg::OnMoveUp()
{
    QTreeWidgetItem* node = m_pTree->currentItem();
    QTreeWidgetItem* parent = node && GetNodeItem(node) ? node->parent() : nullptr;
    RSSChannel* channel = parent ? GetNodeFeed(parent)->GetChannel(0) : nullptr;
    const int index = parent ? parent->indexOfChild(node) : -1;
    if (!channel || index <= 0)
        return;
    // The earlier of the two items is passed first, as in OnMoveDown.
    if (!channel->SwapItemsByPointer(GetNodeItem(parent->child(index - 1)), GetNodeItem(node)))
        return;
    const QSignalBlocker quiet(m_pTree);
    parent->takeChild(index);
    // After the removal, index - 1 is the place of the former predecessor, which slides down by
    // one: in A, B, C, moving C takes it out and inserts it at 1, giving A, C, B.
    parent->insertChild(index - 1, node);
    m_pTree->setCurrentItem(node);
    UpdateButtons();
}

void RSSFeedManagerDlg::ShowContextMenu(const QPoint& point)
{
    // The menu works on the node under the pointer, which need not be the current one; that is why
    // AddItemTo and DeleteNode take a node as argument.
    QTreeWidgetItem* node = m_pTree->itemAt(point);
    if (!node)
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("TessaryRSSManagerItem"));
    QAction* add = menu.addAction(QStringLiteral("&Add Article"));
    QAction* remove = menu.addAction(QStringLiteral("&Delete"));
    // The point is relative to the tree's viewport, so it is mapped from there. A menu closed
    // without a choice returns null and matches neither action.
    QAction* chosen = menu.exec(m_pTree->viewport()->mapToGlobal(point));
    if (chosen == add)
        AddItemTo(node);
    else if (chosen == remove)
        DeleteNode(node);
}

// Handles Enter when a child has let it through, so that the base dialog does not take it for OK.
void RSSFeedManagerDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    {
        event->accept();
        return;
    }
    VCResourceDialog::keyPressEvent(event);
}

bool RSSFeedManagerDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pTree && event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true stops the key here, so the tree does not see it either.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
        if (key == Qt::Key_Delete)
        {
            // Works on the tree alone: Delete pressed in the list or in an in-place editor does
            // not pass through this filter and cannot remove a feed.
            OnDelete();
            return true;
        }
    }
    return VCResourceDialog::eventFilter(watched, event);
}

// Called for both OK and Cancel, so the layout is kept whether or not the edits are.
void RSSFeedManagerDlg::RememberLayout()
{
    g_Geometry = geometry();
    // The list does not exist if the dialog closes before OnInitDialog has created it; the earlier
    // widths are then kept.
    if (m_pList)
    {
        g_NameWidth = m_pList->columnWidth(0);
        g_ValueWidth = m_pList->columnWidth(1);
    }
}

void RSSFeedManagerDlg::OnOK()
{
    // Moving the focus makes an open editor store its text through WriteBack, which has to happen
    // before the rows are removed below.
    if (m_pList->IsEditing())
        m_pTree->setFocus();
    // Remembers the feed of the current node, also when an item is selected. With nothing selected
    // the earlier hash stays.
    if (const RSSFeed* feed = GetNodeFeed(FeedNodeOf(m_pTree->currentItem())))
        m_strSelectedHash = feed->GetHash();
    // The cells are copies whose values have already been written back, so removing them loses
    // nothing.
    m_pList->RemoveAllItems();
    m_RowKinds.clear();
    RememberLayout();
    VCResourceDialog::OnOK();
}

// Needs no undoing of edits, because they went into the dialog's own set and not into the
// document's.
void RSSFeedManagerDlg::OnCancel()
{
    RememberLayout();
    VCResourceDialog::OnCancel();
}
