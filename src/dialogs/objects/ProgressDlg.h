#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimerEvent;
class QTreeWidget;

// A modal dialog for long work done in timed steps on the window's thread:
// an action line, a status line and a bar, Cancel, an optional Ignore, and
// a list of messages gathered meanwhile that the dialog can grow to show,
// ending with Close. A derived dialog supplies the step.
class ProgressDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20385,
        IDC_ACTION = 24017,
        IDC_STATUS = 26908,
        IDC_BAR = 25242,
        IDC_IGNORE = 25176,
        IDC_MESSAGES = 25430,
        IDS_TYPE = 5914,
        IDS_DESCRIPTION = 2002,
    };
    // The margin kept below the last control shown.
    static constexpr int kBottomGap = 7;

    ProgressDlg(const CString& title, int rangeLow, int rangeHigh, int stepSize, int timerInterval,
                QWidget* parent = nullptr);
    ~ProgressDlg() override;

    // The texts are kept; with refresh they show at once.
    void SetAction(const CString& text, bool refresh);
    void SetStatus(const CString& text, bool refresh);
    void AddMessage(const CString& type, const CString& description);
    // Close in place of Cancel, or the reverse.
    void ShowClose(bool close);
    // The window ends just below the message list, or below the buttons;
    // Ignore shows once it is enabled.
    void Expand(bool showList);
    void SetRange(int low, int high, int position);
    void SetPos(int position);
    void Step();
    void SetPosToMax();
    int GetPos() const;
    void ResetPos();
    // The bar's position as a percentage of the range's top; 0 for an
    // empty range.
    int GetPercent() const;
    // Before the dialog is shown.
    void EnableIgnore() { m_bIgnoreEnabled = true; }

    // Read by the opener after DoModal.
    bool WasIgnored() const { return m_bIgnored; }
    bool HasMessages() const { return m_bHasMessages; }

    QProgressBar* GetBar() const { return m_pBar; }
    QTreeWidget* GetMessageList() const { return m_pMessages; }
    QPushButton* GetIgnoreButton() const { return m_pIgnore; }
    QPushButton* GetCloseButton() const { return m_pClose; }
    QPushButton* GetCancelButton() const { return m_pCancel; }
    bool IsStepping() const { return m_nTimer != 0; }

protected:
    // One step of the work; true to be called again after the interval.
    virtual bool DoStep() = 0;

    BOOL OnInitDialog() override;
    void timerEvent(QTimerEvent* event) override;

private:
    void StartTimer();
    void StopTimer();

    CString m_strTitle;
    int m_nRangeLow;
    int m_nRangeHigh;
    int m_nStepSize;
    int m_nTimerInterval;
    int m_nTimer = 0;
    CString m_strAction;
    CString m_strStatus;
    bool m_bIgnored = false;
    bool m_bHasMessages = false;
    bool m_bIgnoreEnabled = false;

    QLabel* m_pAction;
    QLabel* m_pStatus;
    QProgressBar* m_pBar;
    QPushButton* m_pCancel;
    QPushButton* m_pClose;
    QPushButton* m_pIgnore;
    QTreeWidget* m_pMessages;
};
