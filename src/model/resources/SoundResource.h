#pragma once

#include "model/resources/FileResource.h"

// A file resource holding a sound played by a page's sound object.
class SoundResource : public FileResource
{
    DECLARE_SERIAL(SoundResource)

public:
    // No rows of its own: the file resource's, after a schema of its own.
    static const AttributeTable<SoundResource>& GetAttributeTable();

    SoundResource() = default;
    explicit SoundResource(VorelGDI::CGDIResourceManager* manager) : FileResource(manager) {}
    SoundResource(const SoundResource& other) = default;
    ~SoundResource() override = default;

    using FileResource::operator=;
    virtual SoundResource& operator=(const SoundResource& other);

    // Schema 1, then the file resource's part.
    void Serialize(CArchive& ar) override;
};
