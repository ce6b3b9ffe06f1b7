#pragma once

#include "support/RoundTrip.h"

// The XML text of the object's property tree, as a package stores it; with
// writesAll the values at their defaults too.
inline QByteArray GalleryPropertyXml(IPropHandler& object, bool writesAll)
{
    VCClassPropertySession write(nullptr, writesAll, false);
    write.GetRoot()->PutObject(object.GetRuntimeClassName(), &object);
    return VCPropertyXml::Write(*write.GetRoot());
}
