#include "web/sitecheck/FontReplacements.h"

#include "commands/CmdTransaction.h"
#include "platform/gdi/VCInstalledFonts.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/sitecheck/ISiteCheckHost.h"

std::map<CString, CString>& GetFontReplacements()
{
    static std::map<CString, CString> table;
    return table;
}

bool AskFontReplacements(const std::vector<CString>& fonts, std::map<CString, CString>& replacements)
{
    ISiteCheckHost* host = ISiteCheckHost::Get();
    if (!host || !host->ReplaceFonts(fonts, replacements))
        return false;
    for (const auto& [font, face] : replacements)
        GetFontReplacements()[font] = face;
    return true;
}

void ReplaceFontsInStory(CmdTransaction& transaction, Story::CStory& story,
                         const std::map<CString, CString>& replacements)
{
    for (int p = 0; p < story.GetParagraphCount(); ++p)
    {
        Story::CParagraph* paragraph = story.GetParagraph(p);
        const int count = static_cast<int>(paragraph->size());
        int first = 0;
        while (first < count)
        {
            const Story::CGlyphAtts* atts = (*paragraph)[first].GetAtts();
            int last = first + 1;
            while (last < count && (*paragraph)[last].GetAtts() == atts)
                ++last;
            const CString font = atts ? atts->Get(Story::GlyphString::FontName) : CString();
            const auto found = replacements.find(font);
            if (found != replacements.end() && !found->second.IsEmpty() && found->second != font &&
                VCInstalledFonts::HasFont(found->second))
            {
                Story::CGlyphAttsDelta delta;
                delta.Add(Story::GlyphString::FontName, found->second);
                // A run that ends the paragraph stops before its break glyph.
                const int end = last >= count ? count - 1 : last;
                if (end <= first)
                {
                    first = last;
                    continue;
                }
                Story::CSelection range(Story::CLogPos(&story, p, first), Story::CLogPos(&story, p, end));
                transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyGlyphDelta(&delta)), &range);
            }
            first = last;
        }
    }
}
