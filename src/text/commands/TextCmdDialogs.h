#pragma once

#include "commands/DialogByName.h"

class CView;

// The dialogs of the text commands live in the windows layer above; the
// helper makes them by run-time class name and talks to them through the
// small interfaces of this folder. A name nobody registered, or a class
// that does not have the interface, counts as a dialog cancelled.
namespace TextCmdDialogs {

template <typename Interface> Interface* Create(const char* className)
{
    return CreateDialogByName<Interface>(className);
}

} // namespace TextCmdDialogs
