#include "model/resources/ResourcePrompts.h"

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
