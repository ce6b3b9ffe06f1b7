#pragma once

#include <QStringList>

#include <functional>
#include <vector>

#include "platform/ui/commandbars/CXTPControl.h"

class QComboBox;
class CXTPComboBoxWindow;

// A drop-down list on a bar: the rectangle's width is its width, its
// height the dropped list's. Choosing an entry runs its command, which
// reads the choice. Whoever fills it (a tool, a command target) adds the
// entries; they are kept until the list is shown. What the user does with
// the list (CXTPComboBoxWindow's codes) goes to the notify handler.
class CXTPControlComboBox : public CXTPControl
{
public:
    using CXTPControl::CXTPControl;
    QWidget* CreateWidget(QWidget* parent) override;

    int AddString(const QString& text);
    // A section title: shown, never chosen or pointed at.
    int AddHeader(const QString& text);
    // The entry is drawn in that font family.
    void SetItemFamily(int index, const QString& family);
    bool IsHeader(int index) const;
    void InsertString(int index, const QString& text);
    void DeleteString(int index);
    void ResetContent();
    int GetCount() const { return int(m_entries.size()); }
    QString GetLBText(int index) const;
    // -1: nothing chosen.
    int GetCurSel() const { return m_nSelected; }
    // The row its list shows: a choice reaches the list before the control
    // hears of it (GetCurSel without a list).
    int GetShownSel() const;
    void SetCurSel(int index);
    // The first entry with the text, -1 when none.
    int FindStringExact(const QString& text) const;
    // Entries that may be typed in.
    void SetEditable(bool editable);
    bool IsEditable() const { return m_bEditable; }
    QString GetEditText() const;
    void SetEditText(const QString& text);

    // The state of the list while it is shown.
    bool IsDroppedDown() const;
    bool HasFocus() const;
    // The row under the pointer of the open list; -1 for none.
    int GetHotIndex() const;

    using NotifyHandler = std::function<void(CXTPControlComboBox& control, int code)>;
    void SetNotifyHandler(NotifyHandler handler) { m_onNotify = std::move(handler); }

    QComboBox* GetComboBox() const;

protected:
    // The user chose an entry (or typed one and pressed Enter): the
    // control is executed.
    virtual void OnChosen() { Execute(); }
    // The list is about to open: the control may fill it first.
    virtual void OnDropDown() {}
    // The window that shows the list; a control with rows of its own kind
    // makes its own.
    virtual CXTPComboBoxWindow* CreateListWindow(QWidget* parent);

private:
    struct Row
    {
        bool header = false;
        QString family;
    };
    void Fill(QComboBox& box) const;
    void ShowRow(QComboBox& box, int index) const;
    CXTPComboBoxWindow* GetWindow() const;

    QStringList m_entries;
    std::vector<Row> m_rows;
    int m_nSelected = -1;
    bool m_bEditable = false;
    QString m_strEditText;
    NotifyHandler m_onNotify;
};
