#pragma once

// The template authors' switch, off at start: while it is on, published
// pages call the bars' scripts without catching their exceptions, so that
// a script's fault reaches the browser's console whole.
class NavBarExceptionSwitch
{
public:
    static bool IsOn();
    static void Set(bool on);
};
