/*
 * Lays out a message above a bar without text; the bar itself holds the current step, which
 * SetStep writes and GetStep reads back.
 */
#include "platform/ui/VUIModalProgressDlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

// At least one step is kept, because a QProgressBar with the range 0 to 0 shows a busy indicator.
VUIModalProgressDlg::VUIModalProgressDlg(const QString& title, const QString& message, int steps, QWidget* parent)
    : VCResourceDialog(0, parent), m_strMessage(message), m_nSteps(std::max(steps, 1)),
      m_pMessage(new QLabel(message, this)), m_pBar(new QProgressBar(this))
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    m_pBar->setRange(0, m_nSteps);
    // Until a value is set, the bar reports -1 as its step.
    m_pBar->setValue(0);
    m_pBar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pMessage);
    layout->addWidget(m_pBar);
    setMinimumWidth(280);
}

VUIModalProgressDlg::~VUIModalProgressDlg() = default;

void VUIModalProgressDlg::SetStep(int step)
{
    m_pBar->setValue(std::clamp(step, 0, m_nSteps));
}

int VUIModalProgressDlg::GetStep() const
{
    return m_pBar->value();
}
