#pragma once

#include "platform/gdi/DocResource.h"

namespace VorelGDI {

// A vector picture in the WMF format.
class MetafileResource : public DocResource
{
    DECLARE_DYNAMIC(MetafileResource)

public:
    MetafileResource() = default;
    ~MetafileResource() override = default;
};

} // namespace VorelGDI
