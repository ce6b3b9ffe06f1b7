#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QGroupBox;
class QLabel;
class QPushButton;
class StoryNavigator;
class WebSiteChecker;
class WebSiteError;

// The Fix dialog of one problem: its description, its fixes, the fixes of
// its whole kind, Ignore, Display and Edit. Ends with IDOK when something
// changed.
class WebSiteErrorFixDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20543,
        IDC_DESCRIPTION = 26863,
        IDC_FIX = 24251,
        IDC_SECONDARY_FIX = 24253,
        IDC_IGNORE = 24255,
        IDC_FIX_KIND = 24252,
        IDC_SECONDARY_FIX_KIND = 24254,
        IDC_DISPLAY = 24249,
        IDC_EDIT = 24250,
        IDC_CLOSE = 24452,
        IDS_FIX_ERROR = 6057,
        IDS_PRIMARY_FIX = 6125,
        IDS_APPLY_PRIMARY_FIX_KIND = 6054,
    };
    static constexpr int kPitch = 34;

    // The navigator may be null: Display and Edit then do nothing.
    WebSiteErrorFixDlg(WebSiteError* problem, WebSiteChecker* engine, StoryNavigator* navigator,
                       QWidget* parent = nullptr);

    bool WasIgnored() const { return m_bIgnored; }
    QPushButton* GetButton(UINT id) const;
    // The button's place below the "Fix" button's top, in pitches.
    int GetButtonSlot(UINT id) const;

protected:
    BOOL OnInitDialog() override;

private:
    void LayoutButtons();
    void OnFix(bool secondary);
    void OnIgnore();
    void OnFixKind(bool secondary);
    void OnDisplay();
    void OnEdit();
    void OnClose();

    WebSiteError* m_pProblem;
    WebSiteChecker* m_pEngine;
    StoryNavigator* m_pNavigator;
    bool m_bEdited = false;
    bool m_bIgnored = false;
    QLabel* m_pDescription;
    QWidget* m_pButtonColumn;
};
