#pragma once

// What the picture kinds that show one document resource share: the stored
// forms of the resource reference, the play mode of metafiles, their
// colours for a colour mapper, PostScript pass-through and descriptions.

#include "model/pictures/PictureObject.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

namespace VorelGDI {
class CColourMapper;
class CGDIMetafile;
class CRenderContextStack;
} // namespace VorelGDI

namespace PictureResourceParts {

// The resource reference of an archive: written as an object; read as one of
// the class (or derived), shared with an equal resource of the reading
// document's manager. Anything else in the archive raises CArchiveException.
template <typename T> void SerializeResource(CArchive& ar, Kernel::CPtr<T>& resource)
{
    if (ar.IsStoring()) {
        ar.WriteObject(resource.get());
        return;
    }
    Kernel::CPtr<VorelGDI::DocResource> read;
    ReadResourceRef(ar, read, RUNTIME_CLASS(T));
    resource = dynamic_cast<T*>(read.get());
}

// "Resource" as an embedded property object; on reading, a value of another
// class (or none) leaves the reference as it was, and an equal resource the
// reading document holds is shared.
template <typename T> void ExchangeResource(PropertyExchange& ex, Kernel::CPtr<T>& resource)
{
    if (ex.IsStoring()) {
        WriteResourceProperty(ex.GetNode(), u"Resource", resource.get());
        return;
    }
    Kernel::CPtr<VorelGDI::DocResource> read;
    if (ReadResourceProperty(ex.GetNode(), u"Resource", read, RUNTIME_CLASS(T)))
        if (T* taken = dynamic_cast<T*>(read.get()))
            resource = taken;
}

// The picture's properties (the base picture's keys) and then "Resource",
// in the exchange's direction; false, and the resource left alone, when the
// picture's part fails.
template <typename T>
bool ExchangePictureProperties(PictureObject& picture, PropertyExchange& ex, Kernel::CPtr<T>& resource)
{
    if (!picture.PictureObject::ExchangeProperties(ex))
        return false;
    ExchangeResource(ex, resource);
    return true;
}

// Hands the resource to the setter when it is a T; false otherwise.
template <typename T, typename Setter> bool TakeAs(VorelGDI::DocResource* resource, Setter set)
{
    T* typed = dynamic_cast<T*>(resource);
    if (!typed)
        return false;
    set(typed);
    return true;
}

// The resource's natural size, else the fallback.
CSize NaturalSizeOr(VorelGDI::DocResource* resource, const CSize& fallback);

// The brush fill of a new vector picture: none.
void SetNoBrushFill(DrawObject& object);

// The width and height of a box.
CSize SizeOf(const CRect& box);

// Places the picture in the rectangle: identity transform, then the box
// (moved to the origin) mapped onto the rectangle.
void MapBoxOntoRect(PictureObject& picture, const CRect& box, const CRect& rect);
// The document's attribute defaults for the rectangle, when the object is in
// a document.
void ApplyDocumentDefaults(PictureObject& picture, const CRect& rect);
// The rectangle inset on every side by half the effective line width.
CRect InsetByHalfLine(const DrawObject& object, const CRect& rect);

// How the vector kinds draw: layer effects first; unless they drew the
// object, the content and then the frame guide over it; the form marker.
int RenderContentThenGuide(PictureObject& picture, VorelGDI::CRenderContextStack& rc);

// The play mode of a metafile kind: the override unless -1, else the
// document's "Play Metafile As", else 0.
int ResolvePlayMode(const PictureObject& picture, int playOverride);

// Sets the context's picture mode from a play mode and restores the mode it
// had when it ends.
class PicModeScope
{
public:
    PicModeScope(VorelGDI::CRenderContextStack& rc, int playMode);
    ~PicModeScope();
    PicModeScope(const PicModeScope&) = delete;
    PicModeScope& operator=(const PicModeScope&) = delete;

private:
    VorelGDI::CRenderContextStack& m_rc;
    int m_nOld;
};

// Plays the metafile into the rectangle with its colours through the
// context's colour passes (re-colour, shade, colour mapper...), which the
// context's own playing leaves out.
void PlayThroughColourPasses(VorelGDI::CRenderContextStack& rc, const VorelGDI::CGDIMetafile& metafile,
                             const CRect& rect);

// Every colour the metafile uses, mapped to itself; false without a
// metafile.
bool FillMapperFromMetafile(const VorelGDI::CGDIMetafile* metafile, VorelGDI::CColourMapper& mapper);

// The render-context flag of output that takes PostScript as it is.
constexpr DWORD PostScriptPassThrough = 1;
// Hands an EPS file's PostScript to a context that takes it: the bytes of
// an embedded resource, or the linked file's range. False (and nothing
// sent) when the context does not take PostScript, the range does not lie
// inside the bytes held, or the context refused: the caller draws the
// preview then.
bool PassPostScript(VorelGDI::CRenderContextStack& rc, const VorelGDI::DocResource& resource, quint32 offset,
                    quint32 length, const CRect& rect, const CRect& bbox);

// The description string with the title of the resource's file for %s:
// the embedded one or the linked one by the resource's embedding.
CString Describe(const VorelGDI::DocResource& resource, UINT embeddedId, UINT linkedId);
CString DescribeAs(const VorelGDI::DocResource& resource, UINT id);

} // namespace PictureResourceParts
