#pragma once

#include "merge/IMergeRecordChooser.h"
#include "platform/mfc/CObject.h"

// The merge list as a provider's record selection asks for it.
class MergeImportPreviewRequest : public CObject, public IMergeRecordChooser
{
    DECLARE_DYNCREATE(MergeImportPreviewRequest)

public:
    bool Run(CADO_MM_Provider& provider) override;
};
