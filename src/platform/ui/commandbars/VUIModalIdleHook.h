#pragma once

#include <QObject>

#include <functional>

// The idle pass of a modal loop: while the hook lives, the handler runs
// whenever the event loop has nothing left to do and is about to wait.
class VUIModalIdleHook : public QObject
{
public:
    explicit VUIModalIdleHook(std::function<void()> onIdle, QObject* parent = nullptr);
    ~VUIModalIdleHook() override;

private:
    std::function<void()> m_OnIdle;
    bool m_bRunning = false;
};
