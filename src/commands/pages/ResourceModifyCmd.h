#pragma once

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"

class DornelDoc;
class DrawObject;
namespace Story {
class CGlyphPlaceHolder;
}
namespace VorelGDI {
class DocResource;
}

// Gives a picture, sound or video object another resource ("Modify
// Resource"). Do and Redo put the new resource in, Undo the old one; an
// object of a kind that does not take the resource stays as it is.
class ResourceModifyCmd : public DocumentCmd
{
public:
    // Without a place holder the object's own anchor in text is taken.
    ResourceModifyCmd(DornelDoc& document, DrawObject& object, VorelGDI::DocResource* oldResource,
                      VorelGDI::DocResource* newResource, Story::CGlyphPlaceHolder* placeHolder = nullptr);
    ~ResourceModifyCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using DocumentCmd::Do;
    void Do() override;

private:
    void Put(VorelGDI::DocResource* resource);

    DornelDoc& m_document;
    DrawObject& m_object;
    Kernel::CPtr<Story::CGlyphPlaceHolder> m_pPlaceHolder;
    Kernel::CPtr<VorelGDI::DocResource> m_pOldResource;
    Kernel::CPtr<VorelGDI::DocResource> m_pNewResource;
};
