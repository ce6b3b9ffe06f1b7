#pragma once

#include "platform/ui/services/VCResourceDialog.h"
#include "tables/CalendarEvent.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Calendar Event": the text of one event, whether it recurs each year and,
// when the date is editable, its date (typed or picked from a month grid).
class CalendarEventDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20023,
        IDC_DATE = 24602,
        IDC_PICK_DATE = 24603,
        IDC_TEXT = 24884,
        IDC_YEARLY = 26298,
        IDS_ENTER_DATE = 2323,
        IDS_ENTER_TEXT = 2324,
    };

    CalendarEventDlg(bool dateEditable, QWidget* parent = nullptr);

    // The event edited: the caller copies into it before and out after.
    CalendarEvent& GetEvent() { return m_event; }

    QDateEdit* GetDateEdit() const { return m_pDateEdit; }
    QPlainTextEdit* GetTextEdit() const { return m_pText; }
    QCheckBox* GetYearlyBox() const { return m_pYearly; }
    QPushButton* GetPickButton() const { return m_pPick; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnPickDate();

    bool m_bDateEditable;
    CalendarEvent m_event;
    QLabel* m_pDateText;
    QDateEdit* m_pDateEdit = nullptr;
    QPushButton* m_pPick;
    QPlainTextEdit* m_pText;
    QCheckBox* m_pYearly;
};
