#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"


// "Please Wait": a window beside a long operation that runs on the
// window's thread. The operation sets the progress and text, pumps the
// program's events and idle work between its steps, and tests whether the
// user cancelled. The main window takes no input while it shows.
class WaitDlg
{
public:
    enum : UINT
    {
        IDD = 20536,
        IDC_TEXT = 27301,
        IDC_BAR = 27302,
    };

    // Shown at once; the caption and the text when given.
    WaitDlg(const CString* caption = nullptr, const CString* text = nullptr);
    ~WaitDlg();
    WaitDlg(const WaitDlg&) = delete;
    WaitDlg& operator=(const WaitDlg&) = delete;

    // Ignored once the window is gone.
    void SetText(const CString& text);
    // Clamped to 0..100.
    void SetProgress(int percent);
    // Lets the waiting events through and runs the idle work; false when
    // the program is to quit (the quit then reaches it after the caller
    // returns).
    bool Pump();
    bool IsCancelled() const { return m_bCancelled; }

    // The window while it stands; null after Cancel.
    QDialog* GetWindow() const { return m_pWindow; }
    QProgressBar* GetBar() const { return m_pBar; }
    QLabel* GetText() const { return m_pText; }

private:
    void Cancel();
    void EnableMainWindow(bool enable);

    QPointer<QDialog> m_pWindow;
    QPointer<QLabel> m_pText;
    QPointer<QProgressBar> m_pBar;
    QPointer<QWidget> m_pMainWindow;
    bool m_bCancelled = false;
};
