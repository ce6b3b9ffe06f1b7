#include "model/resources/PdfResource.h"

#include "platform/common/VCFF.h"

IMPLEMENT_SERIAL(PdfResource, VorelGDI::DocResource, 1)

PdfResource::PdfResource(const VorelGDI::DocResource& other)
{
    VorelGDI::DocResource::operator=(other);
}

PdfResource& PdfResource::operator=(const PdfResource& other)
{
    VorelGDI::DocResource::operator=(other);
    return *this;
}

bool PdfResource::CopyResourceTo(const CString&)
{
    return false;
}

bool PdfResource::LoadResource(const VorelGDI::tagImportInfo*)
{
    SetLoaded(EmbedOriginal());
    return IsLoaded();
}

void PdfResource::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 1, 1);
    VorelGDI::DocResource::Serialize(ar);
}
