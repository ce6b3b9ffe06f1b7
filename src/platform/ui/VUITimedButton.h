#pragma once

#include <QPushButton>

#include <functional>

#include "platform/mfc/Types.h"

// A button that presses itself when its count-down runs out, showing the
// seconds left after its text; the pause flag holds the count. The time
// comes from the message clock, so tests move it on without waiting.
class VUITimedButton : public QPushButton
{
    Q_OBJECT

public:
    VUITimedButton(int seconds, const QString& text, QWidget* parent = nullptr);
    ~VUITimedButton() override;

    // Starts counting down; fire runs once when the time is up.
    void Start(std::function<void()> fire);
    void Stop();
    void SetPause(bool pause) { m_bPaused = pause; }
    bool IsPaused() const { return m_bPaused; }
    bool IsRunning() const { return m_nTimer != 0; }
    int GetSecondsLeft() const { return m_nLeft; }

private:
    void Tick();
    void ShowText();

    int m_nSeconds;
    int m_nLeft;
    QString m_strText;
    bool m_bPaused = false;
    int m_nTimer = 0;
    std::function<void()> m_fire;
};
