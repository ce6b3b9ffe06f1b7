#pragma once

#include <QString>

// What the program's own hosted pages (navigation-bar previews and the
// type catalogue) may ask of it through "window.external". Pages reach it
// only from the folder their browser allows.
class IHostedPageCalls
{
public:
    virtual ~IHostedPageCalls() = default;
    // The page is photographed: false on its own background, true on black.
    virtual void NavPreviewComplete(bool /*second*/) {}
    // The markup a bar's no-script script writes, then its end or failure.
    virtual void NavNoScriptWrite(const QString& /*text*/) {}
    virtual void NavNoScriptComplete() {}
    virtual void NavNoScriptError() {}
    // The catalogue's "Select" button of the bar at that index.
    virtual void SelectNavBar(int /*index*/) {}
};
