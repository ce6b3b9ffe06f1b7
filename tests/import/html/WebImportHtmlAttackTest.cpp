/*
 * Feeds the lines from AttackStrings through the HTML import, publishes the site to a temporary
 * folder and reads each page back through a validator and Chromium. One test puts the lines into
 * form controls and checks the imported objects before publishing; the other puts them into
 * frames, meta tags, comments and scripts and checks only the published pages. Both build the HTML
 * and a table of box rows side by side. The rows name elements by their number in document order,
 * so a change to the markup must be matched in the counting.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QTemporaryDir>

#include "HtmlImportFixture.h"
#include "import/html/WebImportHtml.h"
#include "model/text/frames/Frame.h"
#include "platform/story/text/CStory.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormTextAreaObject.h"

namespace
{
using HtmlImportFixture::NewSite;
using HtmlImportFixture::ObjectsOn;

QString Escaped(const QString& text)
{
    // toHtmlEscaped covers the ampersand, the angle brackets and the double quote but leaves the
    // single quote, which is replaced here. That step comes second, or the ampersand of its own
    // entity would be escaped again.
    QString escaped = text.toHtmlEscaped();
    return escaped.replace(u'\'', QStringLiteral("&#39;"));
}

// Walks the direct children of one layer in order and keeps those that cast to Kind, so entry i
// belongs to line i as long as each line gave one such control. A form without a layer gives an
// empty vector.
template <typename Kind>
std::vector<Kind*> ControlsOf(WebFormObject* form)
{
    std::vector<Kind*> controls;
    Layer* layer = form->GetNextLayer(nullptr);
    for (Tree* node = layer ? layer->GetFirstChild() : nullptr; node; node = node->GetNextSibling())
        if (auto* control = dynamic_cast<Kind*>(node))
            controls.push_back(control);
    return controls;
}

// Every attack line as a form's labels, names, values, options and initial
// texts: each arrives in its control as written, and the published page
// validates with its title untouched.
TEST(WebImportHtmlAttack, AttackTextsInFormsArriveAsTextAndPublishAsText)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    // html 0, head 1, body 2, form 3; then label, input, select, option,
    // textarea and a submit button for each line.
    QString html = QStringLiteral("<form name=f action='send.php'>");
    QString boxes;
    int element = 4;
    for (int i = 0; i < int(attacks.size()); ++i) {
        const QString line = Escaped(attacks[i]);
        // The two-string form of arg fills both markers in one pass, so a %2 inside a line stays
        // as it is. Chained calls would replace it.
        html += QStringLiteral("<label>%1</label><input name=\"%1\" value=\"%1\"><select name=\"s%2\">"
                               "<option value=\"%1\">%1</option></select><textarea name=\"t%2\">%1</textarea>"
                               "<input type=submit value=\"%1\">")
                    .arg(line, QString::number(i));
        const int top = 10 + 40 * i;
        const int lefts[] = {10, 200, 350, 0, 500, 650};
        const int widths[] = {180, 140, 140, 0, 140, 100};
        for (int k = 0; k < 6; ++k, ++element)
            if (widths[k])
                boxes += QStringLiteral("e\t%1\t%2\t%3\t%4\t30\n").arg(element).arg(lefts[k]).arg(top).arg(widths[k]);
        boxes += QStringLiteral("t\t%1\t0\t10\t%2\t180\t20\n").arg(element - 6).arg(top);
    }
    html += QStringLiteral("</form>");

    auto document = NewSite();
    {
        WebImportHtml engine(document.get(), nullptr, true, document->GetSpread(0));
        engine.SetOptions(HtmlParser::OptionForms | HtmlParser::OptionText);
        engine.SetLocation(u"http://example.com/dir/page.html");
        engine.SetBoxTable(HtmlBoxTable::FromText(boxes.toUtf8()));
        ASSERT_EQ(engine.RunFromString(CString(html)), 0);
    }
    std::vector<WebFormObject*> forms = ObjectsOn<WebFormObject>(document->GetSpread(0));
    ASSERT_EQ(forms.size(), 1u);
    std::vector<Frame*> labels = ControlsOf<Frame>(forms[0]);
    std::vector<WebFormEditObject*> edits = ControlsOf<WebFormEditObject>(forms[0]);
    std::vector<WebFormComboboxObject*> lists = ControlsOf<WebFormComboboxObject>(forms[0]);
    std::vector<WebFormTextAreaObject*> areas = ControlsOf<WebFormTextAreaObject>(forms[0]);
    std::vector<WebFormButtonObject*> buttons = ControlsOf<WebFormButtonObject>(forms[0]);
    // The loop below indexes all five vectors by the line's number, so a missing control has to
    // stop the test here.
    ASSERT_EQ(labels.size(), size_t(attacks.size()));
    ASSERT_EQ(edits.size(), size_t(attacks.size()));
    ASSERT_EQ(lists.size(), size_t(attacks.size()));
    ASSERT_EQ(areas.size(), size_t(attacks.size()));
    ASSERT_EQ(buttons.size(), size_t(attacks.size()));
    for (int i = 0; i < int(attacks.size()); ++i) {
        SCOPED_TRACE(attacks[i].toStdString());
        const CString line(attacks[i]);
        // Both sides are trimmed, so blanks round a label's text do not count; the edit field,
        // text area and button must match to the character.
        EXPECT_EQ(labels[i]->GetStory(0)->GetText().ToQString().trimmed(), attacks[i].trimmed());
        EXPECT_EQ(edits[i]->GetName().ToQString().toStdString(), attacks[i].toStdString());
        EXPECT_EQ(edits[i]->GetInitialText(), line);
        ASSERT_EQ(lists[i]->GetItems().size(), 1u);
        // An option's visible text is expected with each run of white space folded to one blank,
        // while its value keeps them.
        EXPECT_EQ(lists[i]->GetItems()[0].m_strName, CString(attacks[i].simplified()));
        EXPECT_EQ(lists[i]->GetItems()[0].m_strValue, line);
        EXPECT_EQ(areas[i]->GetInitialText(), line);
        EXPECT_EQ(buttons[i]->GetButtonLabel(), line);
    }

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(PublishSiteOnAllCores(*document, folder.path()));
    QDirIterator found(folder.path(), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    // Without a page the loop would check nothing and still pass.
    ASSERT_TRUE(found.hasNext());
    while (found.hasNext()) {
        const QString page = found.next();
        SCOPED_TRACE(page.toStdString());
        EXPECT_TRUE(IsValidHtml401(page));
        const QString dom = DumpDomWithChromium(page);
        EXPECT_NE(DomTitle(dom), QStringLiteral("PWNED"));
        // The form's lists are all there.
        EXPECT_EQ(dom.count(QStringLiteral("<select")), attacks.size());
        // Each value reaches the browser as it was written.
        for (const QString& line : attacks) {
            // The serialised document escapes "<" and ">" in attributes
            // too, or not, by the browser's version.
            QString attribute = line;
            // The ampersand goes first, or the one in each new &quot; would be escaped too.
            attribute.replace(u'&', QStringLiteral("&amp;")).replace(u'"', QStringLiteral("&quot;"));
            QString angles = attribute;
            angles.replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
            // Inside this loop found is a number and hides the directory iterator of the same
            // name.
            const int found = int(dom.count(QStringLiteral("value=\"%1\"").arg(attribute)));
            // Without angle brackets both spellings are the same string, and counting it twice
            // would turn three hits into six.
            const int foundEscaped = attribute == angles ? 0 : int(dom.count(QStringLiteral("value=\"%1\"").arg(angles)));
            // The text field, the option and the button.
            EXPECT_GE(found + foundEscaped, 3) << line.toStdString();
        }
    }
}
// Every attack line as inline frame addresses, meta settings, comments and
// script text, imported with everything but the page's scripts: nothing of
// it runs in the published page, which validates.
TEST(WebImportHtmlAttack, AttackTextsInFramesMetaCommentsAndScriptsRunNothing)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    QString html = QStringLiteral("<head><meta name=keywords content=\"%1\"><meta name=description content=\"%1\">"
                                  "</head>")
                       .arg(Escaped(attacks.join(u' ')));
    QString boxes;
    int element = 5;  // html, head, two metas, body
    for (int i = 0; i < int(attacks.size()); ++i) {
        // Entities are decoded in the frame's address but not in comments or scripts, so only the
        // address is escaped. Splitting double hyphens turns a plain --> into - ->, which does not
        // close the comment.
        html += QStringLiteral("<iframe src=\"%1\"></iframe><!-- %2 --><script>var s%3 = 1; // %2\n</script>")
                    .arg(Escaped(attacks[i]), QString(attacks[i]).replace(QStringLiteral("--"), QStringLiteral("- -")),
                         QString::number(i));
        boxes += QStringLiteral("e\t%1\t10\t%2\t300\t30\n").arg(element).arg(10 + 40 * i);
        // Steps over the frame and its script; the comment between them is no element. Frame 0 is
        // element 5 and frame 1 is element 7.
        element += 2;
    }
    auto document = NewSite();
    // A local page: the frames' addresses lead nowhere the browser waits for.
    QTemporaryDir source;
    ASSERT_TRUE(source.isValid());
    {
        WebImportHtml engine(document.get(), nullptr, true, document->GetSpread(0));
        engine.SetOptions(0x7FF & ~unsigned(HtmlParser::OptionJavaScript));
        // No page.html is written: the HTML arrives as a string, and the path only tells the
        // engine where the page would lie.
        engine.SetLocation(CString(source.filePath(QStringLiteral("page.html"))));
        engine.SetBoxTable(HtmlBoxTable::FromText(boxes.toUtf8()));
        ASSERT_EQ(engine.RunFromString(CString(html)), 0);
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(PublishSiteOnAllCores(*document, folder.path()));
    QDirIterator found(folder.path(), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(found.hasNext());
    while (found.hasNext()) {
        const QString page = found.next();
        SCOPED_TRACE(page.toStdString());
        EXPECT_TRUE(IsValidHtml401(page));
        const QString dom = DumpDomWithChromium(page);
        EXPECT_NE(DomTitle(dom), QStringLiteral("PWNED"));
        EXPECT_FALSE(dom.contains(QStringLiteral("PWNED'</script>")));
        // An import that dropped the frames would pass the checks above, so their number must
        // match too.
        EXPECT_EQ(dom.count(QStringLiteral("<iframe")), attacks.size());
        EXPECT_FALSE(dom.contains(QStringLiteral("src=\"javascript:"), Qt::CaseInsensitive));
        EXPECT_FALSE(dom.contains(QStringLiteral("var s0")));
    }
}
} // namespace
