#pragma once

#include <QStringList>

#include "platform/ui/CXTPControl.h"

class QComboBox;

// A drop-down list on a bar: the rectangle's width is its width, its
// height the dropped list's. Choosing an entry runs its command, which
// reads the choice. Whoever fills it (a tool, a command target) adds the
// entries; they are kept until the list is shown.
class CXTPControlComboBox : public CXTPControl
{
public:
    using CXTPControl::CXTPControl;
    QWidget* CreateWidget(QWidget* parent) override;

    int AddString(const QString& text);
    void ResetContent();
    int GetCount() const { return int(m_entries.size()); }
    QString GetLBText(int index) const;
    // -1: nothing chosen.
    int GetCurSel() const { return m_nSelected; }
    void SetCurSel(int index);
    // The first entry with the text, -1 when none.
    int FindStringExact(const QString& text) const;
    // Entries that may be typed in.
    void SetEditable(bool editable);
    bool IsEditable() const { return m_bEditable; }
    QString GetEditText() const;
    void SetEditText(const QString& text);

    QComboBox* GetComboBox() const;

protected:
    // The user chose an entry (or typed one and pressed Enter): the
    // control is executed.
    virtual void OnChosen() { Execute(); }

private:
    void Fill(QComboBox& box) const;

    QStringList m_entries;
    int m_nSelected = -1;
    bool m_bEditable = false;
    QString m_strEditText;
};
