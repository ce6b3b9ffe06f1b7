#pragma once

#include "model/resources/ResourcePrompts.h"

// The model's messages shown through the program's message-box service
// (and so answered by its script in tests). The application installs one
// at start-up (IResourcePrompts::Set).
class ResourcePromptsService : public IResourcePrompts
{
public:
    int ShowText(UINT stringId, const CString& text, UINT type) override;
};
