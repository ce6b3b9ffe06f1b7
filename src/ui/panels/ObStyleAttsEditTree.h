#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QTreeWidget>

#include <functional>

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleEditTree.h"

class DornelDoc;
class ObStyleAtt;
struct ObStyleValueSwatch;

// The style attribute editor's tree: one check-box row per attribute (and
// component) of the style, grouped. A ticked row means the style defines
// that id; ticking spreads up to the root and down to the rows below,
// clearing climbs while no sibling stays ticked; a disabled attribute
// never stays ticked. Each change rebuilds the style's defined ids.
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
    // The value cell's swatch, framed: a fill over its square, the none
    // squares, an empty square, a line's detail, or pictures in a square
    // each; side is a square's inside the frame.
    static QImage DrawSwatch(const ObStyleValueSwatch& swatch, int side);
    // The value column's background: the window colour blended with the
    // button colour (seven tenths window).
    static QColor ValueBackground(const QPalette& palette);
    // What a value cell stands on: that colour, nothing, or for an effect's
    // own row a gradient from it to the highlight (enabled) or the button
    // face (disabled).
    static QBrush ValueBrush(ObStyleAtt::ValueBackground kind, const QPalette& palette);
    // The colours mixed, firstShare of the first.
    static QColor Blend(const QColor& first, const QColor& second, double firstShare);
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
