#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class QRadioButton;

// Asks before an anchor goes what becomes of the hyperlinks to it: left
// alone, deleted, or turned into links to the anchor's page. The choice
// made is offered again the next time, for the rest of the program's run.
class AnchorRemoveDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20009,
    };
    enum Choice : int
    {
        LeaveLinks = 0,
        DeleteLinks = 1,
        RedirectLinks = 2,
    };

    explicit AnchorRemoveDlg(QWidget* parent = nullptr);

    // After "Yes".
    int GetChoice() const { return m_nChoice; }
    // The choice the next dialog opens with.
    static int GetLastChoice();
    static void SetLastChoice(int choice);

    QRadioButton* GetChoiceButton(int choice) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QRadioButton* m_pLeave;
    QRadioButton* m_pDelete;
    QRadioButton* m_pRedirect;
    int m_nChoice = LeaveLinks;
};
