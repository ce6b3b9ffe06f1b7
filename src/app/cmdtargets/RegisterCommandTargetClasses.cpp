/*
 * Passes the class object of 35 command target types to CRuntimeClass::Register, one call per
 * type, all from a single function with no state of its own. RUNTIME_CLASS refers to a static
 * member of the named class, so each type needs its full header included above and a run-time
 * class declaration such as DECLARE_DYNCREATE. The include list and the call list therefore change
 * together: a new command target takes one line in each.
 */
#include "app/cmdtargets/RegisterCommandTargetClasses.h"

#include "app/cmdtargets/ArrangeCmdTarget.h"
#include "app/cmdtargets/ClipboardCmdTarget.h"
#include "app/cmdtargets/CropCmdTarget.h"
#include "app/cmdtargets/CurveCmdTarget.h"
#include "app/cmdtargets/DockTabCmdTarget.h"
#include "app/cmdtargets/FileCmdTarget.h"
#include "app/cmdtargets/FillsCmdTarget.h"
#include "app/cmdtargets/FormCmdTarget.h"
#include "app/cmdtargets/FrameCmdTarget.h"
#include "app/cmdtargets/GeneralCmdTarget.h"
#include "app/cmdtargets/HelpCmdTarget.h"
#include "app/cmdtargets/HtmlPreviewCmdTarget.h"
#include "app/cmdtargets/InsertCmdTarget.h"
#include "app/cmdtargets/LayerCmdTarget.h"
#include "app/cmdtargets/LogoCmdTarget.h"
#include "app/cmdtargets/MainUndoCmdTarget.h"
#include "app/cmdtargets/ObStyleCmdTarget.h"
#include "app/cmdtargets/ObjectBrowserCmdTarget.h"
#include "app/cmdtargets/PrintCmdTarget.h"
#include "app/cmdtargets/SnapCmdTarget.h"
#include "app/cmdtargets/StoryViewCmdTarget.h"
#include "app/cmdtargets/StoryViewUndoCmdTarget.h"
#include "app/cmdtargets/TableCmdTarget.h"
#include "app/cmdtargets/ThemeGraphicCmdTarget.h"
#include "app/cmdtargets/ToolCmdTarget.h"
#include "app/cmdtargets/ToolsCmdTarget.h"
#include "app/cmdtargets/TransCmdTarget.h"
#include "app/cmdtargets/ViewCmdTarget.h"
#include "app/cmdtargets/WebFormCmdTarget.h"
#include "app/cmdtargets/WindowCmdTarget.h"
#include "app/cmdtargets/WizardCmdTarget.h"
#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "app/cmdtargets/BaseCmdTarget.h"
#include "app/cmdtargets/DNXTPBaseCmdTarget.h"
#include "app/cmdtargets/UndoCmdTarget.h"

// Must run before the first lookup of one of these names, since a class is found by name only once
// it is registered. Because every class is named directly, its object file is also referenced from
// here, which keeps a linker from dropping it when the targets sit in a static library.
void RegisterCommandTargetClasses()
{
    // The three general classes come ahead of the concrete ones. They are bases as well as
    // entries: SnapCmdTarget derives from the first, StoryViewCmdTarget from the second and
    // StoryViewUndoCmdTarget from the third.
    CRuntimeClass::Register(RUNTIME_CLASS(BaseCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(DNXTPBaseCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(UndoCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(FillsCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(TransCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(ViewCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(ToolCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(CropCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(TableCmdTarget));
    // This class has PrintEngine as a second base. Its run-time class belongs to the BaseCmdTarget
    // side, so code that creates it by name has to cast to reach the engine.
    CRuntimeClass::Register(RUNTIME_CLASS(PrintCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(GeneralCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(FileCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(InsertCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(ToolsCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(ArrangeCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(FrameCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(CurveCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(HelpCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(WizardCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(ClipboardCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(ObStyleCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(LayerCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(FormCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(WebFormCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(DockTabCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(ObjectBrowserCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(WindowCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(SnapCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(WizardModeCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(LogoCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(HtmlPreviewCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(MainUndoCmdTarget));
    // These last two serve the story editor: one for undo and redo, one for its other commands.
    CRuntimeClass::Register(RUNTIME_CLASS(StoryViewUndoCmdTarget));
    CRuntimeClass::Register(RUNTIME_CLASS(StoryViewCmdTarget));
}
