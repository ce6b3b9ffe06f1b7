#pragma once

#include <QByteArray>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class ResourceManager;

namespace VorelGDI {
class DocResource;
}

// What the model asks of the program's picture-filter manager, which lives
// above it (the import filters). The application installs one through
// ModelServices.
class IFilterManager
{
public:
    virtual ~IFilterManager() = default;

    // A document resource for the picture in the file, embedded or linked,
    // reusing the resource the store already holds for that path; null when
    // the file is no picture a filter reads.
    virtual Kernel::CPtr<VorelGDI::DocResource> ImportResource(const CString& path,
                                                               ResourceManager* resources, bool embed) = 0;
    // A document resource for picture data held in memory (always embedded);
    // null when no filter reads it.
    virtual Kernel::CPtr<VorelGDI::DocResource> ImportResourceFromMemory(const QByteArray& data,
                                                                         ResourceManager* resources) = 0;
};
