#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

// A window that shows the step a long task is on, a bar and Cancel, while
// the task runs on the UI thread. The task tells it each step; SetStep lets
// the window's events through, so Cancel can be pressed, and answers
// whether it was. Other windows take no input while it shows.
class VUIProgressDlg : public QDialog
{
public:
    VUIProgressDlg(const QString& title, int steps, QWidget* parent = nullptr);
    ~VUIProgressDlg() override;

    // Shows the window in front of the others.
    void Open();
    // The step's text and number (clamped to 0..steps); false once
    // cancelled.
    bool SetStep(const QString& text, int step);
    bool IsCancelled() const { return m_bCancelled; }
    int GetStep() const;
    QString GetStepText() const;

protected:
    void reject() override;

private:
    int m_nSteps;
    bool m_bCancelled = false;
    QLabel* m_pText;
    QProgressBar* m_pBar;
    QPushButton* m_pCancel;
};
