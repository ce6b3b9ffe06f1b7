#pragma once

#include <functional>

class CWebBrowser;
class QWidget;

// Where the panels that show a browser only when they need one get it.
// The program installs the real maker at start; test programs that build
// the main window install one that makes none, so that no browser engine
// starts there. Without a maker, or where the engine cannot run, no
// browser is made and the panel shows an empty area.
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

    // Chromium cannot sandbox itself for the root user and ends the whole
    // process when its engine starts there, unless the user has turned the
    // sandbox off with QTWEBENGINE_DISABLE_SANDBOX. We never turn it off
    // ourselves; we start no engine instead.
    static bool CanStartEngine();
};
