#pragma once

#include "model/pictures/PictureObject.h"
#include "platform/kernel/CPtr.h"

namespace VorelGDI {
class MetafileResource;
class SMetaFileResource;
} // namespace VorelGDI

// What the two metafile pictures share: a held metafile resource of the
// kind's type, shown at the resource's natural size, named and exported as
// a metafile, its colours read from the metafile, drawn content first and
// guide after, never a closed shape. The kinds add how they take, store and
// play their resource.
template <typename Resource> class MetafilePictureObject : public PictureObject
{
public:
    ~MetafilePictureObject() override;

    VorelGDI::DocResource* GetResource() const override;
    CSize GetDefaultSize() const override;
    bool IsClosedShape(bool allowThreeD) const override;
    CString GetTypeName() const override;
    UINT GetExportPrefixId() const override;
    bool FillColourMapper(VorelGDI::CColourMapper& mapper) override;
    int GetPlayMetafileAs() const override;
    int Render(VorelGDI::CRenderContextStack& context) override;

protected:
    MetafilePictureObject();

    // The picture part and a share of the source's resource.
    void CopyMetafilePicture(const MetafilePictureObject& source);

    Kernel::CPtr<Resource> m_pResource;
};
