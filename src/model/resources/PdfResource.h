#pragma once

#include "platform/gdi/DocResource.h"

// The resource of an imported PDF file. It is never copied into a
// published site.
class PdfResource : public VorelGDI::DocResource
{
    DECLARE_SERIAL(PdfResource)

public:
    PdfResource() = default;
    explicit PdfResource(VorelGDI::CGDIResourceManager* manager) : VorelGDI::DocResource(manager) {}
    // A resource without manager, assigned from the given one.
    explicit PdfResource(const VorelGDI::DocResource& other);
    PdfResource(const PdfResource& other) = default;
    ~PdfResource() override = default;

    using VorelGDI::DocResource::operator=;
    virtual PdfResource& operator=(const PdfResource& other);

    // Always false: publishing leaves PDF files out.
    bool CopyResourceTo(const CString& path) override;
    // The bytes are what a PDF picture draws from.
    bool LoadResource(const VorelGDI::tagImportInfo* info) override;

    // Schema 1, then the library's part.
    void Serialize(CArchive& ar) override;
};
