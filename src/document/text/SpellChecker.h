#pragma once

#include <vector>

#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CString.h"

class ProofLists;
namespace Story {
class CLogRange;
class CSelection;
} // namespace Story

// The document's spell checker, working from the document's proofing
// lists (not owned).
class SpellChecker : public Kernel::CRefCount
{
public:
    explicit SpellChecker(ProofLists* lists) : m_pProofLists(lists) {}

    ProofLists* GetProofLists() const { return m_pProofLists; }

    // The misspelt word at the selection: its range and the suggestions in
    // the order the checker ranks them. False when the word there is
    // spelt right; with no spelling engine installed, no word is misspelt.
    bool GetMisspeltWord(const Story::CSelection& selection, Story::CLogRange& range,
                         std::vector<CString>& suggestions) const;
    // Adds the word to the user's own dictionary; false when it refuses the
    // word (there is none without a spelling engine).
    bool AddToPersonalDictionary(const CString& word);
    // Marks the word's occurrences in the document for checking again.
    void RecheckWord(const CString& word);

private:
    ProofLists* m_pProofLists;
};
