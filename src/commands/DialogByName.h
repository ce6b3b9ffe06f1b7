#pragma once

#include "platform/mfc/CObject.h"

// Dialogs live in the windows layers above the commands and the command
// targets; those make them by run-time class name and talk to them
// through small interfaces. A name nobody registered, or a class that does
// not have the interface, gives null, which counts as a dialog cancelled.
template <typename Interface> Interface* CreateDialogByName(const char* className)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    CObject* object = cls ? cls->CreateObject() : nullptr;
    if (auto* dialog = dynamic_cast<Interface*>(object))
        return dialog;
    delete object;
    return nullptr;
}
