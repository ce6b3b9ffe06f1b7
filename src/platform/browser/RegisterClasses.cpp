#include "platform/browser/WebBrowser.h"

// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
void RegisterPlatformBrowserClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(WebBrowser));
}
