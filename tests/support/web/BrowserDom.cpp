#include "support/web/BrowserDom.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

QString DumpDomWithChromium(const QString& pagePath)
{
    QTemporaryDir profile;
    if (!profile.isValid())
        return {};
    QProcess chromium;
    chromium.start(QStringLiteral("chromium"),
                   {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                    QStringLiteral("--no-first-run"), QStringLiteral("--user-data-dir=") + profile.path(),
                    QStringLiteral("--dump-dom"), QUrl::fromLocalFile(pagePath).toString()});
    if (!chromium.waitForFinished(120000) || chromium.exitStatus() != QProcess::NormalExit || chromium.exitCode() != 0)
    {
        chromium.kill();
        chromium.waitForFinished();
        return {};
    }
    return QString::fromUtf8(chromium.readAllStandardOutput());
}

QStringList DomStructure(const QString& dom)
{
    QStringList shape;
    qsizetype i = 0;
    const auto isNameChar = [](QChar ch) { return ch.isLetterOrNumber() || ch == u'-' || ch == u':' || ch == u'_'; };
    while ((i = dom.indexOf(u'<', i)) >= 0)
    {
        ++i;
        if (dom.mid(i, 3) == u"!--")
        {
            const qsizetype end = dom.indexOf(QLatin1String("-->"), i);
            i = end < 0 ? dom.size() : end + 3;
            continue;
        }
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
                const qsizetype close = dom.indexOf(u'"', i + 2);
                i = close < 0 ? dom.size() : close + 1;
            }
        }
        // The content of script and style elements is raw text.
        if (element == u"script" || element == u"style")
        {
            const qsizetype close = dom.indexOf(QStringLiteral("</") + element, i, Qt::CaseInsensitive);
            i = close < 0 ? dom.size() : close;
        }
    }
    return shape;
}

QString DomTitle(const QString& dom)
{
    const qsizetype start = dom.indexOf(QLatin1String("<title>"));
    const qsizetype end = dom.indexOf(QLatin1String("</title>"), start);
    return start < 0 || end < 0 ? QString() : dom.mid(start + 7, end - start - 7);
}
