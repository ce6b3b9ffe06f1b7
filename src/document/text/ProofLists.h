#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// The document's own proofing words: words to accept and words to skip
// while checking its spelling.
class ProofLists
{
public:
    const std::vector<CString>& GetAcceptedWords() const { return m_accepted; }
    const std::vector<CString>& GetIgnoredWords() const { return m_ignored; }
    // A word already listed is not added again.
    void AddAcceptedWord(const CString& word) { AddOnce(m_accepted, word); }
    void AddIgnoredWord(const CString& word) { AddOnce(m_ignored, word); }

private:
    static void AddOnce(std::vector<CString>& list, const CString& word);

    std::vector<CString> m_accepted;
    std::vector<CString> m_ignored;
};
