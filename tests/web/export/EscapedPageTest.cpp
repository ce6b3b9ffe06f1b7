/*
 * Runs escaped text through a real browser and an HTML 4.01 validator to show that it stays text,
 * and checks the validator on pages with known mistakes. PageFor builds a page from a list of
 * texts, WritePage encodes it to disk, and Chromium runs it, so that the page's own last script
 * writes a tally of its document. Summary cuts that tally out of the dumped DOM, and the test
 * compares the tallies of two pages. Building and writing need the same code page, because it goes
 * into the escaping, the declared charset and the bytes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/common/strings/VCCodePageEncoder.h"
#include "support/web/BrowserDom.h"
#include "support/web/AttackStrings.h"
#include "support/web/HtmlValidation.h"
#include "web/export/HtmlEscape.h"
#include "web/export/text/HtmlTextHelpers.h"

namespace {

// A page that puts each text into every context the writers use; the last
// script sums up the document the browser built (elements, attribute names,
// title), which an injected script or element would change.
QString PageFor(const QStringList& texts, UINT codePage)
{
    const auto in = [codePage](const QString& text, EscapeContext context) {
        return EscapeForContext(CString(text), context, codePage).ToQString();
    };
    QString head, body, style, script;
    for (qsizetype i = 0; i < texts.size(); ++i)
    {
        const QString& t = texts[i];
        const QString n = QString::number(i);
        // Passing both values to one arg call fills the markers in a single pass, so a text that
        // itself holds "%1" is not filled in again. Chained calls would scan the inserted text
        // too.
        head += QStringLiteral("<meta name=\"keywords%1\" content=\"%2\">\r\n").arg(n, in(t, EscapeContext::Attribute));
        style += QStringLiteral(".f%1 {font-family: '%2';}\r\n").arg(n, in(t, EscapeContext::CssString));
        script += QStringLiteral("var s%1 = '%2';\r\n").arg(n, in(t, EscapeContext::ScriptString));
        // The CSS and script strings land inside HTML attributes here without a second Attribute
        // escape, so one escaped form has to hold both in this place and in the style and script
        // elements above.
        body += QStringLiteral("<div title=\"%2\" style=\"font-family: &quot;%3&quot;\"><a name=\"a%1\" href=\"%4\" "
                               "title=\"%2\">%5</a><img src=\"%4\" alt=\"%2\" width=\"1\" height=\"1\" "
                               "onclick=\"f('%6')\"></div>\r\n")
                    .arg(n, in(t, EscapeContext::Attribute), in(t, EscapeContext::CssString), in(t, EscapeContext::Url),
                         in(t, EscapeContext::HtmlText), in(t, EscapeContext::ScriptString));
    }
    // Elements are counted but attribute names are only marked as present: two texts give DIV=2,
    // IMG=2 and META=3 (the charset line included), with @alt=1 however many images there are.
    // Sorting makes the tally independent of the order in which names are met. The pre element
    // stands before the script because the script looks it up while the page is still loading.
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                          "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n<head>\r\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%1\">\r\n"
                          "<title>%2</title>\r\n%3"
                          "<style type=\"text/css\">\r\n<!--\r\n%4-->\r\n</style>\r\n"
                          "<script type=\"text/javascript\">\r\n<!--\r\nfunction f(s) {}\r\n%5//-->\r\n</script>\r\n"
                          "</head>\r\n<body>\r\n%6"
                          "<pre id=\"summary\"></pre>\r\n"
                          "<script type=\"text/javascript\">\r\n"
                          "var all = document.getElementsByTagName('*'), seen = {};\r\n"
                          "for (var i = 0; i < all.length; ++i) {\r\n"
                          "  seen[all[i].tagName] = (seen[all[i].tagName] || 0) + 1;\r\n"
                          "  for (var j = 0; j < all[i].attributes.length; ++j) seen['@' + all[i].attributes[j].name] = 1;\r\n"
                          "}\r\n"
                          "var keys = []; for (var k in seen) keys.push(k + '=' + seen[k]); keys.sort();\r\n"
                          "document.getElementById('summary').textContent = 'pwned=' + (document.title == 'PWNED') + ' ' + keys.join(' ');\r\n"
                          "</script>\r\n</body>\r\n</html>")
        .arg(GetCharsetName(codePage).ToQString(), in(texts.join(u' '), EscapeContext::HtmlText), head, style, script, body);
}

bool WritePage(const QString& path, const QString& page, UINT codePage)
{
    VCCodePageEncoder encoder(codePage);
    // Only code page 65001 (UTF-8) gets a byte order mark; the other pages rely on their charset
    // line.
    QByteArray bytes = codePage == 65001 ? QByteArray("\xef\xbb\xbf") : QByteArray();
    bytes += encoder.Encode(CString(page)) + encoder.Finish();
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString Summary(const QString& dom)
{
    static const QRegularExpression summary(QStringLiteral("<pre id=\"summary\">([^<]*)</pre>"));
    // Without a match this gives an empty string, as it does when the script never filled the
    // element.
    return summary.match(dom).captured(1);
}

} // namespace

// The attack lines written in every context: the pages validate, and the
// browser builds the same elements and attributes as from plain texts.
TEST(EscapedPage, AttackStringsValidateAndInjectNothing)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    QStringList plain;
    // One plain text per attack line, because the element counts grow with the number of texts.
    for (qsizetype i = 0; i < attacks.size(); ++i)
        plain << QStringLiteral("plain text");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const UINT codePage : {65001u, 1252u})
    {
        const QString clean = dir.filePath(QStringLiteral("clean-%1.html").arg(codePage));
        const QString attacked = dir.filePath(QStringLiteral("attack-%1.html").arg(codePage));
        ASSERT_TRUE(WritePage(clean, PageFor(plain, codePage), codePage));
        ASSERT_TRUE(WritePage(attacked, PageFor(attacks, codePage), codePage));
        EXPECT_TRUE(IsValidHtml401(clean));
        EXPECT_TRUE(IsValidHtml401(attacked));

        const QString cleanSummary = Summary(DumpDomWithChromium(clean));
        // Two empty summaries would compare equal, so this stops the test when the browser
        // produced nothing.
        ASSERT_TRUE(cleanSummary.startsWith(QLatin1String("pwned=false "))) << "chromium did not run the page";
        EXPECT_EQ(Summary(DumpDomWithChromium(attacked)).toStdString(), cleanSummary.toStdString()) << codePage;
    }
}

TEST(HtmlValidation, ReportsErrorsOfInvalidPages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("bad.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
               "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html><head><title>t</title>"
               "<script language=\"JavaScript\"></script></head><body><img src=\"a.png\" onload=\"x()\"></body></html>");
    file.close();
    const QStringList errors = Html401Errors(path);
    // Stops here on any other count, since the lines below index the list. The order expected is
    // that of the page: script without type, onload on the image, then its missing alt.
    ASSERT_EQ(errors.size(), 3) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(errors[0].contains(QLatin1String("\"TYPE\" not specified")));
    EXPECT_TRUE(errors[1].contains(QLatin1String("no attribute \"ONLOAD\"")));
    EXPECT_TRUE(errors[2].contains(QLatin1String("\"ALT\" not specified")));
}

// The embed element's own attributes are accepted on it alone.
TEST(HtmlValidation, AcceptsEmbedAttributesOnlyOnEmbed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("embed.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
               "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html><head><title>t</title></head><body>\r\n"
               "<div><embed src=\"a.mp3\"\r\n autostart=\"false\" loop=\"true\"></div>\r\n"
               "<p autostart=\"true\">x</p></body></html>");
    file.close();
    const QStringList errors = Html401Errors(path);
    ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(errors[0].contains(QLatin1String("no attribute \"AUTOSTART\""))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QLatin1String(":5:"))) << "the paragraph's line: " << errors[0].toStdString();
}
