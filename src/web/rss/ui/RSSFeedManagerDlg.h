#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CRSSFeeds;
class DornelDoc;
class EditableListCtrl;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class RSSFeed;
class RSSItem;

// Where the user makes, edits, orders and deletes the site's feeds and
// podcasts with their articles and episodes: a tree of feeds and items
// and the fields of the selected one. It edits a copy of the document's
// feeds; the caller puts the copy in place after OK.
class RSSFeedManagerDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20428,
        IDC_TREE = 26549,
        IDC_MOVE_UP = 26527,
        IDC_MOVE_DOWN = 26526,
        IDC_LIST = 26546,
        IDC_ADD_FEED = 26524,
        IDC_ADD_PODCAST = 26525,
        IDC_ADD_ITEM = 26523,
        IDC_DELETE = 26534,
        IDC_FEED_URL = 26551,
        ID_ADD_ARTICLE = 34982,
        ID_DELETE_NODE = 34983,
        IDS_DELETE_FEED = 5163,
        IDS_DELETE_PODCAST = 5241,
        IDS_DELETE_ARTICLE = 5140,
        IDS_DELETE_EPISODE = 5161,
        IDS_ADD_ARTICLE = 1077,
        IDS_ADD_EPISODE = 1080,
        IDS_NEW_ARTICLE = 5237,
        IDS_NEW_EPISODE = 5238,
    };

    // The rows of a feed and of an item, by field.
    enum ChannelRow
    {
        ChannelFile,
        ChannelTitle,
        ChannelDescription,
        ChannelUrl,
        ChannelImage,
        ChannelLangCode,
        ChannelExplicit,
        ChannelCategory,
        ChannelITunesCategory,
        ChannelBlocked,
        ChannelAuthorName,
        ChannelWebmaster,
        ChannelCopyright,
        ChannelKeywords,
        ChannelSummary
    };
    enum ItemRow
    {
        ItemTitle,
        ItemDescription,
        ItemLink,
        ItemMediaFile,
        ItemDuration,
        ItemPublicationDate,
        ItemExplicit,
        ItemCategory,
        ItemBlocked,
        ItemAuthorEmail,
        ItemAuthorName,
        ItemKeywords,
        ItemSummary
    };

    RSSFeedManagerDlg(DornelDoc* document, const RSSFeed* select, QWidget* parent = nullptr);
    RSSFeedManagerDlg(DornelDoc* document, const CString& selectHash, QWidget* parent = nullptr);
    ~RSSFeedManagerDlg() override;

    // The edited feeds, handed over (valid after OK).
    std::unique_ptr<CRSSFeeds> TakeFeeds();
    // The feed selected at OK; the one given at construction otherwise.
    const CString& GetSelectedFeedHash() const { return m_strSelectedHash; }

    // The rows shown for a feed and for an item of a channel of the type.
    static const std::vector<int>& GetChannelRows(int channelType);
    static const std::vector<int>& GetItemRows(int channelType);

    CRSSFeeds* GetFeeds() const { return m_pFeeds.get(); }
    QTreeWidget* GetTree() const { return m_pTree; }
    EditableListCtrl* GetList() const { return m_pList; }
    QLineEdit* GetFeedAddress() const { return m_pFeedUrl; }
    QWidget* GetButton(UINT id) const;
    // The feed and the item a node stands for (the item null for a feed).
    RSSFeed* GetNodeFeed(const QTreeWidgetItem* node) const;
    RSSItem* GetNodeItem(const QTreeWidgetItem* node) const;

    void OnAddFeed();
    void OnAddPodcast();
    void OnAddItem();
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();
    // The context menu's two commands on a node.
    void AddItemTo(QTreeWidgetItem* node);
    void DeleteNode(QTreeWidgetItem* node);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddFeed(int type);
    QTreeWidgetItem* AddFeedNode(RSSFeed* feed);
    QTreeWidgetItem* AddItemNode(QTreeWidgetItem* feedNode, RSSItem* item, bool podcast);
    QTreeWidgetItem* FeedNodeOf(QTreeWidgetItem* node) const;
    void OnSelectionChanged();
    void BuildRows();
    void WriteBack(int row);
    void UpdateButtons();
    void UpdateFeedAddress();
    void ShowContextMenu(const QPoint& point);
    void RememberLayout();

    DornelDoc* m_pDocument;
    std::unique_ptr<CRSSFeeds> m_pFeeds;
    CString m_strSelectedHash;
    // The kinds of the rows shown, in order.
    std::vector<int> m_RowKinds;
    bool m_bItemRows = false;
    QTreeWidget* m_pTree = nullptr;
    EditableListCtrl* m_pList = nullptr;
    QToolButton* m_pMoveUp = nullptr;
    QToolButton* m_pMoveDown = nullptr;
    QPushButton* m_pAddFeed = nullptr;
    QPushButton* m_pAddPodcast = nullptr;
    QPushButton* m_pAddItem = nullptr;
    QPushButton* m_pDelete = nullptr;
    QLineEdit* m_pFeedUrl = nullptr;
};
