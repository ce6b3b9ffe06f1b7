// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "platform/mfc/CObject.h"
#include "web/forms/StdObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormLayoutMgrBase.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"
#include "web/forms/WebFormValidationInfo.h"

// Builds the attribute tables, then registers the classes, and has to run before any of them is
// looked up by name. A new class of this library needs its own entry in the array to be found that
// way.
void RegisterWebFormsClasses()
{
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(WebFormObject),
        RUNTIME_CLASS(StdObject),
        RUNTIME_CLASS(WebFormValidationInfo),
        RUNTIME_CLASS(WebFormBaseObject),
        RUNTIME_CLASS(WebFormButtonObject),
        RUNTIME_CLASS(WebFormCaptchaObject),
        RUNTIME_CLASS(WebFormCheckboxObject),
        RUNTIME_CLASS(WebFormComboboxObject),
        RUNTIME_CLASS(WebFormEditObject),
        RUNTIME_CLASS(WebFormFileObject),
        RUNTIME_CLASS(WebFormLayoutMgrBase),
        RUNTIME_CLASS(WebFormRadioObject),
        RUNTIME_CLASS(WebFormTextAreaObject),
    };
    // These calls are made for their side effect; the returned tables are dropped. StdObject and
    // WebFormBaseObject keep theirs as function statics built on the first call, so building them
    // here means a lookup by runtime class, as in StdObject's comparison of held objects, does not
    // depend on earlier use of the class.
    StdObject::GetAttributeTable();
    WebFormBaseObject::GetAttributeTable();
    WebFormButtonObject::GetAttributeTable();
    WebFormCheckboxObject::GetAttributeTable();
    WebFormCaptchaObject::GetAttributeTable();
    WebFormComboboxObject::GetAttributeTable();
    WebFormEditObject::GetAttributeTable();
    WebFormFileObject::GetAttributeTable();
    WebFormTextAreaObject::GetAttributeTable();
    WebFormRadioObject::GetAttributeTable();
    WebFormValidationInfo::GetAttributeTable();
    for (const CRuntimeClass* cls : classes)
        if (cls)
            CRuntimeClass::Register(cls);
}
