#include "platform/ui/VUIFlyout.h"

#include <QEventLoop>
#include <QHideEvent>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"

VUIFlyout::VUIFlyout(QWidget* parent) : QWidget(parent, Qt::Popup)
{
}

VUIFlyout::~VUIFlyout() = default;

bool VUIFlyout::TrackFlyout(int x, int y, QWidget* parent)
{
    // The popup belongs to the parent while it is open only: a flyout made
    // on the caller's stack must not become the parent's child to delete.
    QWidget* previous = parentWidget();
    if (parent && parent != previous)
        setParent(parent, Qt::Popup);
    move(x, y);
    m_bEnded = false;
    m_bPicked = false;
    struct Restore
    {
        VUIFlyout* flyout;
        QWidget* previous;
        ~Restore()
        {
            if (flyout->parentWidget() != previous)
                flyout->setParent(previous, Qt::Popup);
        }
    } restore{this, previous};
    return DialogService::RunModal(*this) == IDOK && m_bPicked;
}

void VUIFlyout::EndFlyout(bool picked)
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    m_bPicked = picked;
    OnEndFlyout(picked);
    hide();
    if (m_pLoop)
        m_pLoop->quit();
}

bool VUIFlyout::InitModal()
{
    return OnInitFlyout();
}

int VUIFlyout::RunModalLoop()
{
    if (!m_bEnded) {
        QEventLoop loop;
        m_pLoop = &loop;
        show();
        if (!m_bEnded)
            loop.exec();
        m_pLoop = nullptr;
    }
    return GetEndResult();
}

void VUIFlyout::PressScripted(int result)
{
    EndFlyout(result == IDOK);
}

int VUIFlyout::GetEndResult() const
{
    return m_bPicked ? IDOK : IDCANCEL;
}

void VUIFlyout::hideEvent(QHideEvent* event)
{
    // A popup hides itself when the user clicks outside it: nothing picked.
    QWidget::hideEvent(event);
    if (m_pLoop && !m_bEnded)
        EndFlyout(false);
}
