/*
 * Keeps resource and destination pairs through raw pointers that the list deletes, so each
 * operation here settles who owns a pair at every moment. Copying and loading build the new pairs
 * in a local vector of unique_ptr, and only then clear the list and release them into it, so an
 * exception on the way frees the half-built pairs and keeps the old ones. Loading a site list
 * chooses between two formats and filters the result.
 */
#include "model/resources/ResourceOutputPairList.h"

#include <algorithm>
#include <memory>

#include "model/resources/FileResourceList.h"
#include "model/resources/ResourceOutputPair.h"
#include "platform/mfc/CArchive.h"

namespace {

bool IsEmptyPair(const ResourceOutputPair* pair)
{
    // The null test comes first because the other two need a resource to ask. A name without data,
    // or data without a name, is enough to keep the pair.
    const Kernel::CPtr<VorelGDI::DocResource> resource = pair->GetResource();
    return !resource || (resource->GetFileName().IsEmpty() && resource->GetDataSize() == 0);
}

} // namespace

ResourceOutputPairList::ResourceOutputPairList(const ResourceOutputPairList& other)
{
    *this = other;
}

ResourceOutputPairList& ResourceOutputPairList::operator=(const ResourceOutputPairList& other)
{
    // Without this, self-assignment would swap every pair for a copy and delete the ones others
    // may still point to.
    if (this == &other)
        return *this;
    std::vector<std::unique_ptr<ResourceOutputPair>> copies;
    copies.reserve(other.m_data.size());
    for (const ResourceOutputPair* pair : other.m_data)
        copies.push_back(std::make_unique<ResourceOutputPair>(*pair));
    Clear(true);
    for (std::unique_ptr<ResourceOutputPair>& copy : copies)
        m_data.push_back(copy.release());
    return *this;
}

ResourceOutputPairList::~ResourceOutputPairList()
{
    Clear(true);
}

void ResourceOutputPairList::Clear(bool deletePairs)
{
    if (deletePairs) {
        for (ResourceOutputPair* pair : m_data)
            delete pair;
    }
    // When deletePairs is false the pointers are merely forgotten here, so the caller must already
    // hold them.
    m_data.clear();
}

void ResourceOutputPairList::RemoveEmptyResources(bool deletePairs)
{
    // A partition rather than remove_if, which leaves unspecified values in the tail, where the
    // pointers to delete must still be found. The list a, empty, b becomes a, b, empty, and
    // firstRemoved points at the third.
    const auto firstRemoved = std::stable_partition(m_data.begin(), m_data.end(),
                                                    [](const ResourceOutputPair* pair) { return !IsEmptyPair(pair); });
    if (deletePairs) {
        for (auto it = firstRemoved; it != m_data.end(); ++it)
            delete *it;
    }
    m_data.erase(firstRemoved, m_data.end());
}

void ResourceOutputPairList::AppendFileResources(const FileResourceList& resources)
{
    for (INT_PTR i = 0; i < resources.GetSize(); ++i) {
        auto pair = std::make_unique<ResourceOutputPair>(Kernel::CPtr<VorelGDI::DocResource>(resources[i]), nullptr);
        pair->ResetOutput();
        m_data.push_back(pair.release());
    }
}

void ResourceOutputPairList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(m_data.size());
        for (const ResourceOutputPair* pair : m_data)
            ar.WriteObject(pair);
        return;
    }
    DWORD count = 0;
    ar >> count;
    // Each pair takes at least a two-byte tag.
    if (count > ar.GetRemaining() / 2)
        throw CArchiveException(CArchiveException::badIndex);
    std::vector<std::unique_ptr<ResourceOutputPair>> read;
    // The count has passed the check against the bytes left, which bounds this allocation: 10
    // bytes left allow at most 5 pairs.
    read.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        auto* pair = static_cast<ResourceOutputPair*>(ar.ReadNewObject(RUNTIME_CLASS(ResourceOutputPair)));
        if (!pair)
            throw CArchiveException(CArchiveException::badClass);
        read.emplace_back(pair);
    }
    Clear(true);
    for (std::unique_ptr<ResourceOutputPair>& pair : read)
        m_data.push_back(pair.release());
}

void ResourceOutputPairList::SerializeSiteList(CArchive& ar, int documentFormat)
{
    // Storing takes this branch whatever documentFormat says, so the older layout is only ever
    // read.
    if (ar.IsStoring() || documentFormat >= ResourceOutputPair::kFirstPairFormat) {
        Serialize(ar);
    } else {
        FileResourceList older;
        older.Serialize(ar);
        Clear(true);
        AppendFileResources(older);
    }
    if (ar.IsLoading())
        RemoveEmptyResources(true);
}
