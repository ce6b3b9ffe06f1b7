#pragma once

class QWidget;

// A window that runs modally: a dialog or a flyout. The dialog service runs
// it either in a real modal loop or, in tests, by a scripted answer.
class IModalWindow
{
public:
    virtual ~IModalWindow() = default;

    virtual QWidget* GetModalWidget() = 0;
    // Prepares the window before it is shown (dialogs: OnInitDialog).
    // False when the window cannot run; the service then returns IDCANCEL.
    virtual bool InitModal() = 0;
    // Runs the real modal loop and answers the window's result.
    virtual int RunModalLoop() = 0;
    // A scripted close: what the user does to close the window with that
    // result (dialogs: IDOK presses OK, IDCANCEL presses Cancel, any other
    // result ends the dialog with it).
    virtual void PressScripted(int result) = 0;
    // Whether the window has ended, and with which result.
    virtual bool IsEnded() const = 0;
    virtual int GetEndResult() const = 0;
};
