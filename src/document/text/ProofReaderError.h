#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/story/text/CLogPos.h"

// One spelling error or grammar problem, handed to the proofing dialogs,
// which own it.
class ProofReaderError
{
public:
    // Whether the user may type a replacement of their own.
    bool editable = true;
    bool isSpelling = true;
    // -1 for a spelling error.
    int ruleId = -1;
    CString message;
    Story::CLogRange range;
    std::vector<CString> alternatives;
    // The misspelt word as checked, or the text of the problem.
    CString text;
};
