#pragma once

#include <vector>

#include "platform/mfc/CString.h"

class DrawObject;

// The parts of a theme graphic's drawing that rules address by label
// (exact, case-sensitive; several parts may share one).
namespace ThemeGraphicObjectSearch {

// Appends, in pre-order, every child of the parent with the label; with
// recurse, the children's subtrees too, matched or not.
void FindObjectsByName(std::vector<DrawObject*>& found, DrawObject* parent, const CString& label, bool recurse);
DrawObject* FindFirstObjectByName(DrawObject* parent, const CString& label, bool recurse);
bool HasObjectNamed(DrawObject* parent, const CString& label);

} // namespace ThemeGraphicObjectSearch
