/*
 * Looks up a run-time class by name through CRuntimeClass::FromName.
 */
#include "model/shapes/ToolClasses.h"

#include "platform/mfc/CObject.h"

namespace ToolClasses {

const CRuntimeClass* Find(const char* name)
{
    return CRuntimeClass::FromName(name);
}

} // namespace ToolClasses
