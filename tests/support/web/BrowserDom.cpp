/*
 * Runs headless Chromium on written pages and turns what it produced into text, images and lists a
 * test can compare. The browser calls all end in RunHeadlessChromium: a dump reads its standard
 * output, a screenshot reads a file it wrote, and the measuring of text lines adds a script to a
 * copy of the page, dumps that copy and reads the script's result out of the markup. The parsing
 * of dumped markup works on the string alone and needs no browser. Failures come back as empty or
 * null values, so a caller has to test for those before comparing.
 */
#include "support/web/BrowserDom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

// A browser that died of a signal or stalled (the machine short of memory
// or time under a full parallel run) is started once more; a page that
// makes it fail fails both times, and then its own words go to the test's
// output.
std::optional<QByteArray> RunHeadlessChromium(const QStringList& arguments, bool needsExitZero)
{
    // Both outlive the loop, so the warning after it tells of the second attempt.
    QString reason;
    QByteArray errors;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        // A new profile for each attempt keeps a retry clear of what a killed browser left behind.
        // The process is declared later and so destroyed first, before its profile folder is
        // deleted.
        QTemporaryDir profile;
        if (!profile.isValid())
            return std::nullopt;
        QStringList withProfile{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                                QStringLiteral("--disable-gpu"), QStringLiteral("--no-first-run"),
                                QStringLiteral("--user-data-dir=") + profile.filePath(QStringLiteral("profile"))};
        withProfile << arguments;
        QProcess chromium;
        chromium.start(QStringLiteral("chromium"), withProfile);
        // A program that cannot be started is not tried again and gives no warning; the second
        // attempt is for browsers that did start.
        if (!chromium.waitForStarted(60000))
            return std::nullopt;
        const bool finished = chromium.waitForFinished(120000);
        if (!finished)
        {
            // Waiting after the kill lets the process end before its profile folder is removed.
            chromium.kill();
            chromium.waitForFinished();
        }
        errors = chromium.readAllStandardError();
        // The exit code means something only after a normal exit, so the exit status is tested
        // first. With needsExitZero false, output counts whatever the code, and the caller must
        // judge the result itself.
        if (finished && chromium.exitStatus() == QProcess::NormalExit &&
            (!needsExitZero || chromium.exitCode() == 0))
            return chromium.readAllStandardOutput();
        // The time-out is tested first because a browser killed above also reports a crash.
        reason = !finished ? QStringLiteral("did not finish in 120 s")
                 : chromium.exitStatus() != QProcess::NormalExit
                     ? QStringLiteral("crashed")
                     : QStringLiteral("exited with %1").arg(chromium.exitCode());
    }
    qWarning("chromium %s twice; it said:\n%s", qPrintable(reason), errors.right(4000).constData());
    return std::nullopt;
}

QString DumpDomWithChromium(const QString& pagePath, QSize window)
{
    QStringList arguments;
    // A default QSize is empty and leaves the window to Chromium. Otherwise hidden scroll bars
    // leave the full width to the layout, and a scale factor of 1 makes a CSS pixel one device
    // pixel.
    if (!window.isEmpty())
        arguments << QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height())
                  << QStringLiteral("--hide-scrollbars") << QStringLiteral("--force-device-scale-factor=1");
    arguments << QStringLiteral("--dump-dom") << QUrl::fromLocalFile(pagePath).toString();
    const std::optional<QByteArray> dom = RunHeadlessChromium(arguments, true);
    return dom ? QString::fromUtf8(*dom) : QString();
}

QImage ScreenshotWithChromium(const QString& pagePath, QSize window)
{
    // The folder has to live until the image is loaded in the last line; after that the pixels are
    // in memory and the file may go.
    QTemporaryDir shots;
    if (!shots.isValid())
        return {};
    const QString shot = shots.filePath(QStringLiteral("shot.png"));
    const QStringList arguments{QStringLiteral("--screenshot=") + shot,
                                QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height()),
                                QStringLiteral("--hide-scrollbars"), QStringLiteral("--force-device-scale-factor=1"),
                                QUrl::fromLocalFile(pagePath).toString()};
    // The exit code is not asked for, since the picture itself is the proof: a missing or
    // unreadable file loads as a null image, which stays null through the conversion.
    if (!RunHeadlessChromium(arguments, false))
        return {};
    return QImage(shot).convertToFormat(QImage::Format_RGB32);
}

