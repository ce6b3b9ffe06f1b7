/*
 * Keeps a media object's file in its hyperlink and reads it back for titles and drawing. Readers
 * must expect no link at all, a link of another type and a file link without a file.
 */
#include "web/objects/MediaObjectLink.h"

#include <memory>

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/resources/ResourceHelpers.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/DocResource.h"

namespace MediaObjectLink {

void LinkToFile(DrawObject& object, VorelGDI::DocResource* media)
{
    // Setting a link leaves the old one to the caller.
    std::unique_ptr<Hyperlink> old(object.GetHyperlink());
    auto* link = new Hyperlink;
    link->SetFile(media, CString());
    // The old link is deleted on return, after the object has taken the new one, so the object is
    // not left pointing at a deleted link.
    object.SetHyperlink(link);
}

VorelGDI::DocResource* GetLinkedFile(const DrawObject& object)
{
    const Hyperlink* link = object.GetHyperlink();
    return link && link->GetType() == Hyperlink::File ? link->GetLinkFile() : nullptr;
}

CString GetLinkTitle(const DrawObject& object)
{
    if (VorelGDI::DocResource* file = GetLinkedFile(object))
        return VCFileName::GetFileTitle(file->GetFileName());
    const Hyperlink* link = object.GetHyperlink();
    return link ? link->GetURL() : CString();
}

void DropLeadingHash(VorelGDI::DocResource* picture)
{
    if (!picture)
        return;
    const CString& name = picture->GetFileName();
    // Just one character goes: "#clip.png" becomes "clip.png", but "##clip.png" becomes
    // "#clip.png".
    if (!name.IsEmpty() && name[0] == u'#')
        picture->SetFileName(name.Mid(1));
}

void DrawPicture(VorelGDI::CRenderContextStack& context, DrawObject& object, VorelGDI::DocResource* picture)
{
    const CRect box = object.GetBBox(true);
    if (const Hyperlink* link = object.GetHyperlink()) {
        const VorelGDI::DocResource* file = GetLinkedFile(object);
        // A file link whose file is null is labelled with its address as well.
        const CString name = file ? file->GetFileName() : link->GetURL();
        DrawResource(context, picture, box, &name);
    } else {
        DrawResource(context, picture, box);
    }
    object.RenderFormMarker(context);
}

} // namespace MediaObjectLink
