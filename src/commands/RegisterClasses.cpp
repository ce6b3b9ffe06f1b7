// Adds this library's run-time classes to the by-name registry. Static
// libraries drop object files nothing references, so registration is an
// explicit call that main and every test's main make.
#include "commands/pages/DeleteBookmarkCmd.h"
#include "commands/DornelCmdStack.h"
#include "commands/objects/DropShadowParams.h"
#include "commands/styles/ObjectStyleCommandMakers.h"
#include "commands/shapes/PictureReplacer.h"
#include "commands/objects/FeatherParams.h"
#include "commands/objects/ReflectionParams.h"
#include "commands/SelectionCmd.h"
#include "platform/mfc/CObject.h"

void RegisterCommandsClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(SelectionCmd));
    CRuntimeClass::Register(RUNTIME_CLASS(DropShadowParams));
    DropShadowParams::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(FeatherParams));
    FeatherParams::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(ReflectionParams));
    ReflectionParams::GetAttributeTable();
    RegisterObjectStyleCommandMakers();
    DeleteBookmarkCmd::RegisterMaker();
    // Documents made from here on get the stack that runs this library's
    // commands.
    DornelCmdStack::InstallAsDocumentStack();
    PictureReplacer::Install();
}
