#pragma once

#include "platform/common/VCBaseCommandTarget.h"

// Undo and redo over a document's command stack; its two kinds serve the
// document view and the story editor. Without execute-id mapping, as the
// undo drop-downs keep their own lists.
class UndoCmdTarget : public VCBaseCommandTarget
{
    DECLARE_DYNAMIC(UndoCmdTarget)
};
