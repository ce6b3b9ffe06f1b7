#pragma once

#include "platform/gdi/MetafileResource.h"

namespace VorelGDI {

// A vector picture in the EMF format; a metafile resource.
class EnhMetafileResource : public MetafileResource
{
    DECLARE_DYNAMIC(EnhMetafileResource)

public:
    EnhMetafileResource() = default;
    ~EnhMetafileResource() override = default;
};

} // namespace VorelGDI
