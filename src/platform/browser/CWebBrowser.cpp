#include "platform/browser/CWebBrowser.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QShortcut>
#include <QShowEvent>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QWebChannel>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <memory>

#include "platform/browser/CWebBrowserPage.h"
#include "platform/browser/LocalFileUrlGuard.h"

namespace
{
const char* const kExternalName = "external";
const char* const kChannelScriptName = "tessary-external";

// Qt's channel client, then the bootstrap that puts the program's object
// where hosted pages look for it.
QString ChannelScript()
{
    QFile client(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!client.open(QIODevice::ReadOnly))
        return {};
    // The channel usually connects after the page's first scripts have run:
    // calls made before then wait in a stand-in and reach the program, in
    // order, once it is there. On a slow page it can connect first, so the
    // ready event waits for the page's own scripts to have listened.
    // Methods the object lists in "resultOnlyMethods" act only for a call
    // that asks for their result, which on the channel means passing the
    // callback that takes it; other calls do nothing.
    return QString::fromUtf8(client.readAll()) + QStringLiteral(
        "\n(function () {\n"
        "  if (typeof qt === 'undefined' || !qt.webChannelTransport) return;\n"
        "  var waiting = [];\n"
        "  window.external = new Proxy({}, { get: function (target, name) {\n"
        "    if (typeof name !== 'string' || name === 'then') return undefined;\n"
        "    return function () { waiting.push([name, Array.prototype.slice.call(arguments)]); };\n"
        "  } });\n"
        "  new QWebChannel(qt.webChannelTransport, function (channel) {\n"
        "    var external = channel.objects.external;\n"
        "    (external.resultOnlyMethods || []).forEach(function (name) {\n"
        "      var call = external[name];\n"
        "      if (typeof call !== 'function') return;\n"
        "      external[name] = function () {\n"
        "        var last = arguments[arguments.length - 1];\n"
        "        if (typeof last !== 'function') return undefined;\n"
        "        return call.apply(external, arguments);\n"
        "      };\n"
        "    });\n"
        "    window.external = external;\n"
        "    waiting.forEach(function (call) {\n"
        "      if (typeof external[call[0]] === 'function') external[call[0]].apply(external, call[1]);\n"
        "    });\n"
        "    waiting = [];\n"
        "    var ready = function () { window.dispatchEvent(new Event('externalready')); };\n"
        "    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', ready);\n"
        "    else ready();\n"
        "  });\n"
        "})();\n");
}
}

CWebBrowser::CWebBrowser(QWidget* parent)
    : QWebEngineView(parent), m_pGuard(new LocalFileUrlGuard(this)), m_pPage(new CWebBrowserPage(m_pGuard, this))
{
    setPage(m_pPage);
    setAcceptDrops(false);
    // The engine keeps Escape to itself: in a dialog (or a sheet) it still
    // cancels, as from the dialog's other controls.
    m_pEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pEscape->setContext(Qt::WidgetWithChildrenShortcut);
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, [this] {
        if (auto* dialog = qobject_cast<QDialog*>(window()))
            dialog->reject();
    });
    // The browser's own menu never shows; the owner hears of the request.
    setContextMenuPolicy(Qt::DefaultContextMenu);

    QWebEngineSettings* settings = m_pPage->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);

    // Pages the program writes attach their load handlers the old way
    // (window.attachEvent), which Chromium's engine lacks: every page gets
    // a small stand-in before its own scripts run.
    QWebEngineScript attachEvent;
    attachEvent.setName(QStringLiteral("tessary-attach-event"));
    attachEvent.setSourceCode(QStringLiteral(
        "if (typeof window.attachEvent !== 'function') {"
        " window.attachEvent = function (name, handler) {"
        "  window.addEventListener(String(name).replace(/^on/, ''), handler, false); return true; }; }"));
    attachEvent.setInjectionPoint(QWebEngineScript::DocumentCreation);
    attachEvent.setWorldId(QWebEngineScript::MainWorld);
    attachEvent.setRunsOnSubFrames(true);
    m_pPage->scripts().insert(attachEvent);

    m_pPage->SetNavigateFilter([this](const QUrl& url, bool inFrame) {
        if (m_filter && !m_filter(url, inFrame))
            return false;
        if (!inFrame)
            UpdateChannel(url);
        return true;
    });
    connect(m_pPage, &CWebBrowserPage::NewWindowRefused, this, &CWebBrowser::NewWindowRefused);
    connect(m_pGuard, &LocalFileUrlGuard::Refused, this, &CWebBrowser::FileUrlRefused);
    connect(m_pPage, &QWebEnginePage::linkHovered, this, &CWebBrowser::StatusTextChanged);
    connect(m_pPage, &QWebEnginePage::urlChanged, this, [this] { UpdateCommandState(); });
    connect(m_pPage, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        UpdateCommandState();
        emit Loaded(ok);
    });
}

