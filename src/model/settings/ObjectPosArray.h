#pragma once

#include "model/settings/ObjectPositions.h"
#include "model/settings/SharedRecordArray.h"
#include "platform/kernel/CPtr.h"

// The captured contents of several pages, one ObjectPositions each.
class ObjectPosArray : public SharedRecordArray<Kernel::CPtr<ObjectPositions>>
{
};
