/*
 * Edits a time span through a time-of-day field: OnInitDialog fills the field from the span, and
 * OnOK builds a new span from it, so GetValue keeps returning the original until OK is pressed.
 */
#include "web/rss/ui/RSSDurationDlg.h"

#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"

RSSDurationDlg::RSSDurationDlg(const COleDateTimeSpan& span, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_Value(span)
{
    setObjectName(QStringLiteral("RSSDurationDlg"));
    setWindowTitle(QStringLiteral("RSS Podcast duration"));
}

QTime RSSDurationDlg::TimeOfDay(const COleDateTimeSpan& span)
{
    if (span.GetStatus() != COleDateTimeSpan::valid)
        return QTime(0, 0, 0);
    long long seconds = span.GetTotalSecondsRounded();
    if (seconds < 0)
        seconds = 0;
    // Whole days drop out through the modulo: 91800 seconds, 25 hours 30 minutes, give 01:30:00.
    return QTime(int(seconds / 3600 % 24), int(seconds / 60 % 60), int(seconds % 60));
}

BOOL RSSDurationDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter the duration of this episode:"), this));
    m_pTime = new QTimeEdit(TimeOfDay(m_Value), this);
    m_pTime->setObjectName(QString::number(IDC_TIME));
    m_pTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    layout->addWidget(m_pTime);
    layout->addWidget(MakeOkCancelButtons(*this));
    return TRUE;
}

void RSSDurationDlg::OnOK()
{
    const QTime time = m_pTime->time();
    // The value is stored before the base class handles OK, so it is ready for the caller once the
    // dialog has closed.
    m_Value = COleDateTimeSpan(0, time.hour(), time.minute(), time.second());
    m_Value.SetStatus(COleDateTimeSpan::valid);
    VCResourceDialog::OnOK();
}
