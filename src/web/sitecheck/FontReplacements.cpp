/*
 * Passes a list of fonts to the installed site check host and merges the faces it returns into a
 * process-wide table.
 */
#include "web/sitecheck/FontReplacements.h"

#include "commands/CmdTransaction.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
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
    // Reached only after OK, so a cancelled dialog leaves the table alone; a font chosen again
    // overwrites its earlier face.
    for (const auto& [font, face] : replacements)
        GetFontReplacements()[font] = face;
    return true;
}
