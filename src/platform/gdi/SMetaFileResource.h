#pragma once

#include "platform/gdi/DocResource.h"

namespace VorelGDI {

// A vector picture in the program's own metafile format, which may also wrap an EPS file with its preview.
class SMetaFileResource : public DocResource
{
    DECLARE_DYNAMIC(SMetaFileResource)

public:
    SMetaFileResource() = default;
    ~SMetaFileResource() override = default;
};

} // namespace VorelGDI
