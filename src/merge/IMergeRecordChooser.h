#pragma once

class CADO_MM_Provider;

// The merge list over a provider's records ("MergeImportPreviewRequest",
// made by run-time class): the user leaves records out, filters and sorts
// them.
class IMergeRecordChooser
{
public:
    virtual ~IMergeRecordChooser() = default;
    // True when the user accepted the selection.
    virtual bool Run(CADO_MM_Provider& provider) = 0;
};
