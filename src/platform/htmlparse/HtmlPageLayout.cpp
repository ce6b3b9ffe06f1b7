/*
 * Lays a numbered page out in an engine page without a view and returns the boxes and styles of
 * its elements. Layout starts the engine on first use, lends the caller's source to the request
 * guard, loads the HTML and runs a measuring script whose text answer becomes the table. Both
 * waits run a local event loop, so the call blocks its caller for up to two timeouts. A failed or
 * late step gives an empty table, and the guard loses the source before Layout returns.
 */
#include "platform/htmlparse/HtmlPageLayout.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QtWebEngineCoreVersion>

#include "platform/htmlparse/HtmlLayoutRequestGuard.h"

namespace
{
// A page that has not loaded by then is taken without a layout.
constexpr int kLoadTimeoutMs = 30000;

// Reads every numbered element's box and computed style, and the box of
// each of its text children, as the lines HtmlBoxTable::FromText reads.
const char* const kMeasureScript = R"JS((function () {
  function hex(c) {
    var m = /rgba?\(\s*(\d+)[,\s]+(\d+)[,\s]+(\d+)(?:[,\s\/]+([\d.]+))?/.exec(c);
    if (!m || (m[4] !== undefined && parseFloat(m[4]) === 0)) return '';
    return '#' + [m[1], m[2], m[3]].map(function (v) {
      var s = Math.min(255, parseInt(v, 10)).toString(16); return s.length < 2 ? '0' + s : s; }).join('');
  }
  function clean(s) { return String(s).replace(/[\t\n\r]/g, ' '); }
  var sx = window.scrollX, sy = window.scrollY, out = [];
  var root = document.documentElement;
  out.push('page\t' + root.scrollWidth + '\t' + root.scrollHeight);
  var all = document.querySelectorAll('[data-tz-i]');
  for (var i = 0; i < all.length; ++i) {
    var e = all[i], r = e.getBoundingClientRect(), s = getComputedStyle(e);
    var under = false;
    for (var a = e; a && a.nodeType === 1; a = a.parentElement) {
      var line = getComputedStyle(a).textDecorationLine || '';
      if (line.indexOf('underline') >= 0) { under = true; break; }
    }
    var fields = ['e', e.getAttribute('data-tz-i'), r.left + sx, r.top + sy, r.width, r.height,
      'face=' + clean(s.fontFamily.split(',')[0].replace(/["']/g, '').trim()),
      'weight=' + (parseInt(s.fontWeight, 10) || 400), 'italic=' + (s.fontStyle === 'italic' ? 1 : 0),
      'underline=' + (under ? 1 : 0), 'size=' + parseFloat(s.fontSize),
      'spacing=' + (parseFloat(s.letterSpacing) || 0), 'colour=' + hex(s.color),
      'align=' + ({left: 1, center: 2, right: 3, justify: 4}[s.textAlign] || 0),
      'hidden=' + (s.display === 'none' || s.visibility === 'hidden' ? 1 : 0),
      'positioned=' + (s.position === 'absolute' || s.position === 'fixed' ? 1 : 0)];
    var bg = hex(s.backgroundColor);
    if (bg) fields.push('background=' + bg);
    var img = /url\(["']?([^"')]*)["']?\)/.exec(s.backgroundImage);
    if (img) fields.push('image=' + clean(img[1]));
    out.push(fields.join('\t'));
    for (var k = 0; k < e.childNodes.length; ++k) {
      var t = e.childNodes[k];
      if (t.nodeType !== 3) continue;
      var range = document.createRange();
      range.selectNodeContents(t);
      var b = range.getBoundingClientRect();
      if (b.width > 0 || b.height > 0)
        out.push(['t', e.getAttribute('data-tz-i'), k, b.left + sx, b.top + sy, b.width, b.height].join('\t'));
    }
  }
  return out.join('\n');
})())JS";
} // namespace

HtmlPageLayout::HtmlPageLayout() = default;

HtmlPageLayout::~HtmlPageLayout()
{
    // The page goes before its profile, the profile before its handlers.
    m_page.reset();
    // Left to member order, the profile would go last, after the guard and handler it holds plain
    // pointers to.
    m_profile.reset();
    // The handler points to the guard, so it goes first.
    m_handler.reset();
    m_guard.reset();
}

bool HtmlPageLayout::CanStartEngine()
{
    // Qt WebEngine needs the application object. For root only the presence of the variable
    // counts, not its value.
    return QCoreApplication::instance()
        && (::geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
}

int HtmlPageLayout::MajorVersion() const
{
    return QTWEBENGINECORE_VERSION >> 16;
}

// Runs again after Layout has dropped a page that did not answer. The profile is replaced first,
// so the old one goes while its guard and handler still exist.
void HtmlPageLayout::Start()
{
    // Off the record: nothing a page sets is kept.
    m_profile = std::make_unique<QWebEngineProfile>();
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_guard = std::make_unique<HtmlLayoutRequestGuard>();
    m_handler = std::make_unique<HtmlLayoutRequestGuard::Handler>(m_guard.get());
    m_profile->setUrlRequestInterceptor(m_guard.get());
    m_profile->installUrlSchemeHandler(HtmlLayoutRequestGuard::Scheme(), m_handler.get());
    // Made last, so that the interceptor and the scheme handler are in place before its first
    // request.
    m_page = std::make_unique<QWebEnginePage>(m_profile.get());
    QWebEngineSettings* settings = m_page->settings();
    // The setting covers the page's own world; the measuring script runs in ApplicationWorld and
    // still works.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
}

HtmlBoxTable HtmlPageLayout::Layout(const QByteArray& numberedHtml, const QString& baseAddress, int width, int height,
                                    IHtmlPageSource* source)
{
    if (!CanStartEngine())
        return {};
    HtmlLayoutRequestGuard::RegisterScheme();
    if (!m_page)
        Start();
    m_guard->SetSource(source);

    // Without a view the page has no window to fill: the width is set on the
    // root element instead, ahead of the page's own styles.
    // After the doctype, which must stay first to keep the page's mode.
    const QByteArray style = "<style>html{width:" + QByteArray::number(width) + "px;min-height:"
                           + QByteArray::number(height) + "px}</style>";
    QByteArray html = numberedHtml;
    // A doctype of 15 bytes puts the style at offset 15; with no doctype, or none that closes, it
    // goes to 0.
    const qsizetype doctypeEnd = html.startsWith("<!DOCTYPE") ? html.indexOf('>') + 1 : 0;
    html.insert(doctypeEnd, style);
    // The style is already counted here, and the cut takes the end of the page.
    if (html.size() > kMaxInlineBytes)
        html.truncate(kMaxInlineBytes);
    // A plain path such as /docs/a.html has no scheme and becomes a file address, so relative
    // links resolve against it.
    QUrl base(baseAddress);
    if (!base.isValid() || base.isRelative())
        base = QUrl::fromLocalFile(baseAddress);

    QEventLoop loop;
    // Stays false on a timeout too, so a late page and a failed one end alike.
    bool loaded = false;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QMetaObject::Connection finished =
        QObject::connect(m_page.get(), &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
            loaded = ok;
            loop.quit();
        });
    m_page->setHtml(QString::fromUtf8(html), base);
    timeout.start(kLoadTimeoutMs);
    loop.exec();
    // Without this a further loadFinished could end the second wait before the script has
    // answered.
    QObject::disconnect(finished);
    if (!loaded) {
        m_guard->SetSource(nullptr);
        return {};
    }

    QString answer;
    bool answered = false;
    // The answer is text, one tab-separated line per record, in page coordinates. A colour
    // rgb(255, 0, 16) comes as #ff0010 and a fully transparent one as empty text. Underline is
    // looked for up the ancestors, as the computed style of a child does not show it.
    m_page->runJavaScript(QString::fromLatin1(kMeasureScript), QWebEngineScript::ApplicationWorld,
                          [&](const QVariant& result) {
                              answer = result.toString();
                              answered = true;
                              loop.quit();
                          });
    timeout.start(kLoadTimeoutMs);
    // An answer that came at once has already called quit, which a loop not yet running ignores;
    // exec would then wait for the timeout.
    if (!answered)
        loop.exec();
    m_guard->SetSource(nullptr);
    // A late answer must not reach a loop that has gone.
    if (!answered) {
        // The callback refers to locals of this call. Destroying the page settles it while they
        // still exist, and the next Layout starts afresh.
        m_page.reset();
        return {};
    }
    return HtmlBoxTable::FromText(answer.toUtf8());
}
