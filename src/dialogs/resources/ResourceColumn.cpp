/*
 * Builds the starting column list by counting through the type numbers, so its order follows the
 * enum.
 */
#include "dialogs/resources/ResourceColumn.h"

#include "dialogs/resources/ResourceColumnType.h"

std::vector<ResourceColumn> ResourceColumn::DefaultList()
{
    std::vector<ResourceColumn> columns;
    for (int type = RCT_Name; type <= RCT_PlacedHeight; ++type)
        columns.push_back({type, true, 0});
    return columns;
}
