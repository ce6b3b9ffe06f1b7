#pragma once

#include "platform/kernel/CRefCount.h"

class ProofLists;

// The document's spell checker, working from the document's proofing
// lists (not owned).
class SpellChecker : public Kernel::CRefCount
{
public:
    explicit SpellChecker(ProofLists* lists) : m_pProofLists(lists) {}

    ProofLists* GetProofLists() const { return m_pProofLists; }

private:
    ProofLists* m_pProofLists;
};
