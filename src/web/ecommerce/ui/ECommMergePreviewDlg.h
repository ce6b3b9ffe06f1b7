#pragma once

#include <functional>

#include "merge/OdbcRecordEdit.h"
#include "merge/ui/MergeImportPreviewDlg.h"

class IDornelDoc;
class NameValueList;

// "E-Commerce Merge List" for an ODBC source: the merge list, whose
// records are also added, edited and deleted in the source itself, a
// product at a time through the cart's wizard.
class ECommMergePreviewDlg : public MergeImportPreviewDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20071,
        IDC_EDIT_RECORD = 31061,
        IDC_ADD = 31062,
        IDC_DELETE = 31064,
        IDS_SAVE_FAILED = 5401,
        kHelpTopic = 336,
    };

    // Runs the cart's wizard on a record (true after Finish); replaced by
    // tests.
    using WizardRunner = std::function<bool(NameValueList& record, bool isNew)>;

    ECommMergePreviewDlg(IDornelDoc* document, int providerNumber, QWidget* parent = nullptr);
    ~ECommMergePreviewDlg() override;

    void SetWizardRunner(WizardRunner runner) { m_runWizard = std::move(runner); }
    OdbcRecordEdit& GetRecordEdit() { return m_Edit; }

    // A product through the wizard, written with the list's columns (the
    // wizard's other fields are dropped); it becomes the ticked, selected
    // last row.
    void OnAdd();
    // The first selected row's record through the wizard and back.
    void OnEditRecord();
    // The first selected row's record out of the source.
    void OnDelete();
    // Each of the three reports a source that refuses the change (one that
    // reads only, say) and leaves the list as it was.

protected:
    BOOL OnInitDialog() override;
    void OnRowDoubleClicked() override { OnEditRecord(); }
    void done(int result) override;

private:
    bool RunWizard(NameValueList& record, bool isNew);
    void OpenEditor();
    // The source read again after a change.
    void Refresh();
    int SelectedRow() const;
    // The source's row that the list's row shows; -1 for none.
    int EditorRowOf(int listRow);
    QStringList Headers() const;
    void SelectRow(int row);
    void ReportRefusal();

    IDornelDoc* m_pDocument;
    int m_nProvider;
    OdbcRecordEdit m_Edit;
    WizardRunner m_runWizard;
};
