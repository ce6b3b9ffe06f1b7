#pragma once

#include <QStringList>

#include "platform/ui/services/VCResourceDialog.h"

class QPlainTextEdit;

// The problems a publishing run met, one line each, with a link to a page
// that explains them.
class COutputWindow : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20317,
        IDC_OUTPUT = 25943,
        IDC_TELL_ME_MORE = 27023,
        IDS_CANNOT_LAUNCH_BROWSER = 1437,
    };

    COutputWindow(const QStringList& warnings, QWidget* parent = nullptr);

    QPlainTextEdit* GetOutput() const { return m_pOutput; }
    // Opens the explanation page named by the installation; nothing when it
    // names none.
    void OnTellMeMore();

protected:
    BOOL OnInitDialog() override;

private:
    QPlainTextEdit* m_pOutput = nullptr;
    QStringList m_Warnings;
};
