#pragma once

#include "platform/gdi/DocResource.h"

namespace VorelGDI {

// An Encapsulated PostScript file.
class EPSResource : public DocResource
{
    DECLARE_DYNAMIC(EPSResource)

public:
    EPSResource() = default;
    ~EPSResource() override = default;
};

} // namespace VorelGDI
