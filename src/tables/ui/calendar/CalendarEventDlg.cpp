/*
 * Edits one calendar event held in m_event. The caller fills that event before DoModal, since
 * OnInitDialog copies it into the widgets, and takes it back after an IDOK, once OnOK has stored
 * and checked the entries. The date is a plain label or an editable field, as the constructor is
 * told.
 */
#include "tables/ui/calendar/CalendarEventDlg.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"
#include "tables/ui/calendar/CalendarFlyout.h"

namespace {

// Shows a warning by resource id; without an application object it does nothing.
void Tell(UINT id)
{
    if (CWinApp* app = CWinApp::Get())
        app->DoMessageBox(LoadResString(id), MB_OK | MB_ICONWARNING, id);
}

} // namespace

CalendarEventDlg::CalendarEventDlg(bool dateEditable, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_bDateEditable(dateEditable)
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* dateRow = new QHBoxLayout;
    m_pDateText = new QLabel(this);
    m_pDateText->setObjectName(QString::number(IDC_DATE));
    dateRow->addWidget(m_pDateText, 1);
    // The edit is made only in this case, so a null m_pDateEdit later means a fixed date. Label
    // and edit share an object name, but the label is hidden here.
    if (m_bDateEditable) {
        m_pDateText->hide();
        m_pDateEdit = new QDateEdit(this);
        m_pDateEdit->setObjectName(QString::number(IDC_DATE));
        m_pDateEdit->setCalendarPopup(false);
        m_pDateEdit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
        dateRow->addWidget(m_pDateEdit, 1);
    }
    m_pPick = new QPushButton(DialogText(IDC_PICK_DATE), this);
    m_pPick->setObjectName(QString::number(IDC_PICK_DATE));
    m_pPick->setVisible(m_bDateEditable);
    dateRow->addWidget(m_pPick);
    layout->addLayout(dateRow);
    auto* form = new QFormLayout;
    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName(QString::number(IDC_TEXT));
    m_pText->setTabChangesFocus(true);
    form->addRow(DialogText(IDC_TEXT), m_pText);
    layout->addLayout(form);
    m_pYearly = new QCheckBox(DialogText(IDC_YEARLY), this);
    m_pYearly->setObjectName(QString::number(IDC_YEARLY));
    layout->addWidget(m_pYearly);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pPick, &QPushButton::clicked, this, [this] { OnPickDate(); });
}

BOOL CalendarEventDlg::OnInitDialog()
{
    const QDate date = CalendarEvent::ToQDate(m_event.GetDate());
    // An event without a valid date starts at today in the editable form.
    if (m_pDateEdit)
        m_pDateEdit->setDate(date.isValid() ? date : QDate::currentDate());
    else
        m_pDateText->setText(QLocale().toString(date, QLocale::ShortFormat));
    QString text = m_event.GetText().ToQString();
    // The event's text has CR LF line ends, the text box LF; OnOK changes them back.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_pText->setPlainText(text);
    m_pYearly->setChecked(m_event.IsYearly());
    m_pText->setFocus();
    return TRUE;
}

void CalendarEventDlg::OnPickDate()
{
    CalendarFlyout flyout(this);
    // The edit exists here, because the pick button is visible only when the date is editable.
    flyout.SetDate(m_pDateEdit->date());
    const QPoint corner = m_pPick->mapToGlobal(QPoint(0, m_pPick->height()));
    if (flyout.TrackFlyout(corner.x(), corner.y(), this)) {
        m_pDateEdit->setDate(flyout.GetDate());
        m_event.SetDate(CalendarEvent::MakeDate(flyout.GetDate()));
    }
}

void CalendarEventDlg::OnOK()
{
    if (m_pDateEdit) {
        const COleDateTime date = CalendarEvent::MakeDate(m_pDateEdit->date());
        m_event.SetDate(date);
        // Returning before the base OnOK keeps the dialog open for another try.
        if (date.GetStatus() != COleDateTime::valid) {
            Tell(IDS_ENTER_DATE);
            return;
        }
    }
    QString text = m_pText->toPlainText();
    // Two lines "a" and "b" go from three characters to four.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    m_event.SetText(CString(text));
    m_event.SetYearly(m_pYearly->isChecked());
    // Tests the text as the event holds it. By now m_event has the new values even if the entry is
    // refused, so it is no guide to the old event after a cancel.
    if (m_event.GetText().IsEmpty()) {
        Tell(IDS_ENTER_TEXT);
        return;
    }
    VCResourceDialog::OnOK();
}
