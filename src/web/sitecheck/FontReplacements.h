#pragma once

#include <map>
#include <vector>

#include "platform/mfc/CString.h"
#include "web/export/checks/PublishProblemFixes.h"

class CmdTransaction;
namespace Story {
class CStory;
} // namespace Story

// The replacements chosen in the Replace Fonts dialog: font name to the
// face that replaces it (empty: keep the font). One table for the whole
// run of the program, never stored.
std::map<CString, CString>& GetFontReplacements();
// Asks for a replacement of each font (through the checker's host); true
// on OK, with the choices in the map and remembered in the table.
bool AskFontReplacements(const std::vector<CString>& fonts, std::map<CString, CString>& replacements);
