/*
 * Shows a long task's progress without a modal loop of its own: the task keeps running and calls
 * SetStep, which updates the window and processes pending events. Open comes first, as it is what
 * shows the window. A press on Cancel arrives during that processing and sets a flag, which
 * SetStep returns to the task.
 */
#include "platform/ui/VUIProgressDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

VUIProgressDlg::VUIProgressDlg(const QString& title, int steps, QWidget* parent)
    : QDialog(parent), m_nSteps(std::max(steps, 1)), m_pText(new QLabel(this)), m_pBar(new QProgressBar(this)),
      m_pCancel(nullptr)
{
    setWindowTitle(title);
    // Set before the window is shown, since a change of modality has no effect on a visible one.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_pBar->setRange(0, m_nSteps);
    m_pBar->setValue(0);
    m_pBar->setTextVisible(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_pCancel = buttons->button(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pText);
    layout->addWidget(m_pBar);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

VUIProgressDlg::~VUIProgressDlg() = default;

void VUIProgressDlg::Open()
{
    show();
    raise();
    activateWindow();
    QCoreApplication::processEvents();
}

bool VUIProgressDlg::SetStep(const QString& text, int step)
{
    m_pText->setText(text);
    m_pBar->setValue(std::clamp(step, 0, m_nSteps));
    raise();
    // The task holds the UI thread, so painting and clicks wait for this call; a Cancel handled
    // here already makes the result below false.
    QCoreApplication::processEvents();
    return !m_bCancelled;
}

int VUIProgressDlg::GetStep() const
{
    return m_pBar->value();
}

QString VUIProgressDlg::GetStepText() const
{
    return m_pText->text();
}

// QDialog also brings Escape and the window's close button here, so they cancel the task too.
void VUIProgressDlg::reject()
{
    // The task ends at its next step; the window stays until it does.
    m_bCancelled = true;
    m_pCancel->setEnabled(false);
}
