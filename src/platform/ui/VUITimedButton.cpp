/*
 * Counts down on a one-second message clock timer whose callback holds this button, so the
 * destructor has to stop it. Stop also restores the plain text.
 */
#include "platform/ui/VUITimedButton.h"

#include "platform/mfc/MessageClock.h"

VUITimedButton::VUITimedButton(int seconds, const QString& text, QWidget* parent)
    : QPushButton(text, parent), m_nSeconds(seconds), m_nLeft(seconds), m_strText(text)
{
}

VUITimedButton::~VUITimedButton()
{
    Stop();
}

void VUITimedButton::Start(std::function<void()> fire)
{
    // Ends a running count first, so that two timers never tick for one button.
    Stop();
    m_fire = std::move(fire);
    m_nLeft = m_nSeconds;
    m_nTimer = MessageClock::Get().StartTimer(1000, [this] { Tick(); });
    ShowText();
}

void VUITimedButton::Stop()
{
    if (m_nTimer)
        MessageClock::Get().KillTimer(m_nTimer);
    m_nTimer = 0;
    setText(m_strText);
}

void VUITimedButton::Tick()
{
    if (m_bPaused)
        return;
    // Starting from 3, the button shows 3, 2 and 1, and the third tick fires.
    if (--m_nLeft > 0) {
        ShowText();
        return;
    }
    Stop();
    // The handler may close the window that holds the button.
    const std::function<void()> fire = std::move(m_fire);
    if (fire)
        fire();
}

void VUITimedButton::ShowText()
{
    setText(QStringLiteral("%1 (%2)").arg(m_strText).arg(m_nLeft));
}
