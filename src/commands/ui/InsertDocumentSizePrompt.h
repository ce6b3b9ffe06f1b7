#pragma once

#include "commands/clipboard/IInsertDocumentPrompt.h"

// The page-size question through the page size dialog, as a paste of a
// site document asks it.
class InsertDocumentSizePrompt : public IInsertDocumentPrompt
{
public:
    int AskPageSize(const Question& question) override;
};
