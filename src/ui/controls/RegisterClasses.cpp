#include "ui/controls/PanelCtrl.h"

// Adds this library's run-time classes to the by-name registry: splitter
// windows make their panes by class name.
void RegisterUiControlsClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(PanelCtrl));
}
