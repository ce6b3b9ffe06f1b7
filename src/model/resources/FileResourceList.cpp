/*
 * Copies, empties and archives a list of counted file references. Reading builds a separate list
 * and swaps it in at the end, so an exception on the way leaves the old elements in place.
 */
#include "model/resources/FileResourceList.h"

#include "model/resources/ResourceManager.h"
#include "platform/mfc/CArchive.h"

FileResourceList::FileResourceList(const FileResourceList& other)
{
    Copy(other);
}

FileResourceList& FileResourceList::operator=(const FileResourceList& other)
{
    Copy(other);
    return *this;
}

void FileResourceList::RemoveAllReleasing()
{
    for (Kernel::CPtr<FileResource>& resource : m_data)
        resource = nullptr;
    RemoveAll();
}

void FileResourceList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(m_data.size());
        for (const Kernel::CPtr<FileResource>& resource : m_data)
            ar.WriteObject(resource.get());
        return;
    }
    DWORD count = 0;
    ar >> count;
    // Each reference takes at least a two-byte tag.
    if (count > ar.GetRemaining() / 2)
        throw CArchiveException(CArchiveException::badIndex);
    std::vector<Kernel::CPtr<FileResource>> read;
    // The check above bounds this: with 10 bytes left, a count of 6 is already refused.
    read.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        Kernel::CPtr<VorelGDI::DocResource> resource;
        ReadResourceRef(ar, resource, RUNTIME_CLASS(FileResource));
        // The downcast relies on the run-time class passed to ReadResourceRef.
        read.push_back(Kernel::CPtr<FileResource>(static_cast<FileResource*>(resource.get())));
    }
    m_data.swap(read);
}
