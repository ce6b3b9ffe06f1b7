#pragma once

#include <QTreeWidget>

#include <set>
#include <vector>

#include "app/cmdtargets/ILayersList.h"

class Layer;
class LayersHeaderCtrl;
class Spread;

// The Layers tab's list: a row per layer of the view's current spread, top
// layer first, with the current-layer marker, the master page, four check
// boxes (visible, masters visible, printable, locked), the colour and the
// name; spreads of three or more pages add a sub-row per page under each
// expanded layer. A click on a box is one undoable step; dragging rows
// reorders the layers.
class LayersCtrl : public QTreeWidget, public ILayersList
{
    Q_OBJECT

public:
    // Columns by number; shown in the order 2, 1, 3, 6, 4, 5, 0.
    enum Column : int
    {
        kNameColumn = 0,
        kMasterColumn = 1,
        kMarkerColumn = 2,
        kVisibleColumn = 3,
        kPrintableColumn = 4,
        kLockedColumn = 5,
        kMastersVisibleColumn = 6,
        kColumnCount = 7,
    };
    static constexpr int kCheckWidth = 20;
    static constexpr int kSwatchWidth = 18;
    static constexpr int kMarkerWidth = 12;
    static constexpr UINT kDeleteCommand = 34780;

    explicit LayersCtrl(QWidget* parent = nullptr);
    ~LayersCtrl() override;

    void SetView(DornelView* view);
    void Rebuild();
    // Hints 14, 15 and 58 rebuild the list; 1, 59, 62 and 65 repaint it.
    void OnDocumentUpdate(int hint);

    // The rows as the layer commands see them.
    int GetSelectedLayerCount() override;
    int GetLayerRowCount() override;
    bool HasPageRows() override { return m_nPagesPerSpread > 2; }
    int GetFirstSelectedRow() override;
    int GetFirstSelectedLayerRow() override;
    int FindLayerRow(int row) override;
    LayerInfo* GetRowLayerInfo(int row) override;
    void InsertLayerAtSelection() override;
    void DeleteSelectedLayers() override;
    void MergeSelectedLayers() override;
    void SetMasterPageOfSelection() override;

    // LayerCmdHelper: the selected layers bottom first, and the view.
    void GetSelectedLayerInfos(std::vector<LayerInfo*>& infos) override;
    DornelView* GetView() override { return m_pView; }

    int RowToLayerIndex(int row);
    int LayerIndexToRow(int index);
    Layer* GetLayerAtRow(int row);
    int GetSelectedPageIndex();
    void MakeLayerActive(int row);
    // Moves a layer row to a place among the layer rows, as a drop does:
    // one reorder step unless the order stays as it was.
    void MoveLayerRow(int row, int position);
    // The page chooser for the row's layer and a page of the spread.
    void ChooseMasterPage(int row, int page);
    // What a click in a column of a row does.
    void ClickCell(int row, int column);
    void DoubleClickCell(int row, int column, bool rightHalf);

    int GetPagesPerSpread() const { return m_nPagesPerSpread; }
    LayersHeaderCtrl* GetHeader() const { return m_pHeader; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTreeWidgetItem* MakeLayerRow(LayerInfo* info);
    void FillLayerRow(QTreeWidgetItem* item, LayerInfo* info);
    void InsertPageRows(int layerRow, LayerInfo* info);
    QString MasterName(Spread* master) const;
    Spread* CurrentSpread() const;
    void SizeNameColumn();
    std::vector<int> SelectedLayerRows();

    int m_nPagesPerSpread = -1;
    int m_nMasterWidth = 28;
    int m_nWidestName = -1;
    DornelView* m_pView = nullptr;
    LayersHeaderCtrl* m_pHeader;
    std::vector<LayerInfo*> m_storedOrder;
    // The layers whose page rows are folded away.
    std::set<const LayerInfo*> m_collapsed;
};
