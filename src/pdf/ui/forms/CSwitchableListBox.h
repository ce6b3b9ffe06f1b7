#pragma once

#include <QListWidget>

#include <vector>

#include "platform/mfc/Types.h"

// A list of item texts whose selection mode (one item or several) and
// sorting can change while it shows, keeping its items, the place it is
// scrolled to and, by text, its selection; its selection operations work
// the same in both modes.
class CSwitchableListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit CSwitchableListBox(QWidget* parent = nullptr);
    ~CSwitchableListBox() override;

    bool IsExtendedSel() const;
    bool IsSorted() const;
    void SetExtendedSel(bool on);
    void SetSorted(bool on);

    // The selected item (single mode) or the first selected one; -1 for none.
    int GetFirstSel() const;
    // That item alone selected.
    void SelectOnly(int index);
    int GetSelCount() const;
    // Up to the maximum selected indices, in list order; the count.
    int GetSelItems(int maximum, std::vector<int>& indices) const;
    void SetSel(int index, bool select);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Switches the mode or the sorting with everything kept (by text).
    void Switch(bool extended, bool sorted);
    // Grey behind the items while disabled, as a button's face.
    void UpdateGround();
};
