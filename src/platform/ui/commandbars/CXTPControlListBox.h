#pragma once

#include <QStringList>

#include "platform/ui/commandbars/CXTPControl.h"

class QListWidget;

// A list on a popup bar (the undo and redo history): between a least and
// a most lines shown, a run of entries from the top chosen at once when
// multiple selection is on. Its target hears when the popup opens (to fill
// it), when the pointer moves the selection, and, on a click, the control
// is executed and its popup closes.
class CXTPControlListBox : public CXTPControl
{
public:
    // The notifications to the bar's target.
    static constexpr int kNotifySelChanged = 4099;
    static constexpr int kNotifyPopup = 4100;
    // A click: the target may take the execution itself (handled), else
    // the control is executed as any other.
    static constexpr int kNotifyExecute = 100;

    using CXTPControl::CXTPControl;
    QWidget* CreateWidget(QWidget* parent) override;

    void SetLinesMinMax(int least, int most);
    int GetMinLines() const { return m_nMinLines; }
    int GetMaxLines() const { return m_nMaxLines; }
    void SetMultiplSel(bool multiple) { m_bMultiple = multiple; }
    bool IsMultipleSel() const { return m_bMultiple; }
    void SetWidth(int width) { m_nWidth = width; }
    int GetWidth() const { return m_nWidth; }

    void SetEntries(const QStringList& entries);
    const QStringList& GetEntries() const { return m_entries; }
    // With multiple selection the entries from the top down to the index
    // are chosen (-1: none).
    void SetLastSelected(int index);
    int GetLastSelected() const { return m_nLastSelected; }
    // How many entries are chosen.
    int GetSelCount() const;
    // The pointer chose down to the index: the selection moves and the
    // target hears of it.
    void PointAt(int index);
    void OnPopupShowing() override;
    QListWidget* GetList() const;

private:
    void ShowSelection();

    int m_nMinLines = 1;
    int m_nMaxLines = 1;
    bool m_bMultiple = false;
    int m_nWidth = 0;
    QStringList m_entries;
    int m_nLastSelected = -1;
};
