/*
 * Keeps one global pointer to the installed prompts; whoever installs an object must remove it
 * with a null Set before deleting it.
 */
#include "model/resources/ResourcePrompts.h"

#include "platform/mfc/DialogResults.h"

namespace {

IResourcePrompts* g_pPrompts = nullptr;

} // namespace

IResourcePrompts* IResourcePrompts::Get()
{
    return g_pPrompts;
}

void IResourcePrompts::Set(IResourcePrompts* prompts)
{
    g_pPrompts = prompts;
}

int IResourcePrompts::Show(UINT stringId, const CString& text, UINT type)
{
    return g_pPrompts ? g_pPrompts->ShowText(stringId, text, type) : IDCANCEL;
}