CWebBrowser::~CWebBrowser()
{
    // The page goes before the guard and the channel it uses.
    setPage(nullptr);
    delete m_pPage;
}

void CWebBrowser::Navigate(const QString& address)
{
    const QUrl url = QFileInfo(address).isAbsolute() ? QUrl::fromLocalFile(address) : QUrl(address);
    Navigate(url);
}

void CWebBrowser::Navigate(const QUrl& url)
{
    // A load the program asks for is filtered like a link the user follows.
    m_pPage->load(url);
}

void CWebBrowser::NavigatePost(const QUrl& url, const QByteArray& body, const QByteArray& contentType)
{
    QWebEngineHttpRequest request(url, QWebEngineHttpRequest::Post);
    request.setHeader(QByteArrayLiteral("Content-Type"), contentType);
    request.setPostData(body);
    m_pPage->load(request);
}

void CWebBrowser::GoBack()
{
    m_pPage->triggerAction(QWebEnginePage::Back);
}

void CWebBrowser::GoForward()
{
    m_pPage->triggerAction(QWebEnginePage::Forward);
}

void CWebBrowser::Refresh()
{
    m_pPage->triggerAction(QWebEnginePage::Reload);
}

void CWebBrowser::Stop()
{
    m_pPage->triggerAction(QWebEnginePage::Stop);
}

QUrl CWebBrowser::GetLocationURL() const
{
    return m_pPage->url();
}

void CWebBrowser::SetAllowedFolder(const QString& folder)
{
    m_pGuard->SetFolder(folder);
}

QString CWebBrowser::GetAllowedFolder() const
{
    return m_pGuard->GetFolder();
}

bool CWebBrowser::IsAllowedUrl(const QUrl& url) const
{
    return m_pGuard->Allows(url);
}

bool CWebBrowser::IsInAllowedFolder(const QUrl& url) const
{
    return m_pGuard->IsInsideFolder(url);
}

void CWebBrowser::SetLocalOnly(bool on)
{
    m_pGuard->SetLocalOnly(on);
}

void CWebBrowser::SetNavigateFilter(NavigateFilter filter)
{
    m_filter = std::move(filter);
}

void CWebBrowser::RunScript(const QString& script, std::function<void(const QVariant&)> done)
{
    if (done)
        m_pPage->runJavaScript(script, [done = std::move(done)](const QVariant& result) { done(result); });
    else
        m_pPage->runJavaScript(script);
}

