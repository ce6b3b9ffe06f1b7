#pragma once

#include <QImage>
#include <QPixmap>

#include <map>
#include <vector>

#include "app/cmdtargets/ObjectBrowserCmdHelper.h"
#include "ui/controls/DragDropMultiselectTreeCtrl.h"
#include "ui/previews/ObjectThumbnailRenderer.h"

class CObject;
class DornelDoc;
class DrawObject;
class Layer;
class ObjectBrowserPreview;
class Spread;

// The Objects tab's tree: the active view's document as rows filled when
// opened, the document first, under it the master spreads and the current
// spread, under a spread its layers, under a layer its objects and under a
// group its members. Layer rows show the current-layer marker, their three
// switches, colour and name; object rows a thumbnail and the description,
// which the pointer enlarges in a pop-up. The rows' selection and the
// view's follow each other, and the rows follow the document's hints.
class ObjectBrowserCtrl : public DragDropMultiselectTreeCtrl, public ObjectBrowserCmdHelper
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 20;
    static constexpr int kThumbnailSize = 18;
    static constexpr int kCellPitch = 21;
    static constexpr int kIconSize = 14;
    static constexpr int kPreviewSize = 64;
    static constexpr int kButtonWidth = 15;
    static constexpr UINT kIconStrip = 15366;
    static constexpr UINT kPreviewCaption = 4005;
    static constexpr UINT kPageLabel = 4344;
    static constexpr UINT kDeleteLayersCommand = 34878;
    // The icons of the strip, counted from 1.
    enum Icon : int
    {
        IconVisible = 1,
        IconLocked = 2,
        IconPrintable = 3,
        IconPage = 4,
        IconPageVisible = 5,
        IconCurrent = 6,
    };

    explicit ObjectBrowserCtrl(QWidget* parent = nullptr);
    ~ObjectBrowserCtrl() override;

    void SetView(DornelView* view);
    // False when the document is the one held; otherwise drops every
    // thumbnail and the preview's renderings.
    bool SetDocument(DornelDoc* document);
    void OnDocumentHint(int hint, CObject* object);

    // What the commands of the tab ask.
    int GetLayerCount() const { return m_nLayerCount; }
    DrawObject* GetFocusObject() const { return GetRowObject(GetFocusRow()); }
    static DrawObject* GetRowObject(const QTreeWidgetItem* row);
    QTreeWidgetItem* FindRow(const DrawObject* object) const;
    QTreeWidgetItem* InsertRowIfParentOpen(DrawObject* object, QTreeWidgetItem* after = nullptr);
    void MakeLayerCurrent(Layer* layer);
    void MergeSelectedLayers();
    void ShowNewLayerRow();
    // The objects of the selected rows, in tree order.
    std::vector<DrawObject*> GetSelectedObjects() const;

    // The helper's two operations.
    void GetSelectedLayerInfos(std::vector<LayerInfo*>& infos) override;
    DornelView* GetView() override { return m_pView; }
    DornelDoc* GetDornelDocument() const { return m_pDocument; }

    void Rebuild();
    void RecountLayers();
    bool IsDocumentRow(const QTreeWidgetItem* row) const;
    bool HasThumbnail(const DrawObject* object) const { return m_thumbnails.count(object) != 0; }
    const QImage* GetThumbnail(const DrawObject* object) const;
    // How many thumbnails were rendered since the control was made.
    int GetThumbnailRenderCount() const { return m_nThumbnailRenders; }
    ObjectBrowserPreview* GetPreview() const { return m_pPreview; }
    // The state cell of a layer row (1 visible, 2 printable, 3 locked, 4
    // colour) and the thumbnail square of a row, in viewport pixels.
    QRect GetCellRect(QTreeWidgetItem* row, int cell) const;
    QRect GetThumbnailRect(QTreeWidgetItem* row) const;
    // The process-wide stand-in carried by the document row.
    static DrawObject* GetPlaceholder();

protected:
    bool HasChildren(QTreeWidgetItem* item) override;
    void OnExpanding(QTreeWidgetItem* item, bool expand) override;
    bool OnBeginDrag(QTreeWidgetItem* item, QMimeData& data) override;
    int OnDragOver(QTreeWidgetItem* item, const QMimeData* data) override;
    bool OnDrop(QTreeWidgetItem* item, const QMimeData* data, int effect) override;
    QRect GetLabelRect(QTreeWidgetItem* row) const override;
    bool OnSelChanging(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow, int action) override;
    void OnSelChanged(QTreeWidgetItem* oldRow, QTreeWidgetItem* newRow, int action) override;
    void OnLButtonDown(const QPoint& point, Qt::KeyboardModifiers modifiers) override;
    void OnContextMenu(const QPoint& globalPoint) override;
    void OnRowForgotten(QTreeWidgetItem* row) override;

    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* InsertRow(QTreeWidgetItem* parent, DrawObject* object, const QString& text,
                               QTreeWidgetItem* after);
    QTreeWidgetItem* InsertObjectRow(QTreeWidgetItem* parent, DrawObject* object, QTreeWidgetItem* after);
    void ClearRows();
    void MakeThumbnail(DrawObject* object);
    // The thumbnail drawn again where the world area changed, or whole
    // when the object's box moved.
    void RefreshThumbnail(DrawObject* object, const CRect& changed);
    // A new row for the object under the parent row, after the given row
    // (null: first), taking the old row's children along; the old row
    // goes.
    QTreeWidgetItem* ReplaceRow(QTreeWidgetItem* oldRow, QTreeWidgetItem* parent, QTreeWidgetItem* after);
    void SyncSelectionFromView(Selection* selection);
    void OnGroupMade(Selection* selection);
    void OnGroupBroken(Selection* selection);
    void OnObjectsChanged(Selection* selection);
    // A row for an object without one whose parent row is open, after the
    // row of its nearest earlier sibling that has one. True when made.
    bool InsertRowAtItsPlace(DrawObject* object);
    void SyncLayerRows();
    bool IsMoved(QTreeWidgetItem* row, DrawObject* object) const;
    Spread* CurrentSpread() const;
    QString SpreadLabel(Spread* spread) const;
    void HidePreview();
    void DrawIcon(QPainter& painter, int icon, const QPoint& at) const;
    static QPixmap LoadIconStrip();

    std::map<const DrawObject*, QTreeWidgetItem*> m_rows;
    // A thumbnail with the boxes it was drawn at: the object's box it was
    // fitted to, and where the object showed, in document units.
    struct Thumbnail
    {
        QImage picture;
        CRect fitted;
        CRect shown;
    };
    std::map<const DrawObject*, Thumbnail> m_thumbnails;
    // The objects hint 5 said are about to go: at the next hint 7 a row of
    // one that went is dropped, with its thumbnail.
    std::vector<DrawObject*> m_leaving;
    // Where the objects hint 5 named showed, for each object above them:
    // gone at hint 7, they leave their ancestors' thumbnails to draw again
    // there.
    std::map<DrawObject*, CRect> m_leavingAreas;
    ObjectBrowserPreview* m_pPreview;
    DornelView* m_pView = nullptr;
    DornelDoc* m_pDocument = nullptr;
    ObjectThumbnailRenderer m_renderer;
    QPixmap m_iconStrip;
    int m_nLayerCount = 0;
    int m_nThumbnailRenders = 0;
    bool m_bSyncing = false;
};
