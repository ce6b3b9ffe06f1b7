#pragma once

#include <vector>

#include <QListWidget>

#include "platform/mfc/CString.h"

// A list box whose rows carry check boxes: two states, or three when the
// style says so. Clicking a row's box (or Space on the current row) turns
// it to its next state and tells checkChanged; the program's own changes
// tell nothing. A disabled row keeps its state.
class CCheckListBox : public QListWidget
{
    Q_OBJECT

public:
    enum Style
    {
        TwoState = 0,
        ThreeState = 1,
    };

    explicit CCheckListBox(QWidget* parent = nullptr);

    void SetCheckStyle(Style style) { m_style = style; }
    Style GetCheckStyle() const { return m_style; }
    // Adds a row, unchecked; answers its index.
    int AddString(const CString& text);
    int GetCount() const { return count(); }
    CString GetText(int index) const;
    // 0 unchecked, 1 checked, 2 indeterminate (three-state only).
    void SetCheck(int index, int state);
    int GetCheck(int index) const;
    void Enable(int index, bool enabled = true);
    bool IsEnabled(int index) const;
    // Selects and checks every row.
    void SelectAndCheckAll();
    // The texts of the checked rows in list order, empty ones left out.
    std::vector<CString> GetCheckedTexts() const;

signals:
    void checkChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnItemChanged(QListWidgetItem* item);

    Style m_style = TwoState;
    bool m_bSetting = false;
};
