#pragma once

#include <QtGlobal>

#include <optional>

class CString;
class IPropHandler;
struct CRuntimeClass;

namespace VorelGDI {

class DocResource;

// The document's resource register as readers below the model see it: they
// add what they read, look resources up by file and share equal ones.
class IResManager
{
public:
    virtual ~IResManager() = default;

    // Adds the resource the handler is; false when it is no resource or is
    // listed already.
    virtual bool AddResource(IPropHandler* resource) = 0;
    // The first listed resource of that file (ignoring case) and embedding,
    // of exactly the class when one is given. Without a time the file's
    // modification time is read (none when it cannot be); an embedded
    // resource is taken only when its stored time equals it.
    virtual DocResource* FindResource(const CString& fileName, bool embedded, const CRuntimeClass* cls,
                                      std::optional<qint64> timeStamp) = 0;
    // The first listed resource that compares equal to the handler's
    // resource; null for none.
    virtual IPropHandler* FindEqualResource(IPropHandler* resource) = 0;
    // The listed resource equal to the handler's, or, when none is, the
    // handler's resource, added; null when the handler is no resource.
    virtual IPropHandler* ShareResource(IPropHandler* resource) = 0;
};

} // namespace VorelGDI