// A single forward scan in which i moves past whatever has been read. For example, <p
// class="a">x</p> gives "p" and "p@class"; the end tag adds nothing.
QStringList DomStructure(const QString& dom)
{
    QStringList shape;
    qsizetype i = 0;
    const auto isNameChar = [](QChar ch) { return ch.isLetterOrNumber() || ch == u'-' || ch == u':' || ch == u'_'; };
    while ((i = dom.indexOf(u'<', i)) >= 0)
    {
        ++i;
        // Comments are skipped as a whole, since a "<" inside one would otherwise count as an
        // element. One without an end finishes the scan.
        if (dom.mid(i, 3) == u"!--")
        {
            const qsizetype end = dom.indexOf(QLatin1String("-->"), i);
            i = end < 0 ? dom.size() : end + 3;
            continue;
        }
        // End tags and the doctype add nothing to the shape; the next search goes on from here.
        if (i < dom.size() && (dom.at(i) == u'/' || dom.at(i) == u'!'))
            continue;
        qsizetype end = i;
        while (end < dom.size() && isNameChar(dom.at(end)))
            ++end;
        const QString element = dom.mid(i, end - i).toLower();
        if (element.isEmpty())
            continue;
        shape << element;
        i = end;
        // Attributes up to the end of the tag; values are always quoted.
        while (i < dom.size() && dom.at(i) != u'>')
        {
            // The slash is passed over too, so that <br/> yields no attribute.
            if (dom.at(i).isSpace() || dom.at(i) == u'/')
            {
                ++i;
                continue;
            }
            qsizetype nameEnd = i;
            while (nameEnd < dom.size() && !dom.at(nameEnd).isSpace() && dom.at(nameEnd) != u'=' && dom.at(nameEnd) != u'>')
                ++nameEnd;
            shape << element + u'@' + dom.mid(i, nameEnd - i).toLower();
            i = nameEnd;
            if (i < dom.size() && dom.at(i) == u'=')
            {
                // i stands on "=", so i + 2 is the first character after the opening quote. For
                // id="" that is already the closing quote. Jumping to it keeps a ">" or a space in
                // a value from ending the tag or starting another attribute.
                const qsizetype close = dom.indexOf(u'"', i + 2);
                i = close < 0 ? dom.size() : close + 1;
            }
        }
        // The content of script and style elements is raw text.
        if (element == u"script" || element == u"style")
        {
            // Stops at the end tag rather than after it; the main loop then passes over it like
            // any other end tag.
            const qsizetype close = dom.indexOf(QStringLiteral("</") + element, i, Qt::CaseInsensitive);
            i = close < 0 ? dom.size() : close;
        }
    }
    return shape;
}

QString DomTitle(const QString& dom)
{
    // Takes the first title, written without attributes; 7 is the length of "<title>". In
    // <title>Hi</title> the start is 0 and the end 9, so 2 characters from position 7 are
    // returned. Entities stay as they are serialised.
    const qsizetype start = dom.indexOf(QLatin1String("<title>"));
    const qsizetype end = dom.indexOf(QLatin1String("</title>"), start);
    return start < 0 || end < 0 ? QString() : dom.mid(start + 7, end - start - 7);
}

