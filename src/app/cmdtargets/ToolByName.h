#pragma once

#include "platform/mfc/Types.h"

class CCmdUI;
class CView;

// Choosing a tool by its class name: the tools live in a library above the
// command targets, so they are found by run-time class.
namespace ToolByName {
// Makes the view's tool of the class current; nothing for a class that is
// not there. A tool that several commands choose, each with its own
// flavour (IToolChoiceOption), gets the command first.
void Choose(CView* view, const char* className, UINT commandId = 0);
// Enabled while the class exists; checked while the view's current tool is
// of exactly that class (and, for a tool with flavours, set up as the
// command sets it).
void Update(CCmdUI* ui, CView* view, const char* className, UINT commandId = 0);
} // namespace ToolByName
