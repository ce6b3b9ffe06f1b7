#pragma once

#include <functional>

class CWebBrowser;
class QWidget;

// Where every window that shows a browser gets it. The program installs the
// real maker at start; a test program installs the real one only where it
// looks at a browser, so that no browser engine starts elsewhere. Without a
// maker, or where the engine cannot run, no browser is made and the window
// shows an empty area.
class WebBrowserMaker
{
public:
    using Maker = std::function<CWebBrowser*(QWidget* parent)>;

    static void Install(Maker maker);
    static const Maker& GetInstalled();
    // The program's maker: a new browser on the engine.
    static CWebBrowser* MakeReal(QWidget* parent);
    // The installed maker's browser, owned by the parent; null without a
    // maker or where the engine cannot start.
    static CWebBrowser* Make(QWidget* parent);

    // A panel that makes its browser late calls this as it is made, before
    // its window first shows. The browser's view draws through the GPU, and
    // a window that gains such a child once it is on screen is destroyed
    // and made again: it blinks, loses the keyboard and is a new window to
    // the desktop. Given a hidden child of that kind now, where a browser
    // can come, the window is made for it from the start.
    static void PrepareHost(QWidget* host);

    // Chromium cannot sandbox itself for the root user and ends the whole
    // process when its engine starts there, unless the user has turned the
    // sandbox off with QTWEBENGINE_DISABLE_SANDBOX. We never turn it off
    // ourselves; we start no engine instead.
    static bool CanStartEngine();
};
