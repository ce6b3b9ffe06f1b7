#pragma once

#include "platform/common/VCBaseCommandTarget.h"

// The HTML preview commands; no execute-id mapping. Its handlers come with the family.
class HtmlPreviewCmdTarget : public VCBaseCommandTarget
{
    DECLARE_DYNCREATE(HtmlPreviewCmdTarget)
};
