#pragma once

#include <QListView>

#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/Types.h"
#include "platform/ui/AlbumItem.h"

namespace VorelUiGdi::Album {

class AlbumContentHelper;
class AlbumFactory;

// The items an album's selection or snapshot names. It is a choice only
// when it holds exactly one item.
struct AlbumSelection
{
    std::vector<AlbumItem*> items;
    AlbumItem* GetSingle() const { return items.size() == 1 ? items.front() : nullptr; }
};

// Documents as pictures: a window of items shown as thumbnails with their
// names, or as detail rows with a smaller picture beside the summary
// values. The items are sorted by one of six keys in either direction; the
// item size follows a zoom position. The album owns its items (each is
// shared by reference with whoever looks at it on another thread).
class AlbumWnd : public QListView
{
    Q_OBJECT

public:
    // Levels of detail, as their owners store them: 3 and 4 are detail
    // levels.
    enum LevelOfDetail : int
    {
        AlbumLoDMedium = 2,
        AlbumLoDDetailed = 3,
        AlbumLoDHigh = 4
    };
    enum SortType : int
    {
        SortName = 1,
        SortSize = 2,
        SortPages = 3,
        SortFileType = 4,
        SortCreated = 5,
        SortModified = 6
    };
    // The item sizes the zoom scale spans.
    static constexpr int kSmallestItem = 48;
    static constexpr int kLargestItem = 256;

    explicit AlbumWnd(Kernel::CPtr<AlbumFactory> factory, QWidget* parent = nullptr);
    ~AlbumWnd() override;

    // A visible, framed child taking the focus by tab over the rectangle,
    // known by the control id.
    bool Create(QWidget* parent, const QRect& rect, UINT id);

    void SetLoD(int level, bool redraw);
    int GetLoD() const { return m_nLevel; }
    bool IsDetailLevel() const { return m_nLevel == AlbumLoDDetailed || m_nLevel == AlbumLoDHigh; }
    void SetSort(int type) { m_nSort = type; }
    int GetSort() const { return m_nSort; }
    void SetSortAscending(bool ascending) { m_bAscending = ascending; }
    bool GetSortAscending() const { return m_bAscending; }
    // Puts the items in the order of the sort type and direction; the
    // selection stays with its items.
    void Sort();
    void SetShadow(bool shadow);
    bool GetShadow() const;
    void SetFilterType(int type) { m_nFilterType = type; }
    int GetFilterType() const { return m_nFilterType; }

    // The item size of a zoom position on the scale min to max, and the
    // position of an item size on it.
    void SetItemDimFromZoom(int zoom, int min, int max);
    int GetZoomFromItemDim(int dim, int min, int max) const;
    static int ItemDimOfZoom(int zoom, int min, int max);
    static int ZoomOfItemDim(int dim, int min, int max);
    int GetItemDim() const { return m_nItemDim; }

    // Takes the item.
    void AddItem(AlbumItem* item);
    void DeleteAll();
    int GetItemCount() const { return int(m_items.size()); }
    AlbumItem* GetItem(int index) const;
    int IndexOf(const AlbumItem* item) const;
    AlbumSelection GetSelection() const;
    void SelectItem(int index);
    // Every item, in the album's order, each with a reference the caller
    // keeps for as long as it looks at the items.
    std::vector<Kernel::CPtr<AlbumItem>> SelectAll() const;
    // The item's picture or texts changed.
    void UpdateItem(const AlbumItem* item);

    AlbumContentHelper& GetContent() const { return *m_pContent; }
    // The texts an item shows at the current level, one to a line.
    QStringList GetItemTexts(const AlbumItem& item) const;
    // Where the item's frame and picture go inside its cell.
    AlbumItemLayout LayoutFor(const QRect& cell) const;

signals:
    void SelectionChanged();
    void ItemSizeChanged();
    void ItemActivated();
    void ContextMenu(const QPoint& global);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Model;
    class Delegate;

    void ApplyLevel();

    Kernel::CPtr<AlbumFactory> m_pFactory;
    std::unique_ptr<AlbumContentHelper> m_pContent;
    std::vector<Kernel::CPtr<AlbumItem>> m_items;
    Model* m_pModel = nullptr;
    Delegate* m_pDelegate = nullptr;
    int m_nLevel = AlbumLoDMedium;
    int m_nSort = SortName;
    bool m_bAscending = true;
    int m_nFilterType = 0;
    int m_nItemDim = 0;
};

} // namespace VorelUiGdi::Album
