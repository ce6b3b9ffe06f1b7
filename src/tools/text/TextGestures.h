#pragma once

#include <memory>

class DragGesture;
class TextEditTool;

// The drag gestures of the text tools' own pointer states.
namespace TextGestures {

// Null for a state no text gesture belongs to.
std::unique_ptr<DragGesture> Create(int state, TextEditTool& tool);

} // namespace TextGestures
