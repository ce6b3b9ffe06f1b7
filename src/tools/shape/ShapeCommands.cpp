/*
 * Maps a shape command to its library index by a linear search of one of two fixed tables, one for
 * quick shapes and one for shaped frames.
 */
#include "tools/shape/ShapeCommands.h"

#include <utility>

namespace {

// Commands 35182 to 35193 and 35206 have no row here, so QuickShapeIndex gives 0 for them.
constexpr std::pair<UINT, int> kQuickShapes[] = {
    {35171, 5},  {35172, 12}, {35173, 33}, {35174, 9},  {35175, 36}, {35176, 22}, {35177, 28}, {35178, 7},
    {35179, 3},  {35180, 1},  {35181, 37}, {35194, 35}, {35195, 18}, {35196, 13}, {35197, 29}, {35198, 25},
    {35199, 10}, {35200, 15}, {35201, 4},  {35202, 8},  {35203, 6},  {35204, 21}, {35205, 31}, {35207, 30},
    {35208, 19}, {35209, 14}, {35210, 2},  {35211, 26}, {35212, 11}, {35213, 23}, {35214, 20}, {35215, 27},
    {35216, 24}, {35217, 17}, {35218, 16},
};

constexpr std::pair<UINT, int> kShapedFrames[] = {
    {35182, 9},  {35183, 28}, {35184, 1},  {35185, 13}, {35186, 29}, {35187, 25},
    {35188, 4},  {35190, 30}, {35191, 19}, {35192, 26}, {35193, 24},
};

template <std::size_t N> int Find(const std::pair<UINT, int> (&table)[N], UINT id)
{
    for (const auto& [command, index] : table)
        if (command == id)
            return index;
    // No row in either table holds index 0, so 0 can only mean that the command was not found.
    return 0;
}

} // namespace

namespace ShapeCommands {

int QuickShapeIndex(UINT commandId)
{
    return Find(kQuickShapes, commandId);
}

int ShapedFrameIndex(UINT commandId)
{
    return Find(kShapedFrames, commandId);
}

} // namespace ShapeCommands
