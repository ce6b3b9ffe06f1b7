// Adds this library's run-time classes to the by-name registry.
#include "gallery/ui/CMediaBar.h"
#include "gallery/ui/CachingWebBrowser.h"

void RegisterGalleryUiClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CachingWebBrowser));
    CRuntimeClass::Register(RUNTIME_CLASS(CMediaBar));
}
