#pragma once

#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CObject.h"

namespace VorelGDI {

// A resource of a document (a picture, a metafile, a file), shared by its
// users through counted references (Kernel::CPtr). The kinds are told apart
// by run-time class.
class DocResource : public CObject, public Kernel::CRefCount
{
    DECLARE_DYNAMIC(DocResource)

public:
    ~DocResource() override = default;

protected:
    DocResource() = default;
    DocResource(const DocResource&) = default;
    DocResource& operator=(const DocResource&) = default;
};

} // namespace VorelGDI
