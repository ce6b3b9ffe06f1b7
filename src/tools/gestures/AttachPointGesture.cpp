#include "tools/gestures/AttachPointGesture.h"

AttachPointGesture::AttachPointGesture(SelectTool& tool) : DragGesture(tool)
{
}
