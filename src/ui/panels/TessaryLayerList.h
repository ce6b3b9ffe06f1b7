#pragma once

#include <QIcon>
#include <QListWidget>

#include <vector>

#include "platform/mfc/Types.h"

class CmdTransaction;
class DornelDoc;
class Layer;
class Spread;
class TessaryLayerListOwner;

// The stack of one page: an entry for the page's own content and one per
// master page shown above or below it, topmost first, each master with a
// visibility box. Applied, it rebuilds the page's layers to match.
class TessaryLayerList : public QListWidget
{
    Q_OBJECT

public:
    struct Entry
    {
        bool content = false;
        Spread* master = nullptr;
        // The layer the entry was read from; null for an entry added since.
        Layer* layer = nullptr;
        bool visible = true;
    };
    struct ButtonStates
    {
        bool any = false;
        bool canAdd = false;
        bool canRemove = false;
        bool canMoveUp = false;
        bool canMoveDown = false;
    };
    // The list control's number in its panel.
    static constexpr int kControlId = 25434;
    // The context menu's commands.
    static constexpr UINT kLayerVisible = 35491;
    static constexpr UINT kAddLayer = 35490;
    static constexpr UINT kRemoveLayer = 35489;
    static constexpr UINT kMoveUp = 35488;
    static constexpr UINT kMoveDown = 35487;
    // Where a click toggles the visibility box.
    static constexpr int kBoxWidth = 16;

    TessaryLayerList(TessaryLayerListOwner* owner, bool checkBoxes, bool singleMaster, QWidget* parent = nullptr);
    ~TessaryLayerList() override;

    // Reads the stack of the spread's first page from its layers (or, in
    // single-master mode, "Content" and the master of the index).
    void Fill(DornelDoc* document, Spread* spread, int masterIndex);
    // Rebuilds the spread's layers to match the list, inside the caller's
    // transaction.
    void Apply(CmdTransaction& transaction, Spread* spread);

    void AddMaster();
    void RemoveSelected();
    void MoveUp();
    void MoveDown();
    // Flips the visibility of the entry at the position, as a click on its
    // box does; false when the entry has no layer or there are no boxes.
    bool ToggleVisible(int position);

    Layer* GetLayerAt(int index) const;
    ButtonStates GetButtonStates() const;
    bool HasMasterAtBottom() const;
    bool IsApplying() const { return m_bApplying; }
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    // Moves the entry as a drop does: selected there, the owner told.
    void MoveEntry(int from, int to);

    // The context menu of an entry (the caller owns it), its items' states
    // set as the entry allows.
    QMenu* BuildContextMenu(int position);

signals:
    // A command of the context menu, for the window holding the list.
    void CommandChosen(UINT id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QListWidgetItem* MakeItem(const Entry& entry, const QString& text) const;
    void Select(int position);
    void NotifyChanged();
    void NotifyRefresh();

    DornelDoc* m_pDocument = nullptr;
    TessaryLayerListOwner* m_pOwner;
    bool m_bCheckBoxes;
    bool m_bSingleMaster;
    int m_nMasterIndex = -1;
    bool m_bApplying = false;
    std::vector<Entry> m_entries;
    QIcon m_contentIcon;
};
