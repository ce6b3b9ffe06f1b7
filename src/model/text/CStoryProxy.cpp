#include "model/text/CStoryProxy.h"

IMPLEMENT_SERIAL(CStoryProxy, Story::CStory, VERSIONABLE_SCHEMA | 10)

void SetStoryHtmlFrameFlag(Story::CStory* story, bool html)
{
    if (auto* proxy = dynamic_cast<CStoryProxy*>(story))
        proxy->SetHtmlFrame(html);
}

CString GetStoryDisplayName(Story::CStory* story, int characters)
{
    if (!story || story->GetParagraphCount() == 0)
        return CString();
    // The name ends at the first paragraph's end or line break, so only
    // that paragraph's first glyphs are read, not its whole text.
    const Story::CParagraph& first = *story->GetParagraph(0);
    QString text;
    for (int index = 0; index < first.size() && text.size() < characters && !text.contains(u'\n'); ++index)
        if (const Story::CGlyph* glyph = first[index].GetGlyph(); !glyph->IsEop())
            text += glyph->GetText().ToQString();
    qsizetype end = text.indexOf(u'\n');
    if (end < 0)
        end = text.size();
    return CString(text.left(std::min<qsizetype>(end, characters)));
}
