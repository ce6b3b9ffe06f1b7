#pragma once

#include "tools/place/HTMLFragmentTool.h"

// Places a repeating HTML fragment, with no data source yet, and opens the
// code editor on it as for any fragment.
class MergeHTMLFragmentTool : public HTMLFragmentTool
{
    DECLARE_DYNCREATE(MergeHTMLFragmentTool)

public:
    MergeHTMLFragmentTool() = default;

    void Activate() override;
};
