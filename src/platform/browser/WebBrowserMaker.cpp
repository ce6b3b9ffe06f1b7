#include "platform/browser/WebBrowserMaker.h"

#include <unistd.h>

#include <QtGlobal>

#include "platform/browser/CWebBrowser.h"

namespace {

WebBrowserMaker::Maker& Installed()
{
    static WebBrowserMaker::Maker maker;
    return maker;
}

} // namespace

void WebBrowserMaker::Install(Maker maker)
{
    Installed() = std::move(maker);
}

const WebBrowserMaker::Maker& WebBrowserMaker::GetInstalled()
{
    return Installed();
}

CWebBrowser* WebBrowserMaker::MakeReal(QWidget* parent)
{
    return new CWebBrowser(parent);
}

CWebBrowser* WebBrowserMaker::Make(QWidget* parent)
{
    if (!Installed() || !CanStartEngine())
        return nullptr;
    return Installed()(parent);
}

bool WebBrowserMaker::CanStartEngine()
{
    return ::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
}
