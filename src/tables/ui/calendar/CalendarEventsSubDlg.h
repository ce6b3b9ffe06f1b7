#pragma once

#include <QWidget>

#include "platform/mfc/Types.h"

class CalendarEventsDlg;
class QToolButton;

// A page of the event manager: events by date, or a list.
class CalendarEventsSubDlg : public QWidget
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_EDIT = 24788,
        IDC_NEW = 25801,
        IDC_DELETE = 24631,
    };

    explicit CalendarEventsSubDlg(CalendarEventsDlg* dialog);

    virtual void OnRegionChanged() {}
    virtual bool UsesRegion() const { return true; }

    QToolButton* GetEditButton() const { return m_pEdit; }
    QToolButton* GetNewButton() const { return m_pNew; }
    QToolButton* GetDeleteButton() const { return m_pDelete; }

protected:
    CalendarEventsDlg* GetDialog() const { return m_pDialog; }
    // The edit, new and delete buttons with their pictures and tips, in a row.
    QWidget* MakeButtons();

private:
    CalendarEventsDlg* m_pDialog;
    QToolButton* m_pEdit = nullptr;
    QToolButton* m_pNew = nullptr;
    QToolButton* m_pDelete = nullptr;
};
