/*
 * Shows print progress in a modeless window while the caller keeps drawing pages. It disables the
 * given window for its own lifetime in place of a modal loop, and Continue pumps events so that
 * the Cancel button can respond.
 */
#include "ui/previews/CPrintingDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

// Shared by all instances and reset by each new dialog, so only one job at a time can rely on it.
bool CPrintingDlg::s_bCancelled = false;

CPrintingDlg::CPrintingDlg(QWidget* blocked) : m_pBlocked(blocked)
{
    s_bCancelled = false;
    setObjectName(QStringLiteral("CPrintingDlg"));
    setWindowTitle(QCoreApplication::applicationName());
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 4; ++i) {
        m_pItems[i] = new QLabel(this);
        // Label i carries the id IDC_DOCUMENT + i, the same offset SetItemText uses to find it.
        m_pItems[i]->setObjectName(QString::number(IDC_DOCUMENT + i));
        layout->addWidget(m_pItems[i]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPrintingDlg::reject);
    layout->addWidget(buttons);
    if (m_pBlocked)
        m_pBlocked->setEnabled(false);
    show();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Shown at once, before the first page is drawn.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

CPrintingDlg::~CPrintingDlg()
{
    if (m_pBlocked)
        m_pBlocked->setEnabled(true);
}

void CPrintingDlg::SetItemText(int item, const CString& text)
{
    if (item >= IDC_DOCUMENT && item <= IDC_PROGRESS)
        m_pItems[item - IDC_DOCUMENT]->setText(text.ToQString());
}

bool CPrintingDlg::Continue()
{
    // After a cancel no more events are pumped and the answer stays false.
    if (!s_bCancelled)
        QCoreApplication::processEvents();
    return !s_bCancelled;
}

void CPrintingDlg::reject()
{
    // Escape and closing the window also arrive here, so they cancel the job too.
    s_bCancelled = true;
    QDialog::reject();
}
