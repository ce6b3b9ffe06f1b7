#pragma once

#include <QByteArray>

// The hosting service's answer to an account's status query: the account
// is ready when the text holds the service's success element; any other
// text, cut short or empty, means not ready.
class HostingStatusAnswer
{
public:
    static bool IsReady(const QByteArray& answer);
    static const QByteArray& ReadyElement();
};