bool CWebBrowser::RunScriptAndWait(const QString& script, QVariant& result, int milliseconds)
{
    QEventLoop loop;
    bool answered = false;
    // The page may answer after this call gave up: the answer then finds
    // the flag gone and is dropped.
    auto alive = std::make_shared<bool>(true);
    m_pPage->runJavaScript(script, [&, alive](const QVariant& value) {
        if (!*alive)
            return;
        result = value;
        answered = true;
        loop.quit();
    });
    if (!answered) {
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
    *alive = false;
    return answered;
}

namespace
{
// Waits for the browser's next Loaded after start has run.
bool WaitForLoaded(CWebBrowser* browser, const std::function<void()>& start, int milliseconds)
{
    QEventLoop loop;
    bool finished = false;
    bool succeeded = false;
    const QMetaObject::Connection connection =
        QObject::connect(browser, &CWebBrowser::Loaded, &loop, [&](bool ok) {
            finished = true;
            succeeded = ok;
            loop.quit();
        });
    start();
    if (!finished) {
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QObject::disconnect(connection);
    return finished && succeeded;
}
}

bool CWebBrowser::NavigateAndWait(const QUrl& url, int milliseconds)
{
    return WaitForLoaded(this, [&] { Navigate(url); }, milliseconds);
}

bool CWebBrowser::SetHtmlAndWait(const QString& html, const QUrl& baseUrl, int milliseconds)
{
    return WaitForLoaded(this, [&] { m_pPage->setHtml(html, baseUrl); }, milliseconds);
}

void CWebBrowser::SetExternalObject(QObject* object)
{
    QWebEngineScriptCollection& scripts = m_pPage->scripts();
    for (const QWebEngineScript& script : scripts.find(QString::fromLatin1(kChannelScriptName)))
        scripts.remove(script);
    if (m_pChannel)
    {
        m_pPage->setWebChannel(nullptr);
        delete m_pChannel;
        m_pChannel = nullptr;
    }
    m_pExternal = object;
    if (!object)
        return;

    m_pChannel = new QWebChannel(this);
    m_pChannel->registerObject(QString::fromLatin1(kExternalName), object);
    QWebEngineScript script;
    script.setName(QString::fromLatin1(kChannelScriptName));
    script.setSourceCode(ChannelScript());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    scripts.insert(script);
    UpdateChannel(m_pPage->url());
}

void CWebBrowser::SetHostedOrigin(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    m_hostedOrigin = web && !address.host().isEmpty() ? address.adjusted(QUrl::RemovePath | QUrl::RemoveQuery |
                                                                         QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                                                       : QUrl();
    UpdateChannel(m_pPage->url());
}

bool CWebBrowser::IsHostedUrl(const QUrl& url) const
{
    const QString scheme = url.scheme().toLower();
    if (!m_hostedOrigin.isEmpty() && scheme == m_hostedOrigin.scheme().toLower() &&
        url.host().compare(m_hostedOrigin.host(), Qt::CaseInsensitive) == 0 &&
        url.port(-1) == m_hostedOrigin.port(-1))
        return true;
    if (scheme == QLatin1String("qrc") || scheme == QLatin1String("data") || scheme == QLatin1String("about")
        || scheme.isEmpty())
        return true;
    return m_pGuard->IsInsideFolder(url);
}

void CWebBrowser::UpdateChannel(const QUrl& url)
{
    // A page from elsewhere (the web) never reaches the program's object.
    if (!m_pChannel)
        return;
    QWebChannel* wanted = IsHostedUrl(url) ? m_pChannel : nullptr;
    if (m_pPage->webChannel() != wanted)
        m_pPage->setWebChannel(wanted);
}

void CWebBrowser::UpdateCommandState()
{
    const bool back = m_pPage->history()->canGoBack();
    const bool forward = m_pPage->history()->canGoForward();
    if (back == m_bCanGoBack && forward == m_bCanGoForward)
        return;
    m_bCanGoBack = back;
    m_bCanGoForward = forward;
    emit CommandStateChanged(back, forward);
}

void CWebBrowser::showEvent(QShowEvent* event)
{
    QWebEngineView::showEvent(event);
    m_pEscape->setEnabled(qobject_cast<QDialog*>(window()) != nullptr);
}

void CWebBrowser::contextMenuEvent(QContextMenuEvent* event)
{
    ContextMenuInfo info;
    info.position = event->pos();
    info.globalPosition = event->globalPos();
    if (QWebEngineContextMenuRequest* request = lastContextMenuRequest())
    {
        info.position = request->position();
        info.onImage = request->mediaType() == QWebEngineContextMenuRequest::MediaTypeImage;
        info.imageUrl = request->mediaUrl();
    }
    event->accept();
    emit ContextMenuRequested(info);
}
