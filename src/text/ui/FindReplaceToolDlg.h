#pragma once

#include <memory>

#include "platform/ui/services/VCResourceDialog.h"
#include "text/find/FindReplaceListener.h"

class FindReplaceTool;
class FindReplaceView;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
class CStyle;
} // namespace Story

// The modeless "Find and Replace" dialog of one view: it collects the Find
// and Replace texts with their formats and options, hands them to the
// program's engine while its view is the active one, and shows what the
// engine reports.
class FindReplaceToolDlg : public VCResourceDialog, public FindReplaceListener
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20093,
        IDC_FIND = 24972,
        IDC_FIND_EXTRA = 24973,
        IDC_FIND_FORMAT = 24974,
        IDC_REPLACE = 26327,
        IDC_REPLACE_EXTRA = 26328,
        IDC_REPLACE_FORMAT = 26329,
        IDC_CURRENT_STORY = 26291,
        IDC_ALL_STORIES = 26290,
        IDC_CURRENT_SELECTION = 26292,
        IDC_WHOLE_WORD = 25557,
        IDC_MATCH_CASE = 25556,
        IDC_REGEXP = 26312,
        IDC_FIND_NEXT = 24975,
        IDC_FIND_PREVIOUS = 24976,
        IDC_SELECT_ALL = 26620,
        IDC_REPLACE_ONE = 26336,
        IDC_REPLACE_ALL = 26334,
        IDC_HELP = 57670,
        kHelpTopic = 319,
        kHistorySize = 20
    };

    FindReplaceToolDlg(FindReplaceView* view, FindReplaceTool* engine, QWidget* parent = nullptr);
    ~FindReplaceToolDlg() override;

    // The user wants the dialog shown (or not).
    void Show(bool show);
    // The view became (or stopped being) the active one.
    void Attach(bool attach);
    // The view is shown or hidden.
    void ShowWithView(bool show);
    bool IsVisibleWanted() const { return m_bVisible; }
    bool IsAttached() const { return m_bAttached; }
    void SetHideOnDestroy(bool hide) { m_bHideOnDestroy = hide; }

    // FindReplaceListener
    CWnd* GetWindow() override { return nullptr; }
    FindReplaceView* GetView() override { return m_pView; }
    void ReportNoMatch(bool foundBefore) override;
    void ReportReplaced(int count) override;
    void ShowMessage(UINT stringId, const CString& text) override;
    void RestoreState(const FindReplaceDialogState& state) override;
    void SaveState(FindReplaceDialogState& state) override;

    // The buttons.
    void OnFindNext();
    void OnFindPrevious();
    void OnReplace();
    void OnReplaceAll();
    void OnSelectAll();
    // A document change (hints 0, 3, 16) may change what can be searched.
    void OnDocumentChanged();
    void UpdateButtons();
    // The extra menu of the Find box (true) or of the Replace box, built
    // afresh; its commands are the menu's ids.
    QMenu* BuildExtraMenu(bool findBox);
    void OnExtraCommand(UINT id);
    // Puts a text into the box's history as a search does.
    void AddToHistory(QComboBox& box, const CString& text);

    QComboBox* GetFindBox() const { return m_pFind; }
    QComboBox* GetReplaceBox() const { return m_pReplace; }
    QPushButton* GetButton(UINT id) const;
    QCheckBox* GetCheck(UINT id) const;
    QRadioButton* GetRange(UINT id) const;
    QLabel* GetFindFormatLabel() const { return m_pFindFormat; }
    bool IsRestartPending() const { return m_bRestart; }
    int GetSpecialFlags() const { return m_nSpecialFlags; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void OnCancel() override;
    void OnOK() override;
    void showEvent(QShowEvent* event) override;

private:
    void FillFindFromSelection();
    bool ApplyFindSettings();
    bool ApplyReplaceSettings();
    void SetRestart();
    void UpdateDescriptions();
    CString Describe(bool findBox) const;
    void InsertCode(const CString& code);
    void ChooseStyle(const Story::CStyle* style);
    // The text format dialog on the menu's box, opening on the given page.
    void EditFormat(int startPage);
    void ClearFormat();
    CString FindBoxText() const;

    FindReplaceView* m_pView;
    FindReplaceTool* m_pEngine;
    bool m_bRestart = true;
    bool m_bBusy = false;
    bool m_bVisible = false;
    bool m_bAttached = false;
    bool m_bHideOnDestroy = false;
    // Which box the extra menu serves: the Find box (true) or the Replace box.
    bool m_bMenuForFind = true;
    const Story::CStyle* m_pFindStyle = nullptr;
    const Story::CStyle* m_pReplaceStyle = nullptr;
    // The two boxes' glyph and paragraph formats.
    struct Formats;
    std::unique_ptr<Formats> m_pFormats;
    int m_nSpecialFlags = 0;

    QComboBox* m_pFind;
    QComboBox* m_pReplace;
    QLabel* m_pFindFormat;
    QLabel* m_pReplaceFormat;
    QMenu* m_pExtraMenu = nullptr;
};
