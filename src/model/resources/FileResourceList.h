#pragma once

#include "model/resources/FileResource.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CArray.h"

// The file resources an object or an HTML code item uses, each held by a
// counted reference.
class FileResourceList : public CArray<Kernel::CPtr<FileResource>, const Kernel::CPtr<FileResource>&>
{
public:
    FileResourceList() = default;
    FileResourceList(const FileResourceList& other);
    FileResourceList& operator=(const FileResourceList& other);
    ~FileResourceList() override = default;

    // Releases every element, then empties the list.
    void RemoveAllReleasing();

    // The count as a 32-bit value, then each resource as a resource
    // reference of the document (merged with the document's equal ones
    // when read). A failed read leaves the list as it was.
    void Serialize(CArchive& ar) override;
};
