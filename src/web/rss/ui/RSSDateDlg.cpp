/*
 * Lets the user pick a publication date and time in local time while the value is held in UTC.
 * OnInitDialog converts the value with ToLocal to fill the two fields, and OnOK converts them back
 * with FromLocal before closing. Cancelling leaves the value unchanged.
 */
#include "web/rss/ui/RSSDateDlg.h"

#include <QDateEdit>
#include <QLabel>
#include <QTimeEdit>
#include <QTimeZone>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

RSSDateDlg::RSSDateDlg(const COleDateTime& utc, QWidget* parent) : VCResourceDialog(IDD, parent), m_Value(utc)
{
    setObjectName(QStringLiteral("RSSDateDlg"));
    setWindowTitle(QStringLiteral("RSS Publication Date"));
}

QDateTime RSSDateDlg::ToLocal(const COleDateTime& utc)
{
    QDateTime fields = utc.ToQDateTime();
    if (!fields.isValid())
        return {};
    // The stored fields carry no zone, so they are labelled UTC first; at UTC+2, 12:00 becomes
    // 14:00.
    return QDateTime(fields.date(), fields.time(), QTimeZone::utc()).toLocalTime();
}

COleDateTime RSSDateDlg::FromLocal(const QDate& date, const QTime& time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    // A date and time that make no valid local moment come back marked invalid instead of as some
    // other time.
    if (!local.isValid())
    {
        COleDateTime invalid;
        invalid.SetStatus(COleDateTime::invalid);
        return invalid;
    }
    const QDateTime utc = local.toUTC();
    return COleDateTime::FromFields(utc.date(), utc.time());
}

BOOL RSSDateDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Choose the date and time of publication:"), this));
    QDateTime local = m_Value.GetStatus() == COleDateTime::valid ? ToLocal(m_Value) : QDateTime();
    // A missing or unusable value starts the fields at the present moment.
    if (!local.isValid())
        local = QDateTime::currentDateTime();
    m_pDate = new QDateEdit(local.date(), this);
    m_pDate->setObjectName(QString::number(IDC_DATE));
    m_pDate->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    m_pDate->setCalendarPopup(true);
    layout->addWidget(m_pDate);
    m_pTime = new QTimeEdit(local.time(), this);
    m_pTime->setObjectName(QString::number(IDC_TIME));
    m_pTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    layout->addWidget(m_pTime);
    layout->addWidget(MakeOkCancelButtons(*this));
    return TRUE;
}

void RSSDateDlg::OnOK()
{
    const QDate date = m_pDate->date();
    const QTime time = m_pTime->time();
    if (!date.isValid() || !time.isValid())
        return;
    // Rebuilt from whole seconds, since the starting time may carry milliseconds that the field
    // does not show.
    m_Value = FromLocal(date, QTime(time.hour(), time.minute(), time.second()));
    VCResourceDialog::OnOK();
}