namespace {

// Reads the lines of text in the area once the page is laid out; the
// baseline is a character box's top plus its font's ascent.
const char* const kLineScript = R"(<script type="text/javascript">
(function () {
  var area = {l: %1, t: %2, r: %3, b: %4};
  var lines = [];
  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, null);
  var range = document.createRange();
  var measure = document.createElement('canvas').getContext('2d');
  var node;
  while ((node = walker.nextNode())) {
    var parent = node.parentNode;
    if (parent.nodeName == 'SCRIPT' || parent.nodeName == 'STYLE')
      continue;
    var style = getComputedStyle(parent);
    measure.font = style.fontStyle + ' ' + style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily;
    var ascent = measure.measureText('x').fontBoundingBoxAscent;
    for (var i = 0; i < node.data.length; ++i) {
      var c = node.data.charAt(i);
      if (/\s/.test(c))
        continue;
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      var boxes = range.getClientRects();
      if (!boxes.length)
        continue;
      var box = boxes[0];
      var x = box.left + box.width / 2, y = box.top + box.height / 2;
      if (x < area.l || x > area.r || y < area.t || y > area.b)
        continue;
      var baseline = box.top + ascent;
      var last = lines.length ? lines[lines.length - 1] : null;
      if (last && Math.abs(last.baseline - baseline) < 1 && box.left >= last.right - 1) {
        last.last = c;
        last.right = box.right;
      } else {
        lines.push({baseline: baseline, first: c, last: c, right: box.right});
      }
    }
  }
  var out = document.createElement('pre');
  out.id = 'measured-lines';
  out.textContent = JSON.stringify(lines);
  document.body.appendChild(out);
})();
</script>
)";

QString UnescapeText(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&nbsp;"), QString(QChar(0xA0)));
    // The ampersand comes last: the text "&lt;" is serialised as "&amp;lt;", and replacing the
    // ampersand first would turn it into "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

} // namespace

QString PreTextAfterScriptInChromium(const QString& pagePath, const QString& script, const QString& preId,
                                    QSize window)
{
    QFile page(pagePath);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    QByteArray html = page.readAll();
    // The last </body> is taken because the page's own scripts may hold the same text earlier. The
    // search is for lower case, and a page without that tag gives an empty result.
    const qsizetype end = html.lastIndexOf("</body>");
    if (end < 0)
        return {};
    html.insert(end, script.toUtf8());
    const QFileInfo info(pagePath);
    // The copy lies in the page's own folder so that its relative links to styles, scripts and
    // images still lead to the same files.
    const QString copyPath = info.dir().filePath(QStringLiteral("measured-") + info.fileName());
    {
        // The inner block closes the file, and so writes out its buffer, before the browser opens
        // it.
        QFile copy(copyPath);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(html) != html.size())
            return {};
    }
    const QString dom = DumpDomWithChromium(copyPath, window);
    // Removed before the dump is looked at, so that it goes away when the browser failed as well.
    QFile::remove(copyPath);
    // Matches a pre element whose one attribute is the id. The dump also holds the script's
    // source, which comes first, so a script should build the element through the DOM, as
    // kLineScript does, and not spell out this tag.
    const QString open = QStringLiteral("<pre id=\"%1\">").arg(preId);
    const qsizetype start = dom.indexOf(open);
    const qsizetype close = dom.indexOf(QStringLiteral("</pre>"), start);
    if (start < 0 || close < 0)
        return {};
    return UnescapeText(dom.mid(start + open.size(), close - start - open.size()));
}

QList<BrowserTextLine> TextLinesInChromium(const QString& pagePath, const QRect& area, QSize window)
{
    // The right and bottom edges are left + width and top + height, because QRect::right() is one
    // less: left 10 and width 100 give 110 here, where right() is 109.
    const QString script = QString::fromLatin1(kLineScript)
                               .arg(area.left())
                               .arg(area.top())
                               .arg(area.left() + area.width())
                               .arg(area.top() + area.height());
    const QString json = PreTextAfterScriptInChromium(pagePath, script, QStringLiteral("measured-lines"), window);
    // Empty text means the measuring failed. A page with no text in the area gives "[]" instead,
    // which passes here and ends as an empty list too.
    if (json.isEmpty())
        return {};
    QList<BrowserTextLine> lines;
    for (const QJsonValue& value : QJsonDocument::fromJson(json.toUtf8()).array()) {
        const QJsonObject line = value.toObject();
        // The script starts a line with a character it found, so first and last hold one UTF-16
        // unit from charAt and front() has something to take.
        lines.append({line.value(u"baseline").toDouble(), line.value(u"first").toString().front(),
                      line.value(u"last").toString().front()});
    }
    return lines;
}
