#pragma once

// The model's messages taken to the message-box service while it lives, as
// the program's start-up installs them, so that a test's script meets them.

#include "model/ui/ResourcePromptsService.h"

class ModelPromptsShown
{
public:
    ModelPromptsShown() { IResourcePrompts::Set(&m_service); }
    ~ModelPromptsShown() { IResourcePrompts::Set(nullptr); }
    ModelPromptsShown(const ModelPromptsShown&) = delete;
    ModelPromptsShown& operator=(const ModelPromptsShown&) = delete;

private:
    ResourcePromptsService m_service;
};
