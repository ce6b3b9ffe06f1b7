#include "model/text/CStoryProxy.h"

IMPLEMENT_SERIAL(CStoryProxy, Story::CStory, VERSIONABLE_SCHEMA | 10)

void SetStoryHtmlFrameFlag(Story::CStory* story, bool html)
{
    if (auto* proxy = dynamic_cast<CStoryProxy*>(story))
        proxy->SetHtmlFrame(html);
}

CString GetStoryDisplayName(Story::CStory* story, int characters)
{
    if (!story)
        return CString();
    // The story's text as GetText joins it, only as far as the name needs.
    QString text;
    for (int index = 0; index < story->GetParagraphCount(); ++index) {
        if (index > 0)
            text += u'\n';
        text += story->GetParagraph(index)->GetText().ToQString();
        if (text.contains(u'\n') || text.size() >= characters)
            break;
    }
    qsizetype end = text.indexOf(u'\n');
    if (end < 0)
        end = text.size();
    return CString(text.left(std::min<qsizetype>(end, characters)));
}
