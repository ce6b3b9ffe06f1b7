#pragma once

class CWebBrowser;

// Stops content from being dragged out of a loaded page: the page body's
// drag start is answered false. Set again after every load.
class OnDragDispatch
{
public:
    static const char* Script();
    void Install(CWebBrowser& browser) const;
};
