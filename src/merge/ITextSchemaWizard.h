#pragma once

#include <vector>

#include "platform/mfc/CString.h"

// The schema wizard for a text file that has no description yet
// ("MergeTextSheetRequest", made by run-time class).
class ITextSchemaWizard
{
public:
    virtual ~ITextSchemaWizard() = default;
    // True with the section's lines when the user finished; false when
    // cancelled.
    virtual bool Run(const CString& path, std::vector<CString>& lines) = 0;
};
