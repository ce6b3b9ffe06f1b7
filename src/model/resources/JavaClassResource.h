#pragma once

#include "model/resources/FileResource.h"

// A file resource holding the class file of a Java applet.
class JavaClassResource : public FileResource
{
    DECLARE_SERIAL(JavaClassResource)

public:
    // No rows of its own: the file resource's, after a schema of its own.
    static const AttributeTable<JavaClassResource>& GetAttributeTable();

    JavaClassResource() = default;
    explicit JavaClassResource(VorelGDI::CGDIResourceManager* manager) : FileResource(manager) {}
    JavaClassResource(const JavaClassResource& other) = default;
    ~JavaClassResource() override = default;

    using FileResource::operator=;
    virtual JavaClassResource& operator=(const JavaClassResource& other);

    // Schema 1, then the file resource's part.
    void Serialize(CArchive& ar) override;
};
