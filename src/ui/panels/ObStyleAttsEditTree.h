#pragma once

#include <QTreeWidget>

#include <functional>

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleEditTree.h"

class DornelDoc;
class ObStyleAtt;

// The style attribute editor's tree: one check-box row per attribute (and
// component) of the style, grouped. A ticked row means the style defines
// that id; ticking spreads up to the root and down to the rows below,
// clearing climbs while no sibling stays ticked; a disabled attribute
// never stays ticked. Each change rebuilds the style's defined ids. Rows
// below the top let their attribute draw its value at the row's right.
class ObStyleAttsEditTree : public QTreeWidget, public ObStyleEditTree
{
    Q_OBJECT

public:
    static constexpr int IDC_TREE = 25884;

    explicit ObStyleAttsEditTree(QWidget* parent = nullptr);
    ~ObStyleAttsEditTree() override;

    void SetDocument(DornelDoc* document) { m_pDocument = document; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    // Keeps the style, empties the tree, lets every attribute add its
    // rows, then ticks the ancestors of every ticked row.
    void SetStyle(ObStyle* style);
    ObStyle* GetStyle() const { return m_pStyle.get(); }
    // Shows the attributes' values and states again (after an edit).
    void RefreshValues();

    static ObStyleAtt* AttributeOf(const QTreeWidgetItem* item);
    // Where a row's attribute draws its value: the row's whole rectangle
    // (its value column is the right part of it).
    static CRect ValueCellOf(const QRect& row);
    // The row of the attribute (or component) with the id; null when none.
    QTreeWidgetItem* FindItemById(int id) const;
    // Called after every change of the ticks, and after the style's ids
    // were rebuilt.
    void SetChangedHandler(std::function<void()> handler) { m_onChanged = std::move(handler); }

    // ObStyleEditTree
    Item AddItem(const CString& text, Item parent, bool checked, ObStyleAtt* attribute) override;
    Item GetParentItem(Item item) const override;
    Item FindChild(Item parent, const CString& text) const override;
    bool IsItemChecked(Item item) const override;
    void SetItemChecked(Item item, bool checked) override;
    void ExpandItem(Item item) override;

private:
    void OnItemChanged(QTreeWidgetItem* item, int column);
    void SpreadCheck(QTreeWidgetItem* item, bool checked);
    void SetSubtree(QTreeWidgetItem* item, bool checked);
    void RebuildDefinedIds();
    void ShowValue(QTreeWidgetItem* item);

    DornelDoc* m_pDocument = nullptr;
    ObStylePtr m_pStyle;
    bool m_bUpdating = false;
    std::function<void()> m_onChanged;
};
