#pragma once

#include <functional>

class Frame;
class TableObject;
namespace Story {
class CVisitorLayout;
} // namespace Story
namespace Table {
class CCell;
} // namespace Table

// The laid-out text of a frame: its text columns, then its notes' columns
// by their layouts.
void VisitFrameColumns(Story::CVisitorLayout& visitor, Frame& frame);
// Every cell of a table, row by row, each row from the left.
void ForEachTableCell(TableObject& table, const std::function<void(Table::CCell*)>& visit);
