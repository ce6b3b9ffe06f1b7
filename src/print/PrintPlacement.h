#pragma once

#include <vector>

#include "model/docmodel/Placement.h"

// A spread placed on a printer sheet, with the merge record it shows (-1
// for none).
struct PrintPlacement : Placement
{
    PrintPlacement() = default;
    explicit PrintPlacement(const Placement& placement, int record = -1) : Placement(placement), m_nIndex(record) {}

    int m_nIndex = -1;
};

using PrintPlacementList = std::vector<PrintPlacement>;
