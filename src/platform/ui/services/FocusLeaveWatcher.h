#pragma once

#include <functional>

#include <QObject>

// Tells its owner when the watched control loses the focus: a value typed
// into a box is read back as the user leaves it.
class FocusLeaveWatcher : public QObject
{
public:
    FocusLeaveWatcher(QObject* parent, std::function<void()> left);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_left;
};
