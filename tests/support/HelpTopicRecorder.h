#pragma once

#include <vector>

#include "platform/mfc/CWinApp.h"

// The application while a test lives, keeping the help topics asked for.
class HelpTopicRecorder : public CWinApp
{
public:
    void WinHelpInternal(DWORD data, UINT) override { topics.push_back(data); }
    std::vector<DWORD> topics;
};
