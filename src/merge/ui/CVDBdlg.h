#pragma once

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

#include "merge/CVDBEdit.h"

class CFocusEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class VUISCFFPreviewWnd;

// "Edit Database": one record of an own database file at a time, up to six
// labelled fields with a scroll bar over the rest, the record navigation,
// find, add, delete and the field list. The file is written on OK; a
// write that fails says so and keeps the dialog open with the edits.
class CVDBdlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20438,
        IDC_FIRST = 24982,
        IDC_PREVIOUS = 26185,
        IDC_NEXT = 25818,
        IDC_LAST = 25349,
        IDC_VIEW_RECORD = 24646,
        IDC_TOTAL = 25837,
        IDC_SCROLL = 26609,
        IDC_PREVIEW = 25197,
        IDC_BROWSE = 25183,
        IDC_FIND = 24977,
        IDC_ADD = 24039,
        IDC_DELETE = 24633,
        IDC_CUSTOMIZE = 24596,
        IDC_LABEL_FIRST = 26201,
        IDC_EDIT_FIRST = 24942,
        IDS_UNABLE_TO_LOAD = 5392,
        IDS_UNABLE_TO_SAVE = 5393,
        IDS_IMPORT_PICTURE = 3417,
        kHelpTopic = 336,
        kRows = 6,
        kMaxText = 4095,
    };

    explicit CVDBdlg(int mode, QWidget* parent = nullptr);
    ~CVDBdlg() override;

    void SetFileName(const CString& path) { m_strFileName = path; }
    void SetInitialRecord(int record) { m_nInitialRecord = record; }

    // Null when the file could not be loaded.
    CVDBEdit* GetDatabase() const { return m_pDatabase.get(); }
    bool IsModified() const { return m_bModified; }
    int GetRowCount() const { return m_nRows; }
    int GetFirstField() const { return m_nFirstField; }
    QLineEdit* GetRowEdit(int row) const;
    QLabel* GetRowLabel(int row) const;
    QScrollBar* GetScrollBar() const { return m_pScroll; }
    CFocusEdit* GetViewRecordEdit() const { return m_pViewRecord; }
    QPushButton* GetButton(UINT id) const;
    VUISCFFPreviewWnd* GetPreview() const { return m_pPreview; }

    void ShowRecord(int index);
    void ShowFields(int first, bool updateScroll, bool readEdits);
    void CommitRecord();
    void OnViewRecordEntered();
    void OnBrowse();
    void OnFind();
    void OnAdd();
    void OnDelete();
    void OnCustomize();
    // The row edit that has the focus (-1 for none), as focus events give it.
    void OnRowFocus(int row, bool gained);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadEdits();
    void UpdateNavigation();
    void UpdatePreview();
    void TakeFields();
    // A message with the error icon.
    static void ShowError(UINT id);

    CString m_strFileName;
    int m_nMode;
    QPushButton* m_pFirst;
    QPushButton* m_pPrevious;
    QPushButton* m_pNext;
    QPushButton* m_pLast;
    CFocusEdit* m_pViewRecord;
    QLabel* m_pTotal;
    QScrollBar* m_pScroll;
    CVDBEdit::Values m_values;
    CVDBEdit::Values m_loaded;
    CVDBEdit::Values m_fieldNames;
    VUISCFFPreviewWnd* m_pPreview;
    QLabel* m_pLabels[kRows];
    QLineEdit* m_pEdits[kRows];
    std::unique_ptr<CVDBEdit> m_pDatabase;
    CString m_strPreviewed;
    int m_nFocusedRow = -1;
    int m_nInitialRecord = 0;
    int m_nFirstField = 0;
    int m_nRows = kRows;
    bool m_bModified = false;
};
