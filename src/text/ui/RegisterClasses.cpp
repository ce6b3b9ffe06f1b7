// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "text/ui/StoryViewCfgOptions.h"
#include "text/ui/ThesaurusCommandDlg.h"

void RegisterTextUiClasses()
{
    // The text commands open the thesaurus by name.
    CRuntimeClass::Register(RUNTIME_CLASS(ThesaurusCommandDlg));
    // The story editor's settings file names its class.
    CRuntimeClass::Register(RUNTIME_CLASS(StoryViewCfgOptions));
}
