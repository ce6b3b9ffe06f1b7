#pragma once

class CCmdUI;
class CView;

// Choosing a tool by its class name: the tools live in a library above the
// command targets, so they are found by run-time class.
namespace ToolByName {
// Makes the view's tool of the class current; nothing for a class that is
// not there.
void Choose(CView* view, const char* className);
// Enabled while the class exists; checked while the view's current tool is
// of exactly that class.
void Update(CCmdUI* ui, CView* view, const char* className);
} // namespace ToolByName
