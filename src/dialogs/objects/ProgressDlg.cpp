/*
 * Runs long work as a chain of timer steps, so the window can paint and take clicks between them.
 * OnInitDialog sets up the bar and starts the timer; each of its events runs the derived DoStep
 * and starts the timer again if there is more to do. The step reports back through the public
 * setters, which write to the labels, the bar and the message list. When DoStep returns false the
 * dialog stays open without a timer, and it is up to the derived class to show Close or end it.
 */
#include "dialogs/objects/ProgressDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimerEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/common/ResourceStrings.h"

// The title and the range are just kept here; OnInitDialog applies them, so a range given to
// SetRange before then is used as well.
ProgressDlg::ProgressDlg(const CString& title, int rangeLow, int rangeHigh, int stepSize, int timerInterval,
                         QWidget* parent)
    : VCResourceDialog(IDD, parent), m_strTitle(title), m_nRangeLow(rangeLow), m_nRangeHigh(rangeHigh),
      m_nStepSize(stepSize), m_nTimerInterval(timerInterval)
{
    setWindowTitle(QStringLiteral("Progress..."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, 11, 11, kBottomGap);
    m_pAction = new QLabel(QStringLiteral("Action"), this);
    m_pAction->setObjectName(QString::number(IDC_ACTION));
    m_pStatus = new QLabel(QStringLiteral("Status"), this);
    m_pStatus->setObjectName(QString::number(IDC_STATUS));
    m_pBar = new QProgressBar(this);
    m_pBar->setObjectName(QString::number(IDC_BAR));
    layout->addWidget(m_pAction);
    layout->addWidget(m_pStatus);
    layout->addWidget(m_pBar);

    // Cancel and Close stand in the same place: one shows at a time.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_pIgnore = new QPushButton(QStringLiteral("Ignore"), this);
    m_pIgnore->setObjectName(QString::number(IDC_IGNORE));
    // Expand is what brings the button back, so EnableIgnore has to be called before OnInitDialog
    // runs it, or wait for a later Expand.
    m_pIgnore->hide();
    m_pCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_pCancel->setObjectName(QString::number(IDCANCEL));
    m_pClose = new QPushButton(QStringLiteral("Close"), this);
    m_pClose->setObjectName(QString::number(IDOK));
    buttons->addWidget(m_pIgnore);
    buttons->addWidget(m_pCancel);
    buttons->addWidget(m_pClose);
    layout->addLayout(buttons);
    connect(m_pCancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_pClose, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_pIgnore, &QPushButton::clicked, this, [this] {
        // Set before OnOK, since that may end the dialog and the opener reads the flag afterwards.
        // Ignore otherwise ends the dialog just as Close does.
        m_bIgnored = true;
        OnOK();
    });

    m_pMessages = new QTreeWidget(this);
    m_pMessages->setObjectName(QString::number(IDC_MESSAGES));
    m_pMessages->setRootIsDecorated(false);
    m_pMessages->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pMessages->setColumnCount(2);
    layout->addWidget(m_pMessages, 1);
}

ProgressDlg::~ProgressDlg() = default;

BOOL ProgressDlg::OnInitDialog()
{
    setWindowTitle(m_strTitle.ToQString());
    // The bar takes the whole integer range: a count past 65,535 steps
    // fills once instead of wrapping.
    m_pBar->setRange(m_nRangeLow, m_nRangeHigh);
    m_pBar->setValue(m_nRangeLow);
    ShowClose(false);
    Expand(false);
    m_pMessages->setHeaderLabels({LoadResString(IDS_TYPE).ToQString(), LoadResString(IDS_DESCRIPTION).ToQString()});
    m_pMessages->header()->resizeSection(0, 75);
    m_pMessages->header()->resizeSection(1, 150);
    StartTimer();
    return TRUE;
}

// Without refresh the label keeps its old text, and only the member takes the new one.
void ProgressDlg::SetAction(const CString& text, bool refresh)
{
    m_strAction = text;
    if (refresh)
        m_pAction->setText(text.ToQString());
}

void ProgressDlg::SetStatus(const CString& text, bool refresh)
{
    m_strStatus = text;
    if (refresh)
        m_pStatus->setText(text.ToQString());
}

// Rows are added even while the list is hidden; Expand(true) shows what has gathered.
void ProgressDlg::AddMessage(const CString& type, const CString& description)
{
    m_pMessages->addTopLevelItem(new QTreeWidgetItem({type.ToQString(), description.ToQString()}));
    m_bHasMessages = true;
}

void ProgressDlg::ShowClose(bool close)
{
    m_pClose->setVisible(close);
    m_pCancel->setVisible(!close);
    (close ? m_pClose : m_pCancel)->setDefault(true);
}

void ProgressDlg::Expand(bool showList)
{
    m_pMessages->setVisible(showList);
    if (m_bIgnoreEnabled)
        m_pIgnore->show();
    // The layout's bottom margin keeps the gap below the last control.
    layout()->activate();
    // Hidden widgets take no room in a layout, so once it has been activated its height fits the
    // controls now shown. The width stays as it is.
    resize(width(), layout()->totalSizeHint().height());
}

void ProgressDlg::SetRange(int low, int high, int position)
{
    m_nRangeLow = low;
    m_nRangeHigh = high;
    // The range goes in before the position, because a QProgressBar ignores a value outside its
    // range. The members are kept in step with the bar since SetPosToMax and GetPercent read them.
    m_pBar->setRange(low, high);
    SetPos(position);
}

void ProgressDlg::SetPos(int position)
{
    m_pBar->setValue(position);
}

void ProgressDlg::Step()
{
    // Without the limit the bar would ignore a last step that goes past the top. With a range of 0
    // to 10 and steps of 4 it goes 4, 8, 10.
    SetPos(std::min(m_pBar->value() + m_nStepSize, m_pBar->maximum()));
}

void ProgressDlg::SetPosToMax()
{
    SetPos(m_nRangeHigh);
}

int ProgressDlg::GetPos() const
{
    return m_pBar->value();
}

void ProgressDlg::ResetPos()
{
    SetPos(0);
}

int ProgressDlg::GetPercent() const
{
    // An empty range has no share to give.
    if (m_nRangeHigh <= m_nRangeLow || m_nRangeHigh == 0)
        return 0;
    // The product is taken in 64 bits: a position of 30,000,000 times 100 would not fit an int.
    // The low end is not subtracted, so 100 in a range of 50 to 200 gives 50.
    return int(qint64(GetPos()) * 100 / m_nRangeHigh);
}

void ProgressDlg::StartTimer()
{
    m_nTimer = startTimer(m_nTimerInterval);
}

void ProgressDlg::StopTimer()
{
    if (m_nTimer)
        killTimer(m_nTimer);
    // Zero stands for no running timer; IsStepping and the test above rely on it.
    m_nTimer = 0;
}

void ProgressDlg::timerEvent(QTimerEvent* event)
{
    // Other timers of the window belong to the base class.
    if (event->timerId() != m_nTimer) {
        VCResourceDialog::timerEvent(event);
        return;
    }
    // Stopped while the step runs, so a step never runs inside itself.
    StopTimer();
    // The step runs first, and IsEnded is asked afterwards, because the step itself may end the
    // dialog and still return true. The new interval counts from the end of the step, not from its
    // start.
    if (DoStep() && !IsEnded())
        StartTimer();
}
