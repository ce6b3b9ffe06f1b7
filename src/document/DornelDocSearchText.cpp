// The text of each page as the site search of a published site needs it:
// the words it can be found by and a short preview; and all the text of a
// document, without its layout.

#include "document/DornelDoc.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <QFileInfo>
#include <functional>

#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "settings/AppAttributesMgr.h"
#include "model/visitors/StoryFinder.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/story/visitors/CVGlyphToCString.h"

namespace {

// PageText stops gathering once past this length and SummaryOf cuts to it, so both must use the
// same value.
constexpr int kSummaryLength = 200;

// The stories' texts of the page, each followed by a space; with a limit,
// the stories after the one that passes it are left out.
QString PageText(Spread* spread, int limit)
{
    StoryFinder finder(StoryFinder::FinalOwner | StoryFinder::EnterWarp | StoryFinder::EnterThreeD |
                       StoryFinder::SkipBrokenCells);
    finder.VisitSpread(spread);
    QString text;
    for (Story::CStory* story : finder.Stories) {
        if (!story)
            continue;
        Story::CVGlyphToCString glyphs;
        glyphs.VisitStory(*story);
        text += glyphs.GetString().ToQString();
        text += u' ';
        // The test follows a whole story, so the text can exceed the limit and the caller has to
        // cut it. With limit 200, a story of 150 characters gives 151 and the loop goes on; a
        // second of 80 gives 232 and ends it. A negative limit takes all stories.
        if (limit >= 0 && text.size() > limit)
            break;
    }
    return text;
}

// Gives the distinct lower-case words of more than three characters in order of first appearance,
// with a space on both sides of each: "Don't stop, Garden garden" becomes " don't dont stop garden
// ". Without such words the result is a single space.
CString KeywordsOf(const QString& pageText)
{
    static const QString kSpaces = QStringLiteral("\r\n.,;:)(!@&/\\\"\u201C\u201D\u201E");
    QString text = pageText;
    // The typographic apostrophe becomes the plain one, so both ways of typing a word give the
    // same keyword.
    for (QChar& ch : text) {
        if (kSpaces.contains(ch))
            ch = u' ';
        else if (ch == QChar(0x2019))
            ch = u'\'';
    }
    QStringList words;
    QSet<QString> seen;
    const auto add = [&](const QString& word) {
        const QString lower = word.toLower();
        if (word.size() > 3 && !seen.contains(lower)) {
            seen.insert(lower);
            words << lower;
        }
    };
    for (const QString& piece : text.split(u' ', Qt::SkipEmptyParts)) {
        add(piece);
        // The form without apostrophes must pass the length test by itself: "it's" is kept, "its"
        // is not.
        if (piece.contains(u'\''))
            add(QString(piece).remove(u'\''));
    }
    QString result = QStringLiteral(" ");
    for (const QString& word : words)
        result += word + u' ';
    return CString(result);
}

CString SummaryOf(const QString& pageText)
{
    QString text = pageText.left(kSummaryLength);
    // Removed rather than replaced, so a CR LF pair leaves one space. All removals follow the cut,
    // so a preview can be shorter than the limit.
    text.remove(u'\r');
    text.replace(u'\n', u' ');
    text.remove(u'\'');
    text.remove(u'"');
    text.remove(u'\\');
    return CString(text);
}

} // namespace

// Entries stand at their spread's index; a null spread gets an empty string so that later ones
// keep their place.
std::vector<CString> DornelDoc::GetPageKeywords(bool)
{
    std::vector<CString> pages;
    for (int i = 0; i < GetSpreadCount(); ++i)
        pages.push_back(GetSpread(i) ? KeywordsOf(PageText(GetSpread(i), -1)) : CString());
    return pages;
}

std::vector<CString> DornelDoc::GetPageSummaries(bool)
{
    std::vector<CString> pages;
    for (int i = 0; i < GetSpreadCount(); ++i)
        pages.push_back(GetSpread(i) ? SummaryOf(PageText(GetSpread(i), kSummaryLength)) : CString());
    return pages;
}

// Appends to the caller's text without clearing it, and returns true even when there is no story
// root.
bool DornelDoc::GetAllStoryText(CString& text) const
{
    QString all;
    bool first = true;
    if (Story::CRoot* root = GetStoryRoot()) {
        for (int i = 0; i < root->GetStoryCount(); ++i) {
            Story::CStory* story = root->GetStory(i);
            if (!story || story->IsTemporary())
                continue;
            // A flag decides, not whether the text is empty: an empty first story followed by "B"
            // still gives a form feed before the "B".
            if (!first)
                all += u'\f';
            first = false;
            Story::CVGlyphToCString glyphs;
            glyphs.VisitStory(*story);
            all += glyphs.GetString().ToQString();
        }
    }
    text += CString(all);
    return true;
}

void DornelDoc::GetPageNameList(std::vector<CString>& names, std::vector<int>& depths, bool fromSiteTree)
{
    names.clear();
    depths.clear();
    if (!fromSiteTree) {
        GetPageNames(names, false);
        depths.assign(names.size(), 0);
        return;
    }
    bool fileNames = false;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Web UI Show Pages As Filenames"), fileNames);
    // Siblings are looped over and children recursed into. A node that matches no page adds no
    // entry, but its children are still visited, one level deeper. Names and depths grow together,
    // so equal indices belong together.
    std::function<void(Tree*, int)> walk = [&](Tree* node, int depth) {
        for (; node; node = node->GetNextSibling()) {
            if (auto* page = dynamic_cast<WebSiteDocPage*>(node))
                for (int i = 0; i < GetPageCount(); ++i)
                    if (Spread* spread = GetSpreadOfPage(i);
                        spread && spread->GetPageProperties() == page->GetPageProperties()) {
                        const WebPageProperties* properties = page->GetPageProperties();
                        // Only the last suffix is cut off: "out/my.page.html" gives "my.page".
                        names.push_back(fileNames && properties
                                            ? CString(QFileInfo(properties->GetOutputPath().ToQString()).completeBaseName())
                                            : GetPageName(i));
                        depths.push_back(depth);
                        break;
                    }
            walk(node->GetFirstChild(), depth + 1);
        }
    };
    walk(GetFirstSiteNode(), 0);
}
