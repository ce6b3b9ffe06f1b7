#pragma once

#include "platform/mfc/CArray.h"

class FileResourceList;
class ResourceOutputPair;

// The resources a site or an HTML code item publishes, each with its
// destination. The list owns its pairs.
class ResourceOutputPairList : public CArray<ResourceOutputPair*, ResourceOutputPair*>
{
public:
    ResourceOutputPairList() = default;
    ResourceOutputPairList(const ResourceOutputPairList& other);
    // A copy of each pair of the source, in order; the resources are shared.
    ResourceOutputPairList& operator=(const ResourceOutputPairList& other);
    ~ResourceOutputPairList() override;

    // Empties the list, deleting the pairs when asked.
    void Clear(bool deletePairs);
    // Takes out, keeping the order of the rest, every pair without a
    // resource or whose resource has neither a file name nor data.
    void RemoveEmptyResources(bool deletePairs);
    // Each resource of an older document's list as a pair of its own.
    void AppendFileResources(const FileResourceList& resources);

    // The count as a 32-bit value, then each pair as an object. A failed
    // read leaves the list as it was.
    void Serialize(CArchive& ar) override;
    // The document's site list: the pairs from the pair format on, an older
    // file-resource list before; empty resources are dropped after reading.
    void SerializeSiteList(CArchive& ar, int documentFormat);
};
