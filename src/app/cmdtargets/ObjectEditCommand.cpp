#include "app/cmdtargets/ObjectEditCommand.h"

#include "app/cmdtargets/WebObjectEditor.h"

UINT GetObjectEditCommand(const DrawObject* object)
{
    // The same command the page's edit actions post: one table of classes.
    return WebObjectEditor::GetEditCommandId(object);
}
