/*
 * Gives a problem of a text object a short, readable name. At construction the text of the
 * object's stories is gathered, trimmed and shortened, and the result is stored, so later edits of
 * the text do not alter it. A null object yields an empty excerpt.
 */
#include "web/sitecheck/errors/WebSiteTextObjectError.h"

#include <algorithm>
#include <vector>

#include "model/DrawObject.h"
#include "model/text/TextObject.h"
#include "platform/story/text/CStory.h"

namespace {
constexpr int ExcerptLength = 10;
} // namespace

CString WebSiteTextObjectError::WholeTextOf(const DrawObject& object)
{
    // A table's cells each hold a story of their own, so the first story
    // alone may be an empty cell; the frames of a chain share one.
    const auto* text = dynamic_cast<const TextObject*>(&object);
    if (!text || text->GetColumnCount() <= 1)
        return object.GetText();
    std::vector<const Story::CStory*> seen;
    QString whole;
    for (int i = 0; i < text->GetColumnCount(); ++i) {
        const Story::CStory* story = text->GetStory(i);
        if (!story || std::find(seen.begin(), seen.end(), story) != seen.end())
            continue;
        seen.push_back(story);
        const QString part = story->GetText().ToQString().trimmed();
        if (part.isEmpty())
            continue;
        if (!whole.isEmpty())
            whole += u' ';
        whole += part;
    }
    // With stories that are all blank the result is empty; only when no column gave a story does
    // the object's own text stand in.
    return seen.empty() ? object.GetText() : CString(whole);
}

WebSiteTextObjectError::WebSiteTextObjectError(DornelDoc* document, bool active, Spread* spread,
                                               DrawObject* object)
    : WebSiteDrawObjectError(document, active, spread, object),
      m_strExcerpt(object ? MakeExcerpt(WholeTextOf(*object)) : CString())
{
}

CString WebSiteTextObjectError::MakeExcerpt(const CString& text)
{
    const QString trimmed = text.ToQString().trimmed();
    QString excerpt = trimmed.left(ExcerptLength);
    // Exactly ten characters stay as they are; "Hello world" has eleven and becomes "Hello
    // worl..".
    if (trimmed.size() > ExcerptLength)
        excerpt += QStringLiteral("..");
    return CString(excerpt);
}
