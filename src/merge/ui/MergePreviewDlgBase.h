#pragma once

#include <QStringList>

#include "platform/ui/services/VCResourceDialog.h"

class CADOMappedRecordset;
class CADO_MM_Provider;
class QSizeGrip;
class QTreeWidget;
class QTreeWidgetItem;

// The records of a provider's table in a list with a check box each: an
// unticked record is left out of the merge. A click on a column heading
// sorts by that column; Edit opens the own database editor on the record.
class MergePreviewDlgBase : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_LIST = 25464,
        IDC_SIZE_GRIP = 31053,
    };

    MergePreviewDlgBase(UINT templateId, QWidget* parent);

    // Not owned; set before DoModal.
    void SetProvider(CADO_MM_Provider* provider) { m_pProvider = provider; }
    CADO_MM_Provider* GetProvider() const { return m_pProvider; }
    QTreeWidget* GetList() const { return m_pList; }

    // One row per record of the recordset, ticked unless left out; with
    // rebuildColumns the headings are made again from its columns.
    void FillList(bool rebuildColumns);

    // List column c (c >= 1) is recordset column c - 1: its key flips or
    // becomes the only one; a query the source refuses is told and the
    // filters and keys go.
    void OnHeadingClicked(int column);
    void OnSelectAll();
    void OnSelectNone();
    void OnToggleSelect();
    // The own database editor on the selected row's record (record 0
    // without a selection); the list is read again afterwards.
    void OnEdit();

    // Passed by Edit to the provider.
    virtual int GetEditMode() const { return 0; }

protected:
    BOOL OnInitDialog() override;
    // The size grip keeps to the bottom-right corner.
    void resizeEvent(QResizeEvent* event) override;
    // A double click on a row: Edit.
    virtual void OnRowDoubleClicked() { OnEdit(); }
    CADOMappedRecordset* GetRecordset() const;
    // Drops every filter and key and runs the plain query.
    void ResetQuery();

private:
    void OnItemChanged(QTreeWidgetItem* item, int column);
    void SetAllChecks(int mode);

    CADO_MM_Provider* m_pProvider = nullptr;
    QTreeWidget* m_pList;
    QSizeGrip* m_pGrip;
    bool m_bFilling = false;
};
