#pragma once

namespace Story {
class CCmd;
}
namespace Table {
class CCell;
}

// Runs a text command, unrecorded, on the whole story of the cell in the
// cell's layout; takes the command over.
void ApplyToWholeStory(Table::CCell& cell, Story::CCmd* command);
