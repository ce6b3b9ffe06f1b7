/*
 * Holds the installed prompt in a file-local pointer that Set replaces and Ask reads at each call,
 * answering -1 while it is null.
 */
#include "commands/clipboard/IInsertDocumentPrompt.h"

namespace {

IInsertDocumentPrompt* g_pPrompt = nullptr;

} // namespace

IInsertDocumentPrompt* IInsertDocumentPrompt::Get()
{
    return g_pPrompt;
}

void IInsertDocumentPrompt::Set(IInsertDocumentPrompt* prompt)
{
    g_pPrompt = prompt;
}

int IInsertDocumentPrompt::Ask(const Question& question)
{
    return g_pPrompt ? g_pPrompt->AskPageSize(question) : -1;
}
