#pragma once

#include "model/settings/ObjectPositions.h"
#include "model/settings/SharedRecordArray.h"

#include <memory>

// The captured contents of several pages, one ObjectPositions each; deletes
// them with itself.
class ObjectPosArray : public SharedRecordArray<std::unique_ptr<ObjectPositions>>
{
};
