#pragma once

#include "model/settings/MasterPositions.h"
#include "model/settings/SharedRecordArray.h"

#include <memory>

// The master records of the pages a page move touched; deletes its records
// with itself.
class MasterPosArray : public SharedRecordArray<std::unique_ptr<MasterPositions>>
{
};
