#include "platform/browser/WebBrowserMaker.h"

#include <unistd.h>

#include <QQuickWidget>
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

void WebBrowserMaker::PrepareHost(QWidget* host)
{
    if (!host || !Installed() || !CanStartEngine())
        return;
    // The kind of widget the browser's view is drawn in, so that the window
    // is made as the browser's arrival would make it again; never shown,
    // it loads nothing and makes no drawing context.
    auto* marker = new QQuickWidget(host);
    marker->setObjectName(QStringLiteral("WebBrowserHostMarker"));
    marker->hide();
}

bool WebBrowserMaker::CanStartEngine()
{
    return ::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
}
