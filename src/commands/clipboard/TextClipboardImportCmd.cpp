/*
 * Overrides only the description of the inherited text import, loading string resource 1551
 * whatever length is asked for.
 */
#include "commands/clipboard/TextClipboardImportCmd.h"

#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_TEXT_PASTE = 1551;
} // namespace

TextClipboardImportCmd::~TextClipboardImportCmd() = default;

CString TextClipboardImportCmd::GetDescription(int) const
{
    return LoadResString(IDS_TEXT_PASTE);
}
