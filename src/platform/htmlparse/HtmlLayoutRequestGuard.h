#pragma once

#include <QByteArray>
#include <QHash>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>

class IHtmlPageSource;

// Every request of a page being laid out. A picture, style sheet or font
// the source gives is sent on to this program's own scheme, whose handler
// answers with those bytes; anything else is blocked, so the layout fetches
// nothing by itself.
class HtmlLayoutRequestGuard : public QWebEngineUrlRequestInterceptor
{
public:
    void SetSource(IHtmlPageSource* source);
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

    // The scheme the guard's answers come by; registered once, before the
    // engine starts (RegisterScheme).
    static const char* Scheme() { return "tz-import"; }
    static void RegisterScheme();

    // Serves the answers the guard has prepared.
    class Handler : public QWebEngineUrlSchemeHandler
    {
    public:
        explicit Handler(HtmlLayoutRequestGuard* guard) : m_guard(guard) {}
        void requestStarted(QWebEngineUrlRequestJob* job) override;

    private:
        HtmlLayoutRequestGuard* m_guard;
    };

    // Resources answered stay below this size.
    static constexpr qsizetype kMaxResource = 50 * 1024 * 1024;

private:
    struct Answer
    {
        QByteArray bytes;
        QByteArray mimeType;
    };

    IHtmlPageSource* m_source = nullptr;
    QHash<QString, Answer> m_answers;  // by the token in the scheme's address
    int m_next = 0;
};
