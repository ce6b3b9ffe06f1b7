// Hot spots, web export settings and hyperlinks of old documents' objects.
#include "import/olddocs/COldDocuments.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/HotSpot.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

// A point is two 32-bit coordinates, the first at byte 0 and the second at byte 4.
constexpr int kPointSize = 8;

// Old coordinates far apart still give a difference an int holds.
int Difference(std::int32_t a, std::int32_t b)
{
    // The subtraction is done in 64 bits and then clipped: 2000000000 minus -2000000000 is
    // 4000000000, which comes back as 2147483647 instead of overflowing.
    return int(std::clamp<std::int64_t>(std::int64_t(a) - b, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

enum OldLinkKind
{
    WebAddress = 1,
    SitePage = 2,
    EmailAddress = 3,
    LinkedFile = 4
};

} // namespace

int COldDocuments::AddHotSpot(int page, int objectId, const OldRecord& hotSpot)
{
    Spread* spread = PageSpread(page);
    if (!spread)
        return 0;
    const CRect rect = ConvertRect(hotSpot, 0, page);
    auto* object = new HotSpot;
    // Size and transform carry the position, so the polygon below holds offsets from the record's
    // first two coordinates and not page positions.
    object->SetSize(CSize(rect.Width(), rect.Height()));
    object->SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
    // The last point closes the polygon and is left out; the points are
    // only those the block holds.
    const OldRecord* points = hotSpot.Block(20);
    const int declared = hotSpot.Int32(16);
    // A declared count of 5 asks for 4 points; a block of 24 bytes has room for 3, so 3 are read.
    // No block, or a count of 1 or less, leaves the polygon empty.
    const int count = points && declared > 1 ? std::min(declared - 1, points->GetSize() / kPointSize) : 0;
    V2DArrayPoint polygon;
    for (int i = 0; i < count; ++i) {
        const CPoint offset(Difference(points->Int32(i * kPointSize), hotSpot.Int32(0)),
                            Difference(points->Int32(i * kPointSize + 4), hotSpot.Int32(4)));
        polygon.Add(ConvertPoint(offset, -100));
    }
    object->SetPolygon(polygon);
    Place(object, *spread, objectId);
    return 1;
}

void COldDocuments::SetWebExportOptions(int, int objectId, const OldRecord& options)
{
    DrawObject* object = FindObject(objectId);
    if (!object)
        return;
    auto info = std::make_unique<WebExportInfo>();
    bool set = false;
    // Bit 0x4 is tested first and wins when both are set; with neither, the error settings stay as
    // WebExportInfo starts them.
    const int flags = options.Int16(0);
    if (flags & 0x4) {
        info->SetErrorAction(0);
        info->SetErrorFree(false);
        set = true;
    } else if (flags & 0x2) {
        info->SetErrorAction(1);
        info->SetErrorFree(false);
        set = true;
    }
    // The first bit found in the order 0x2, 0x4, 0x8 decides the picture type: a byte of 0xC gives
    // type 2.
    const int picture = options.Byte(302);
    if (picture & 0x2) {
        info->SetWebPicType(1);
        set = true;
    } else if (picture & 0x4) {
        info->SetWebPicType(2);
        set = true;
    } else if (picture & 0x8) {
        info->SetWebPicType(0);
        set = true;
    }
    const CString alternative = options.Text(2, 300);
    if (!alternative.IsEmpty()) {
        info->SetAltText(alternative);
        info->SetUseDefaultAltText(false);
        set = true;
    }
    // The object takes over the info only when the record set something; otherwise the unique_ptr
    // frees it and the object's own settings stay untouched.
    if (set)
        object->SetWebExportInfo(info.release(), true);
}

void COldDocuments::SetHyperlink(int, int objectId, const OldRecord& link)
{
    DrawObject* object = FindObject(objectId);
    if (!object)
        return;
    auto hyperlink = std::make_unique<Hyperlink>();
    const CString target = link.Text(0, 300);
    switch (link.Int16(304)) {
    case WebAddress:
        hyperlink->SetURL(target);
        break;
    case SitePage: {
        // A page the site does not have links nowhere.
        const int page = link.Int32(300);
        // Records count pages from 1 and the hyperlink from 0, so page 3 is stored as 2.
        if (page >= 1 && page <= m_document.GetSpreadCount())
            hyperlink->SetSitePage(page - 1);
        break;
    }
    case EmailAddress:
        hyperlink->SetEmail(target);
        break;
    case LinkedFile: {
        const CString copy = link.Text(306, 260);
        ResourceManager* resources = m_document.GetResourceManager();
        if (resources && !target.IsEmpty()) {
            // The copy named at byte 306 is preferred to the target, and the second argument tells
            // which of the two names is passed.
            Kernel::CPtr<VorelGDI::DocResource> file = resources->FindOrImportResource(
                copy.IsEmpty() ? target : copy, !copy.IsEmpty(), RUNTIME_CLASS(FileResource));
            if (file)
                hyperlink->SetFile(file.get(), CString());
        }
        break;
    }
    default:
        break;
    }
    // The old link is fetched before it is replaced and deleted afterwards, so the object at no
    // time points at a freed link.
    Hyperlink* previous = object->GetHyperlink();
    object->SetHyperlink(hyperlink.release());
    delete previous;
}
