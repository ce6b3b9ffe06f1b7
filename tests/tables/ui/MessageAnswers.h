#pragma once

#include <vector>

#include "platform/mfc/CWinApp.h"

// Answers every message box with one answer and remembers which were asked.
class MessageAnswers : public CWinApp
{
public:
    explicit MessageAnswers(int answer) : m_nAnswer(answer) {}
    int DoMessageBox(const CString&, UINT, UINT promptId) override
    {
        asked.push_back(promptId);
        return m_nAnswer;
    }
    std::vector<UINT> asked;

private:
    int m_nAnswer;
};
