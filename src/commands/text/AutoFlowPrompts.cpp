/*
 * Holds the one installed prompt object for the flow commands and answers 0 while none is
 * installed.
 */
#include "commands/text/AutoFlowPrompts.h"

namespace {
IAutoFlowPrompts* g_pPrompts = nullptr;
} // namespace

IAutoFlowPrompts* IAutoFlowPrompts::Get()
{
    return g_pPrompts;
}

void IAutoFlowPrompts::Set(IAutoFlowPrompts* prompts)
{
    g_pPrompts = prompts;
}

int IAutoFlowPrompts::FrameSize()
{
    return g_pPrompts ? g_pPrompts->AskFrameSize() : 0;
}
