/*
 * Supplies the steps that picture classes share when they show a resource: placing a content box
 * in a rectangle, choosing a play mode, playing a metafile, passing PostScript through and wording
 * a description. The functions keep no state of their own; what they change is the picture, mapper
 * or render context passed in. PicModeScope is the one type with a lifetime: it holds a reference
 * to the context and must end before the context does. PassPostScript answers whether the output
 * was taken, so a caller tries it before drawing anything itself.
 */
#include "model/pictures/PictureResourceParts.h"

#include <QColor>

#include <memory>

#include "model/IDornelDoc.h"
#include "model/resources/ResourceHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/RefRawData.h"
#include "platform/mfc/StringFormat.h"

namespace PictureResourceParts {

CSize NaturalSizeOr(VorelGDI::DocResource* resource, const CSize& fallback)
{
    CSize size;
    return GetResourceSize(resource, false, size) ? size : fallback;
}

void SetNoBrushFill(DrawObject& object)
{
    const VorelGDI::CFillNone none;
    object.SetBrushFill(&none);
}

CSize SizeOf(const CRect& box)
{
    return CSize(box.Width(), box.Height());
}

void MapBoxOntoRect(PictureObject& picture, const CRect& box, const CRect& rect)
{
    // Only the extent of the box counts: (100, 50, 300, 150) is mapped from (0, 0, 200, 100).
    const CRect origin(0, 0, box.Width(), box.Height());
    // The old transform is cleared first, so that an earlier placement has no part in the new one.
    picture.SetTransform(V2DLtGeneral());
    picture.ApplyTransform(V2DLtGeneral(rect, origin), 0);
}

void ApplyDocumentDefaults(PictureObject& picture, const CRect& rect)
{
    if (IDornelDoc* document = picture.GetDocument())
        picture.ApplyDefaultAttributes(document->GetAttributesMgr(), rect);
}

CRect InsetByHalfLine(const DrawObject& object, const CRect& rect)
{
    const VorelGDI::CLineStyle& line = object.GetEffectiveLineStyle();
    const int inset = line.IsNone() ? 0 : line.GetWidth() / 2;
    CRect box = rect;
    box.DeflateRect(inset, inset);
    return box;
}

int RenderContentThenGuide(PictureObject& picture, VorelGDI::CRenderContextStack& rc)
{
    // A result of 2 means that the effects have drawn the object already; drawing the content
    // again would double it.
    if (picture.RenderEffects(rc) != 2) {
        picture.RenderContent(rc);
        picture.RenderFrameGuide(rc);
    }
    picture.RenderFormMarker(rc);
    return 0;
}

int ResolvePlayMode(const PictureObject& picture, int playOverride)
{
    // Only -1 defers to the document, so an override of 0 still wins over its setting.
    if (playOverride != -1)
        return playOverride;
    int mode = 0;
    if (const IDornelDoc* document = picture.GetDocument())
        if (VCAttributesMgr* attributes = const_cast<IDornelDoc*>(document)->GetAttributesMgr())
            attributes->Get(CString(u"Play Metafile As"), mode);
    return mode;
}

PicModeScope::PicModeScope(VorelGDI::CRenderContextStack& rc, int playMode)
    : m_rc(rc), m_nOld(rc.GetPicMode())
{
    // The old mode is also an input to the new one, so m_nOld must be initialised before this
    // call.
    m_rc.SetPicMode(VorelGDI::CRenderContextStack::PicModeForPlayMode(playMode, m_nOld));
}

PicModeScope::~PicModeScope()
{
    m_rc.SetPicMode(m_nOld);
}

void PlayThroughColourPasses(VorelGDI::CRenderContextStack& rc, const VorelGDI::CGDIMetafile& metafile,
                             const CRect& rect)
{
    if (!rc.HasColourPasses()) {
        rc.PlayMetaFile(metafile, rect);
        return;
    }
    // The colours are changed in a clone, because the caller's metafile is const and must keep its
    // own colours for the next drawing.
    const std::unique_ptr<VorelGDI::CGDIMetafile> mapped(metafile.Clone());
    // Red is the low byte: 0x00FF8040 is red 64, green 128, blue 255. The top byte comes back as
    // zero.
    mapped->MapColours([&rc](quint32 word) {
        const QColor colour =
            rc.MapColour(QColor(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF)));
        return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
    });
    rc.PlayMetaFile(*mapped, rect);
}

bool FillMapperFromMetafile(const VorelGDI::CGDIMetafile* metafile, VorelGDI::CColourMapper& mapper)
{
    if (!metafile)
        return false;
    for (const quint32 colour : metafile->GetColours())
        mapper.SetMapping(colour & 0x00FFFFFF, VorelGDI::CRGBColour(DWORD(colour & 0x00FFFFFF)));
    return true;
}

bool PassPostScript(VorelGDI::CRenderContextStack& rc, const VorelGDI::DocResource& resource, quint32 offset,
                    quint32 length, const CRect& rect, const CRect& bbox)
{
    if (!rc.GetRCFlag(PostScriptPassThrough) || length == 0)
        return false;
    if (resource.IsEmbedded()) {
        const Kernel::CPtr<Kernel::RefRawData>& data = resource.GetResourceData();
        if (!data)
            return false;
        const qsizetype size = data->GetSize();
        // Subtracting avoids a sum of offset and length: with 1000 bytes and offset 900, length
        // 100 passes and 101 is refused. The first test keeps the difference from going negative.
        if (qsizetype(offset) > size || qsizetype(length) > size - qsizetype(offset))
            return false;
        return rc.OutputDataDirect(data->GetBytes().mid(qsizetype(offset), qsizetype(length)), rect, bbox);
    }
    return rc.OutputFileDirect(resource.GetFileName(), true, offset, length, rect, bbox);
}

CString DescribeAs(const VorelGDI::DocResource& resource, UINT id)
{
    CString text;
    text.Format(LoadResString(id), VCFileName::GetFileTitle(resource.GetFileName()));
    return text;
}

CString Describe(const VorelGDI::DocResource& resource, UINT embeddedId, UINT linkedId)
{
    return DescribeAs(resource, resource.IsEmbedded() ? embeddedId : linkedId);
}

} // namespace PictureResourceParts
