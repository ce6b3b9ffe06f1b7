#pragma once

#include "merge/ui/MergePreviewDlgBase.h"

class QPushButton;

// The merge list: the records the provider will merge, with buttons to
// tick them all, none or the others, to filter and sort them, and to edit
// an own database. OK needs one record left in.
class MergeImportPreviewDlg : public MergePreviewDlgBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20269,
        IDC_EDIT = 24766,
        IDC_SELECT_ALL = 26620,
        IDC_SELECT_NONE = 26621,
        IDC_TOGGLE = 25288,
        IDC_FILTER = 24969,
        IDS_FILTER = 4778,
        IDS_NO_RECORD = 5413,
        IDS_FILTER_AND_SORT = 2484,
        kMinWidth = 460,
        kMinHeight = 300,
    };

    explicit MergeImportPreviewDlg(QWidget* parent = nullptr);

    QPushButton* GetButton(UINT id) const;

    // The filter and sort sheet over the recordset's filters and keys; on
    // OK with changes they are made anew from its rows and the list read
    // again. A query the source refuses falls back to none.
    void OnFilter();

protected:
    // The same list and buttons under another dialog's template.
    MergeImportPreviewDlg(UINT templateId, QWidget* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Only where Edit is offered.
    void OnRowDoubleClicked() override;
};
