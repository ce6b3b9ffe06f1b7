#pragma once

#include <functional>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DbEditorCtrl;
class EComm_MM_Provider;
class IDornelDoc;
class NameValueList;
class QMenu;
class QPushButton;

// "E-Commerce Merge List": the products of a product database as a table,
// edited in place or a product at a time through the cart's wizard, and
// written back whole on OK. A file that is there but cannot be read is
// reported and never written over.
class ECommDbEditorDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20069,
        IDC_EDIT_ROW = 31061,
        IDC_ADD = 31062,
        IDC_COPY = 31063,
        IDC_DELETE = 31064,
        IDC_FIELDS = 31065,
        IDC_MOVE_UP = 31066,
        IDC_MOVE_DOWN = 31067,
        ID_ADD_AFTER = 34196,
        ID_ADD_BEFORE = 34197,
        ID_DELETE_ROW = 34198,
        ID_EDIT_ROW = 34199,
        ID_INSERT_COPY = 34200,
        IDS_UNABLE_TO_LOAD = 5392,
        IDS_SAVE_FAILED = 5401,
        IDS_CANCEL_CHANGES = 4797,
        kHelpTopic = 336,
        kColumnWidth = 100,
    };

    // Runs the cart's wizard on a record (true after Finish); replaced by
    // tests.
    using WizardRunner = std::function<bool(NameValueList& record, bool isNew)>;

    ECommDbEditorDlg(IDornelDoc* document, EComm_MM_Provider& provider, int providerNumber, QWidget* parent = nullptr);

    DbEditorCtrl* GetTable() const { return m_pTable; }
    QPushButton* GetButton(UINT id) const;
    void SetWizardRunner(WizardRunner runner) { m_runWizard = std::move(runner); }

    void UpdateButtons();
    void OnAdd() { AddRecordAt(-1); }
    // At the row (the end for -1).
    void AddRecordAt(int row);
    void OnCopy();
    void OnEditRow();
    void EditRow(int row);
    void OnDelete();
    void OnMove(int step);
    void OnFields();
    // The row's popup menu: edit, insert a copy, add before or after,
    // delete; null outside the rows.
    QMenu* MakeRowMenu(int row);
    void OnRowCommand(UINT id, int row);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    bool RunWizard(NameValueList& record, bool isNew);
    void SelectRow(int row);
    static int Say(const CString& text, UINT type, UINT id);

    IDornelDoc* m_pDocument;
    EComm_MM_Provider& m_provider;
    int m_nProvider;
    DbEditorCtrl* m_pTable;
    WizardRunner m_runWizard;
};
