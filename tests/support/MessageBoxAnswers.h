#pragma once

#include <vector>

#include <QString>

#include "platform/mfc/CString.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"

// The application for a test's life: every message box is noted (its
// text's number, its text as the user reads it and its type) and answered
// with the same button.
class MessageBoxAnswers : public CWinApp
{
public:
    explicit MessageBoxAnswers(int answer = IDOK) : answer(answer) {}
    int DoMessageBox(const CString& prompt, UINT type, UINT promptId) override
    {
        asked.push_back(promptId);
        texts.push_back(prompt.ToQString());
        types.push_back(type);
        return answer;
    }
    std::vector<UINT> asked;
    std::vector<QString> texts;
    std::vector<UINT> types;
    int answer;
};
