#pragma once

#include <vector>

#include "platform/common/VorelACC.h"

namespace Story {
class CStyleSheet;
}

// The program's keyboard-shortcut contexts: every command a key may send,
// by context and group, with the default keys of the accelerator tables.
// Built once at start-up; text editing's "Styles" group follows the
// document's styles.
VorelACC::Contexts& ShortcutContexts();

// Appends the program's contexts (0, 1, 2, 3, 5, 6) to the vector. The two
// picture studios that would add 8 and 9 are not part of this program.
void BuildShortcutContexts();
// Loads a context's name, its groups' names and rows' texts, and the
// default keys of its accelerator table; the number of its valid groups.
int LoadContextTexts(VorelACC::ContextDef& context);
// Fills context 0's slot with the "Browsers" group: a page and a site row
// for each preview browser, by display name, in list order.
void FillBrowserShortcuts(const std::vector<CString>& browserNames, int slot);
// Fills text editing's "Styles" group: one row per style of the sheet.
void RebuildStyleShortcuts(const Story::CStyleSheet& styleSheet);
