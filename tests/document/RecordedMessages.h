#pragma once

#include <vector>

#include "model/resources/ResourcePrompts.h"
#include "platform/mfc/DialogResults.h"

// The string numbers of the messages shown while it lives, each answered OK.
class RecordedMessages : public IResourcePrompts
{
public:
    RecordedMessages() { IResourcePrompts::Set(this); }
    ~RecordedMessages() override { IResourcePrompts::Set(nullptr); }
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;
    int ShowText(UINT id, const CString&, UINT) override
    {
        shown.push_back(id);
        return IDOK;
    }
    std::vector<UINT> shown;
};
