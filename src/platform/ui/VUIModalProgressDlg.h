#pragma once

#include <QString>

#include "platform/ui/services/VCResourceDialog.h"

class QLabel;
class QProgressBar;

// A small modal window that shows a message and a progress bar while the
// program works; the subclass moves the bar with SetStep and ends the
// dialog when the work is done. It has no buttons.
class VUIModalProgressDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    VUIModalProgressDlg(const QString& title, const QString& message, int steps, QWidget* parent = nullptr);
    ~VUIModalProgressDlg() override;

    // Clamped to 0..steps.
    void SetStep(int step);
    int GetStep() const;
    int GetSteps() const { return m_nSteps; }
    const QString& GetMessage() const { return m_strMessage; }

private:
    QString m_strMessage;
    int m_nSteps;
    QLabel* m_pMessage;
    QProgressBar* m_pBar;
};
