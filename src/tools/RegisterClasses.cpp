// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "tools/MouseTool.h"
#include "tools/PanTool.h"
#include "tools/RotateTool.h"
#include "tools/SelectTool.h"
#include "tools/text/ArtTextEditTool.h"
#include "tools/text/FrameEditTool.h"
#include "tools/text/MultiTextTool.h"

void RegisterToolsClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(MouseTool));
    CRuntimeClass::Register(RUNTIME_CLASS(PanTool));
    CRuntimeClass::Register(RUNTIME_CLASS(RotateTool));
    CRuntimeClass::Register(RUNTIME_CLASS(SelectTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ArtTextEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(FrameEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(MultiTextTool));
}
