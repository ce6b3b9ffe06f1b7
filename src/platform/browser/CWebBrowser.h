#pragma once

#include <functional>

#include <QPoint>
#include <QUrl>
#include <QVariant>
#include <QWebEngineView>

class CWebBrowserPage;
class LocalFileUrlGuard;
class QShortcut;
class QWebChannel;

// The embedded web browser: navigation and its history, scripts run in
// the page, an external object that hosted pages reach as
// "window.external", and file access confined to one folder. It opens no
// window of its own, accepts no dropped files and never shows its own
// context menu: it reports those to its owner.
class CWebBrowser : public QWebEngineView
{
    Q_OBJECT

public:
    // Where the user asked for a context menu, and what was under it.
    struct ContextMenuInfo
    {
        QPoint position;  // in the browser's coordinates
        QPoint globalPosition;
        bool onImage = false;
        QUrl imageUrl;
    };

    using NavigateFilter = std::function<bool(const QUrl& url, bool inFrame)>;

    explicit CWebBrowser(QWidget* parent = nullptr);
    ~CWebBrowser() override;

    // An address, or a local path.
    void Navigate(const QString& address);
    void Navigate(const QUrl& url);
    // Sends the body to the address as a POST with that content type (a
    // form's fields, for instance), exactly its bytes.
    void NavigatePost(const QUrl& url, const QByteArray& body, const QByteArray& contentType);
    void GoBack();
    void GoForward();
    void Refresh();
    void Stop();
    QUrl GetLocationURL() const;
    bool CanGoBack() const { return m_bCanGoBack; }
    bool CanGoForward() const { return m_bCanGoForward; }

    // The folder whose files pages may open and read; file URLs outside it
    // are refused. Without one, no file URL loads.
    void SetAllowedFolder(const QString& folder);
    QString GetAllowedFolder() const;
    bool IsAllowedUrl(const QUrl& url) const;
    // Whether the URL is a file inside the allowed folder.
    bool IsInAllowedFolder(const QUrl& url) const;
    // A web origin (scheme, host and port of the address) whose pages are
    // hosted as the allowed folder's are; an empty address names none.
    void SetHostedOrigin(const QUrl& address);
    // Pages may reach nothing beyond the allowed folder: no network.
    void SetLocalOnly(bool on);

    // Called before each navigation; false cancels it.
    void SetNavigateFilter(NavigateFilter filter);

    // Runs a script in the page; the result reaches done (when given).
    void RunScript(const QString& script, std::function<void(const QVariant&)> done = {});
    // Runs the script and waits for its result, handling the program's
    // events meanwhile; false when no result came within the time.
    bool RunScriptAndWait(const QString& script, QVariant& result, int milliseconds);
    // Loads the address (or the page text with its base address) and waits
    // until the page has finished loading; false when it failed or the
    // time ran out.
    bool NavigateAndWait(const QUrl& url, int milliseconds);
    bool SetHtmlAndWait(const QString& html, const QUrl& baseUrl, int milliseconds);

    // The object hosted pages call as "window.external" (its slots and
    // invokable methods), offered only to the top frame's page when it is
    // from the allowed folder, the hosted origin, the program's resources
    // or given text; null offers none.
    void SetExternalObject(QObject* object);
    QObject* GetExternalObject() const { return m_pExternal; }

signals:
    // The page, or the frame set, has finished loading.
    void Loaded(bool ok);
    void CommandStateChanged(bool canGoBack, bool canGoForward);
    void StatusTextChanged(const QString& text);
    void NewWindowRefused();
    void FileUrlRefused(const QUrl& url);
    void ContextMenuRequested(const CWebBrowser::ContextMenuInfo& info);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Escape in the page cancels only where the browser stands in a dialog;
    // elsewhere the page has the key.
    void showEvent(QShowEvent* event) override;

private:
    void UpdateCommandState();
    void UpdateChannel(const QUrl& url);
    bool IsHostedUrl(const QUrl& url) const;

    LocalFileUrlGuard* m_pGuard;
    CWebBrowserPage* m_pPage;
    QWebChannel* m_pChannel = nullptr;
    QObject* m_pExternal = nullptr;
    QUrl m_hostedOrigin;
    QShortcut* m_pEscape = nullptr;
    NavigateFilter m_filter;
    bool m_bCanGoBack = false;
    bool m_bCanGoForward = false;
};
