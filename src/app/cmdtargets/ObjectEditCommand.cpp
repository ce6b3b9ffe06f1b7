#include "app/cmdtargets/ObjectEditCommand.h"

#include "model/DrawObject.h"

namespace {

constexpr UINT kReplacePicture = 34970;

} // namespace

UINT GetObjectEditCommand(const DrawObject* object)
{
    if (DrawObject::IsKindOfNamed(object, "PictureObject"))
        return kReplacePicture;
    return 0;
}
