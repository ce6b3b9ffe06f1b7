#pragma once

#include "merge/ITextSchemaWizard.h"
#include "platform/mfc/CObject.h"

// The schema wizard as a text source without a description opens.
class MergeTextSheetRequest : public CObject, public ITextSchemaWizard
{
    DECLARE_DYNCREATE(MergeTextSheetRequest)

public:
    bool Run(const CString& path, std::vector<CString>& lines) override;
};
