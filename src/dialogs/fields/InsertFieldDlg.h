#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QListWidget;
class QPushButton;

namespace Story {
class CMailMergeProvider;
}

// "Insert Text Field": the fields of a data-merge source, the record
// counters first. Run modally it only gives back the chosen field's name;
// the caller wraps it in the merge-field format.
class InsertFieldDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20283;

    InsertFieldDlg(Story::CMailMergeProvider* source, DornelDoc* document, QWidget* parent = nullptr);

    // The field chosen by Insert; empty before.
    const CString& GetFieldName() const { return m_strFieldName; }

    QListWidget* GetList() const { return m_pList; }
    QPushButton* GetInsertButton() const { return m_pInsert; }

    // Re-reads the source's field names and refills the list when they
    // changed; the first row is selected and Insert enabled with rows.
    void FillList();

protected:
    BOOL OnInitDialog() override;
    // Insert: the selected row's text is the choice; with none selected
    // the dialog is cancelled.
    void OnOK() override;

private:
    Story::CMailMergeProvider* m_pSource;
    DornelDoc* m_pDocument;
    QListWidget* m_pList;
    QPushButton* m_pInsert;
    QStringList m_FieldNames;
    bool m_bFilled = false;
    CString m_strFieldName;
};
