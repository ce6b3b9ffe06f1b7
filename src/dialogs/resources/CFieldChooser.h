#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CCheckListBox;
class QLineEdit;
class QPushButton;

// One column as the column chooser edits it; the caller builds the list
// and reads it back.
struct FieldChooserEntry
{
    bool canHide = true;
    bool canMove = true;
    bool canResize = true;
    CString title;
    int type = 0;
    bool shown = true;
    int width = 100;
};

// "Choose Details": orders a list's columns, shows or hides them and sets
// their widths. The entries are edited in place; after Cancel the caller
// drops them.
class CFieldChooser : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20092,
        IDC_LIST = 25426,
        IDC_UP = 25640,
        IDC_DOWN = 25639,
        IDC_SHOW = 26663,
        IDC_HIDE = 25128,
        IDC_WIDTH = 24949,
    };
    static constexpr int kMinWidth = 10;
    static constexpr int kMaxWidth = 500;

    CFieldChooser(std::vector<FieldChooserEntry>& entries, QWidget* parent = nullptr);

    // The first and last row that can move (after each fill).
    int GetFirstMovable() const { return m_nFirst; }
    int GetLastMovable() const { return m_nLast; }

    void OnSelChange();
    void OnCheckChange(int row);
    void OnShow();
    void OnHide();
    void OnMoveUp();
    void OnMoveDown();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void FillList();
    // Reads the width edit; false (after the message) when it is out of range.
    bool ReadControls();
    void WriteControls();
    void UpdateButtons();
    void CommitWidth();
    void Move(int by);
    int Selected() const;

    std::vector<FieldChooserEntry>& m_Entries;
    int m_nWidth = 100;
    int m_nRow = -1;
    int m_nFirst = 1024;
    int m_nLast = 0;
    CCheckListBox* m_pList;
    QPushButton* m_pUp;
    QPushButton* m_pDown;
    QPushButton* m_pShow;
    QPushButton* m_pHide;
    QLineEdit* m_pWidth;
};
