#pragma once

#include <memory>

#include "platform/ui/services/VCResourceDialog.h"

class FindMatchOptions;
class HTMLEditCtrl;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Replace in the code editor, within the selection the dialog opened on or
// the whole text; only matches inside code sections are replaced.
class CEditReplaceDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20559,
        IDC_EDIT_TEXT = 24825,
        IDC_EDIT_REPLACE_WITH = 24816,
        IDC_EDIT_SCOPE_SELECTION = 24821,
        IDC_EDIT_SCOPE_WHOLE_FILE = 24822,
        IDC_EDIT_SKIP = 24823,
        IDC_EDIT_REPLACE = 24813,
        IDC_EDIT_REPLACE_ALL = 24814,
    };

    // allowSelection: the editor had a selection to search in.
    CEditReplaceDlg(HTMLEditCtrl& editor, bool allowSelection, QWidget* parent = nullptr);
    ~CEditReplaceDlg() override;

    QLineEdit* GetFindEdit() const { return m_pText; }
    QLineEdit* GetReplaceEdit() const { return m_pWith; }
    QCheckBox* GetMatchCase() const;
    QCheckBox* GetWholeWord() const;
    QRadioButton* GetSelectionScope() const { return m_pSelection; }
    QPushButton* GetButton(UINT id) const;

    void OnEditSkip();
    void OnEditReplace();
    void OnEditReplaceAll();

protected:
    BOOL OnInitDialog() override;

private:
    DWORD GetFlags() const;
    void GetScope(int& start, int& end) const;
    // Whether the editor's selection is a match of the text.
    bool IsSelectionMatch() const;
    void NotFound();

    HTMLEditCtrl& m_editor;
    bool m_bAllowSelection;
    int m_nScopeStart = -1;
    int m_nScopeEnd = -1;
    QLineEdit* m_pText = nullptr;
    QLineEdit* m_pWith = nullptr;
    std::unique_ptr<FindMatchOptions> m_pOptions;
    QRadioButton* m_pSelection = nullptr;
    QRadioButton* m_pWholeFile = nullptr;
    QPushButton* m_pSkip = nullptr;
    QPushButton* m_pReplace = nullptr;
    QPushButton* m_pReplaceAll = nullptr;
};
