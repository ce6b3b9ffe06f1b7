#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

class CArchive;
class PropertyExchange;
class WebOutputFile;


// A resource and where it is published: a site folder and an explicit file
// name, or, without one, a name made from the resource's file title.
//
// Stored forms: docs/formats.md "Resource output pairs".
class ResourceOutputPair : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ResourceOutputPair)

public:
    // Documents from this format on store the pair itself; older ones a
    // bare resource reference.
    static constexpr int kFirstPairFormat = 45;

    // The file resource and its output file.
    static const AttributeTable<ResourceOutputPair>& GetAttributeTable();

    ResourceOutputPair();
    // Shares the resource; copies the output file when one is given.
    ResourceOutputPair(Kernel::CPtr<VorelGDI::DocResource> resource, const WebOutputFile* outputFile);
    ResourceOutputPair(const ResourceOutputPair& other);
    ResourceOutputPair& operator=(const ResourceOutputPair& other);
    ~ResourceOutputPair() override;

    Kernel::CPtr<VorelGDI::DocResource> GetResource() const { return m_pResource; }
    void SetResource(Kernel::CPtr<VorelGDI::DocResource> resource) { m_pResource = std::move(resource); }
    const WebOutputFile& GetOutputFile() const { return *m_pOutputFile; }
    WebOutputFile& GetOutputFile() { return *m_pOutputFile; }
    // Copies the record into the pair's own.
    void SetOutputFile(const WebOutputFile& outputFile);

    // The published path: the folder's web path, then the explicit name, or
    // the name made from the resource's file title when the explicit name is
    // empty or is not one plain file name. Empty when there is no name.
    CString GetOutputPath() const;

    // After reading what was stored before pairs existed: the output file
    // becomes the one the file resource carried, or a new empty one.
    void ResetOutput();
    // No resource, an empty output file.
    void Reset();

    bool operator==(const ResourceOutputPair& other) const;
    bool operator!=(const ResourceOutputPair& other) const { return !(*this == other); }
    // The resource's hash combined with the output file's.
    virtual size_t GetHash() const;

    // Schema 0: the resource reference, then the output file.
    void Serialize(CArchive& ar) override;
    // The site's favourite icon: the pair from kFirstPairFormat on, a bare
    // resource reference before.
    void SerializeSiteIcon(CArchive& ar, int documentFormat);
    // "FileResource" and "WebOutputFile", each a nested object.
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
    std::unique_ptr<WebOutputFile> m_pOutputFile;
};
