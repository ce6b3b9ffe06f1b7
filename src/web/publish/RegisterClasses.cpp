// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references), and
// installs what the document's folder rewrite needs of this library.
#include "platform/mfc/CObject.h"
#include "web/publish/WebObjectFolderReferences.h"

void RegisterWebPublishClasses()
{
    const CRuntimeClass* classes[] = {
        nullptr,
    };
    for (const CRuntimeClass* cls : classes)
        if (cls)
            CRuntimeClass::Register(cls);
    IWebFolderReferences::Install(&WebObjectFolderReferences::Instance());
}
