#pragma once

#include "platform/mfc/CStringArray.h"
#include "platform/ui/services/VCResourceDialog.h"

class QPushButton;
class QTreeWidget;

// "Browser Preview List": edits the browsers offered for previewing, a
// name and a program path each, in the caller's two lists. After OK the
// lists hold the rows in their new order and GetEntryCount says how many
// leading items are valid.
class BrowserPreviewSettingsDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20021,
        IDC_LIST = 25429,
        IDC_AUTO_DETECT = 24118,
        IDC_MOVE_UP = 25640,
        IDC_MOVE_DOWN = 25639,
        IDC_ADD = 24023,
        IDC_REMOVE = 26319,
        IDC_EDIT = 24781,
        IDS_NAME_COLUMN = 25430,
        IDS_PATH_COLUMN = 25431,
        IDS_CLEAR_QUESTION = 25432,
        IDS_ADD_BROWSER = 1364,
        IDS_EDIT_BROWSER = 1365
    };

    BrowserPreviewSettingsDlg(int maxEntries, CStringArray& names, CStringArray& paths, QWidget* parent = nullptr);

    int GetEntryCount() const { return m_nEntryCount; }
    QTreeWidget* GetList() const { return m_pList; }

    // Runs the dialog on the lists; false on Cancel.
    static bool Edit(int maxEntries, CStringArray& names, CStringArray& paths, int& count);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QPushButton* AddButton(UINT id);
    void AddRow(const QString& name, const QString& path);
    int SelectedRow() const;
    void SelectRow(int row);
    void UpdateButtons();
    void OnAdd();
    void OnEdit();
    void OnRemove();
    void OnMove(int step);
    void OnAutoDetect();

    int m_nMaxEntries;
    CStringArray& m_names;
    CStringArray& m_paths;
    int m_nEntryCount = 0;
    QTreeWidget* m_pList;
    QPushButton* m_pUp = nullptr;
    QPushButton* m_pDown = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pRemove = nullptr;
    QPushButton* m_pEdit = nullptr;
};
