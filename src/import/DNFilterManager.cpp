/*
 * Turns picture files and picture data into document resources, and draws objects or spreads into
 * picture files. An import first settles a resource class, then builds that resource, fills it and
 * puts it in the store; a file may instead be drawn to a bitmap. An export looks up its filter by
 * extension and either hands the work to the program filter's DNFilter or draws a bitmap here and
 * has it encoded. Rasterised imports and object exports share DrawObjects, and exports remember
 * their type in m_strCurrentFilter for later calls without an id.
 */
#include "import/DNFilterManager.h"

#include "import/DNFilter.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "document/ThumbnailCreator.h"
#include "model/DrawObject.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/gdi/render/CAlphaBitmapRC.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContext.h"

#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/GifFrameReader.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"

using Kernel::CPtr;
using VorelGDI::DocResource;
using VorelGDI::ImportFilter;

namespace {

// The vector kinds, known by their extension for files and by their first
// bytes for data.
struct VectorKind
{
    const char16_t* extension;
    const CRuntimeClass* (*resourceClass)();
    bool (*matches)(const QByteArray& head);
};

bool IsEps(const QByteArray& head)
{
    // Text EPS names itself on its first line; binary EPS has a header.
    if (head.startsWith("\xC5\xD0\xD3\xC6"))
        return true;
    // Ordinary PostScript also starts with %!PS, so EPSF has to stand on that same line:
    // "%!PS-Adobe-3.0 EPSF-3.0" passes and "%!PS-Adobe-3.0" alone does not.
    const QByteArray firstLine = head.left(head.indexOf('\n'));
    return head.startsWith("%!PS") && firstLine.contains("EPSF");
}

bool IsWmf(const QByteArray& head)
{
    // A placeable metafile carries this key in front of the ordinary header.
    if (head.startsWith("\xD7\xCD\xC6\x9A"))
        return true;
    if (head.size() < 6)
        return false;
    const auto word = [&](int at) { return qFromLittleEndian<quint16>(head.constData() + at); };
    // Without the key the ordinary header must fit: type 1 or 2, a header of 9 words, version
    // 0x0100 or 0x0300. The bytes 01 00 09 00 00 03 read as 1, 9 and 0x0300 and pass.
    return (word(0) == 1 || word(0) == 2) && word(2) == 9 && (word(4) == 0x0100 || word(4) == 0x0300);
}

bool IsEmf(const QByteArray& head)
{
    // The signature occupies bytes 40 to 43, hence the 44. The size is tested first because the
    // integer read needs four bytes to be there.
    return head.size() >= 44 && qFromLittleEndian<quint32>(head.constData()) == 1 && head.mid(40, 4) == " EMF";
}

// Files are matched by the extension column and data by the matcher column, so a new vector kind
// needs both, and a branch in MakeResource.
const VectorKind kVectorKinds[] = {
    {u"eps", &VorelGDI::EPSResource::GetThisClass, &IsEps},
    {u"wmf", &VorelGDI::MetafileResource::GetThisClass, &IsWmf},
    {u"emf", &VorelGDI::EnhMetafileResource::GetThisClass, &IsEmf},
};

bool IsGif(const ImportFilter* filter)
{
    return filter && filter->GetGuid().CompareNoCase(CString::FromUtf8(DNFilterManager::GifFilterGuid)) == 0;
}

bool IsMetafileClass(const CRuntimeClass* kind)
{
    return kind == RUNTIME_CLASS(VorelGDI::MetafileResource) || kind == RUNTIME_CLASS(VorelGDI::EnhMetafileResource);
}

// A new resource of the kind, built with the store's library part.
CPtr<DocResource> MakeResource(const CRuntimeClass* kind, ResourceManager* resources)
{
    VorelGDI::CGDIResourceManager* manager = resources;
    if (kind == RUNTIME_CLASS(VorelGDI::BitmapResource))
        return new VorelGDI::BitmapResource(manager);
    if (kind == RUNTIME_CLASS(AnimatedGIFResource))
        return new AnimatedGIFResource(manager);
    if (kind == RUNTIME_CLASS(VorelGDI::EPSResource))
        return new VorelGDI::EPSResource(manager);
    if (kind == RUNTIME_CLASS(VorelGDI::EnhMetafileResource))
        return new VorelGDI::EnhMetafileResource(manager);
    if (kind == RUNTIME_CLASS(VorelGDI::MetafileResource))
        return new VorelGDI::MetafileResource(manager);
    // Both imports call into the result at once, so a class the lookups can return needs its own
    // branch above.
    return nullptr;
}

// What a resource of data held in memory is known by: the extension of its
// format, since it has no file name.
CString DataExtension(const CRuntimeClass* kind, const ImportFilter* filter)
{
    // value(0) yields an empty text for a filter that lists no extensions.
    if (filter)
        return CString(filter->GetExtensions().value(0));
    for (const VectorKind& vector : kVectorKinds) {
        if (vector.resourceClass() == kind)
            return CString(vector.extension);
    }
    return CString();
}

} // namespace

// Vector kinds are settled by extension alone and leave filter null; their content is not looked
// at here. For other files filter receives the reading filter, and only a GIF is opened, because
// its frame count decides between two classes.
const CRuntimeClass* DNFilterManager::GetResourceClass(const CString& path, const ImportFilter*& filter) const
{
    filter = nullptr;
    const CString extension = VCFileName::GetExtension(path);
    for (const VectorKind& vector : kVectorKinds) {
        if (extension.CompareNoCase(CString(vector.extension)) == 0)
            return VCFileName::Exists(path) ? vector.resourceClass() : nullptr;
    }
    filter = FindReadingFilter(path);
    if (!filter)
        return nullptr;
    if (!IsGif(filter))
        return RUNTIME_CLASS(VorelGDI::BitmapResource);
    QFile file(path.ToQString());
    // A GIF that cannot be opened is passed on as empty bytes, so a class still comes back, as
    // RasterClass does not return null.
    return RasterClass(filter, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

const CRuntimeClass* DNFilterManager::RasterClass(const ImportFilter* filter, const QByteArray& bytes) const
{
    // Only a GIF's frames are counted: no other raster format animates.
    const int frames = IsGif(filter) ? VorelGDI::GifFrameReader::CountFrames(bytes) : 1;
    const CRuntimeClass* kind = CreateDocResource(filter ? filter->GetGuid() : CString(), frames);
    return kind ? kind : RUNTIME_CLASS(VorelGDI::BitmapResource);
}

const CRuntimeClass* DNFilterManager::GetResourceClassFromMemory(const QByteArray& data,
                                                                 const ImportFilter*& filter) const
{
    // The raster filters are asked before the vector matchers, so data that a filter recognises
    // does not reach the table.
    filter = FindReadingFilterFromMemory(data);
    if (filter)
        return RasterClass(filter, data);
    const QByteArray head = data.left(256);
    for (const VectorKind& vector : kVectorKinds) {
        if (vector.matches(head))
            return vector.resourceClass();
    }
    return nullptr;
}

bool DNFilterManager::CanConvertToRaster(const CString& extension) const
{
    CString bare = extension;
    // Both ".eps" and "eps" are accepted; the length test keeps an empty extension from being
    // indexed.
    if (bare.GetLength() > 0 && bare[0] == u'.')
        bare = bare.Mid(1);
    return std::any_of(std::begin(kVectorKinds), std::end(kVectorKinds),
                       [&](const VectorKind& vector) { return bare.CompareNoCase(CString(vector.extension)) == 0; });
}

CPtr<DocResource> DNFilterManager::Rasterise(const CString& path, const CRuntimeClass* kind,
                                             ResourceManager* resources) const
{
    // The vector resource is only a means to draw, so it is built without a store and nothing of
    // it is registered. It is declared before the picture object and therefore outlives it.
    CPtr<DocResource> vector = MakeResource(kind, nullptr);
    if (!vector || !vector->Create(path, true, nullptr))
        return nullptr;
    std::unique_ptr<DrawObject> picture(DrawObject::CreatePictureObjectForResource(vector.get()));
    if (!picture)
        return nullptr;
    const CSize size = picture->GetNaturalSize();
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    // Fitting the picture to its natural size at the origin makes it coincide with the box drawn
    // below, so the bitmap has no margin and no offset.
    picture->FitToRect(CRect(0, 0, size.cx, size.cy), false);
    CPtr<VorelGDI::CLtBitmap> bitmap = DrawObjects({picture.get()}, CRect(0, 0, size.cx, size.cy));
    if (!bitmap)
        return nullptr;
    CPtr<VorelGDI::BitmapResource> raster(new VorelGDI::BitmapResource(resources));
    raster->Attach(CPtr<VorelGDI::CBitmap>(bitmap.get()), true);
    raster->SetFileName(path);
    if (resources)
        resources->AddResource(raster.get());
    return CPtr<DocResource>(raster.get());
}

CPtr<DocResource> DNFilterManager::ImportResource(const CString& path, ResourceManager* resources, bool embed)
{
    const ImportFilter* filter = nullptr;
    const CRuntimeClass* kind = GetResourceClass(path, filter);
    if (!kind)
        return nullptr;
    // With the metafile flag set, metafiles come in as bitmaps like any
    // other vector picture placed as raster.
    if ((m_bPlaceAsRaster && kind != RUNTIME_CLASS(VorelGDI::BitmapResource)) ||
        (GetImportMetafilesAsBitmaps() && IsMetafileClass(kind)))
        return Rasterise(path, kind, resources);
    // The store is searched before anything is built, so importing the same file again can share
    // one resource.
    if (resources) {
        if (DocResource* found = resources->FindResource(path, embed, kind))
            return found;
    }
    CPtr<DocResource> resource = MakeResource(kind, resources);
    if (filter)
        resource->SetImportFilter(filter->GetName());
    // The resource is added only after Create succeeds; a file that cannot be read leaves the
    // store as it was.
    if (!resource->Create(path, embed, nullptr))
        return nullptr;
    if (resources)
        resources->AddResource(resource.get());
    return resource;
}

CPtr<DocResource> DNFilterManager::ImportResourceFromMemory(const QByteArray& data, ResourceManager* resources)
{
    const ImportFilter* filter = nullptr;
    const CRuntimeClass* kind = GetResourceClassFromMemory(data, filter);
    if (!kind)
        return nullptr;
    CPtr<DocResource> resource = MakeResource(kind, resources);
    if (filter)
        resource->SetImportFilter(filter->GetName());
    if (!resource->Create(data.constData(), data.size(), nullptr))
        return nullptr;
    // Sets the resource's own data again, this time together with the extension that stands in for
    // a file name.
    resource->SetResourceData(resource->GetResourceData(), DataExtension(kind, filter));
    if (resources) {
        // The comparison needs a finished resource, so the new one is built first and dropped when
        // the store already has its equal.
        if (DocResource* equal = resources->FindEqualResource(resource.get()))
            return equal;
        resources->AddResource(resource.get());
    }
    return resource;
}

namespace {
// Pictures larger than this on a side are not drawn.
constexpr int kMaxExportSide = 16384;
// Spread units are thousandths of a point, so at 96 dots per inch one pixel spans 72000 / 96 = 750
// units.
constexpr double kUnitsPerInch = 72000.0;

} // namespace

// Walks the tree depth first, in sibling order. A selected object is taken and not descended into,
// so a selected group with a selected child yields the group alone and the child is not drawn
// twice. Unselected nodes are searched further. A null spread gives an empty list.
std::vector<DrawObject*> DNFilterManager::StackedOnSpread(const Selection& selection, const Spread* spread)
{
    std::vector<DrawObject*> objects;
    std::function<void(const Tree*)> walk = [&](const Tree* node) {
        for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
            auto* object = dynamic_cast<DrawObject*>(const_cast<Tree*>(child));
            if (object && selection.Contains(object))
                objects.push_back(object);
            else
                walk(child);
        }
    };
    if (spread)
        walk(spread);
    return objects;
}

Kernel::CPtr<VorelGDI::CLtBitmap> DNFilterManager::DrawObjects(const std::vector<DrawObject*>& objects,
                                                                const CRect& box, int resolution)
{
    if (objects.empty() || box.IsRectEmpty() || resolution <= 0)
        return nullptr;
    const double unitsPerPixel = kUnitsPerInch / resolution;
    // Rounding up keeps a thin box at one pixel or more: at 750 units per pixel, 1000 units give
    // 1.33 and so 2 pixels. The view transform below then spreads those 2 pixels over the 1000
    // units.
    const int width = static_cast<int>(std::ceil(box.Width() / unitsPerPixel));
    const int height = static_cast<int>(std::ceil(box.Height() / unitsPerPixel));
    if (width > kMaxExportSide || height > kMaxExportSide)
        return nullptr;
    VorelGDI::CAlphaBitmapRC context(1, width, height, 32, resolution);
    if (!context.IsValid())
        return nullptr;
    context.SetMapMode(true);
    context.SetDrawMode(VorelGDI::CRenderContext::DrawModeImage);
    // The pixels cover the box exactly, so that the picture placed over the
    // box shows each pixel where it was drawn.
    context.SetViewTransform(V2DLtGeneral(CRect(0, 0, width, height), box));
    // Later objects paint over earlier ones, so the caller's order is the stacking order. Each
    // push is matched by a pop, which keeps one object's transform from reaching the next.
    for (DrawObject* object : objects) {
        context.PushWorldTransform(object->GetWorldTransform());
        object->Render(context);
        context.PopWorldTransform();
    }
    context.SetBitmapAlpha();
    return context.DetachBitmap();
}

bool DNFilterManager::ExportSelection(const Selection& selection, const Spread* spread, const CString& path,
                                      const CString& filterId)
{
    const CString type = filterId.IsEmpty() ? m_strCurrentFilter : filterId;
    const ImportFilter* filter = ExportFilterFromExtension(type);
    // A program filter writes the objects itself, with its stored export information; the options
    // prompt is not used on this path.
    if (DNFilter* program = filter && filter->IsProgramFilter() ? GetProgramFilter(filter->GetGuid()) : nullptr) {
        auto* document = dynamic_cast<DornelDoc*>(selection.GetDocument());
        if (!program->ExportToFile(document, const_cast<Selection*>(&selection), const_cast<Spread*>(spread), path,
                                   filter->GetExportInfo()))
            return false;
        m_strCurrentFilter = type;
        return true;
    }
    // An empty selection needs no test of its own: StackedOnSpread returns no objects, DrawObjects
    // then returns null, and the export fails before a file is touched.
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap =
        DrawObjects(StackedOnSpread(selection, spread), selection.GetBoundsOnSpreadEx(spread, V2DLtGeneral()));
    // A type the writers take without an export filter is written as drawn.
    if (!bitmap || !(filter ? SaveExport(*bitmap, *filter, path) : WriteBitmapFile(*bitmap, type, path)))
        return false;
    // The type becomes current only once the file is written, so a failed export does not change
    // what an empty id means.
    m_strCurrentFilter = type;
    return true;
}

DNFilterManager::ExportResult DNFilterManager::ExportView(DornelDoc* document, IDornelView* view,
                                                         const CString& path)
{
    const ImportFilter* filter = ExportFilterFromExtension(VCFileName::GetExtension(path));
    if (!filter)
        return ExportResult::NoFilter;
    // Unlike ExportSelection, this records the filter before anything is written, so it stays
    // current even after a cancelled or failed export. The filter's first extension is stored,
    // whichever of its extensions the path has.
    m_strCurrentFilter = CString(filter->GetExtensions().value(0));
    if (!document || !view)
        return ExportResult::NoPicture;
    if (DNFilter* program = filter->IsProgramFilter() ? GetProgramFilter(filter->GetGuid()) : nullptr) {
        // The options are edited in a copy, so cancelling leaves the filter's own settings
        // untouched.
        VorelGDI::tagExportInfo info = filter->GetExportInfo();
        if (!AskSaveOptions(*filter, info))
            return ExportResult::Cancelled;
        // What was accepted is the filter's from now on.
        if (VorelGDI::ImportFilter* kept = FindFilter(Export, filter->GetGuid()))
            kept->SetExportInfo(info);
        // A program filter reports only success or failure, so having nothing to draw also comes
        // back as WriteFailed here, not as NoPicture.
        return program->ExportView(document, view, path, info, m_bExportSelectedOnly) ? ExportResult::Written
                                                                                      : ExportResult::WriteFailed;
    }
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap;
    Selection* selection = view->GetSelection();
    const int resolution = filter->GetExportInfo().nResolution;
    // With selected-only set but nothing selected, the export falls through to the current spread.
    if (m_bExportSelectedOnly && selection && selection->GetCount() > 0) {
        const Spread* spread = selection->GetFirstSpread();
        bitmap = DrawObjects(StackedOnSpread(*selection, spread),
                             selection->GetBoundsOnSpreadEx(spread, V2DLtGeneral()), resolution);
    } else if (Spread* spread = view->GetCurrentSpread()) {
        // The pages at the export resolution, each side rounded.
        const CRect area = spread->GetPagesRect();
        // A page 612000 units wide at 96 dots per inch gives 816 pixels. Rounding is to the
        // nearest pixel here, so 1000 units give 1, where DrawObjects would give 2.
        const double pixelsPerUnit = resolution / kUnitsPerInch;
        const double width = std::floor(area.Width() * pixelsPerUnit + 0.5);
        const double height = std::floor(area.Height() * pixelsPerUnit + 0.5);
        // The limits are checked on the doubles, before the conversion to int. A side that rounds
        // to 0, as with a resolution of 0, leaves the bitmap null and ends in NoPicture.
        if (width >= 1 && height >= 1 && width <= kMaxExportSide && height <= kMaxExportSide)
            bitmap = ThumbnailCreator(*document).DrawSpread(spread, area, int(width), int(height), true);
    }
    if (!bitmap)
        return ExportResult::NoPicture;
    // The bitmap is given the resolution it was drawn at, so that 816 pixels at 96 dots per inch
    // still stand for 8.5 inches.
    bitmap->SetResolution(resolution, resolution);
    if (!SaveExport(*bitmap, *filter, path))
        return ExportResult::WriteFailed;
    return ExportResult::Written;
}

namespace {
// One asker serves the whole program, whichever manager is used. Being a local static, it is
// constructed on first use, so it can be installed during start-up regardless of initialisation
// order. It is empty until then.
DNFilterManager::SaveOptionsAsker& Asker()
{
    static DNFilterManager::SaveOptionsAsker asker;
    return asker;
}
} // namespace

void DNFilterManager::SetSaveOptionsAsker(SaveOptionsAsker asker)
{
    // Installing an empty function turns the options dialogs off again, since HasSaveOptions tests
    // whether the asker can be called.
    Asker() = std::move(asker);
}

bool DNFilterManager::AskSaveOptions(const ImportFilter& filter, VorelGDI::tagExportInfo& info) const
{
    // True means go ahead, with info unchanged when nothing was asked. The HasSaveOptions test
    // must come first: ShowSaveOptions returns false when there is no dialog, which ExportView
    // would take for a cancel.
    if (!m_bSaveOptionsPrompt || !HasSaveOptions(filter))
        return true;
    return ShowSaveOptions(filter, info);
}

bool DNFilterManager::HasSaveOptions(const ImportFilter& filter) const
{
    return filter.IsProgramFilter() && Asker();
}

bool DNFilterManager::ShowSaveOptions(const ImportFilter& filter, VorelGDI::tagExportInfo& info) const
{
    if (!HasSaveOptions(filter))
        return false;
    // Every program filter other than the one with RezFilterGuid gets mode 1, so a newly added one
    // does too.
    const int mode = filter.GetGuid().CompareNoCase(CString::FromUtf8(RezFilterGuid)) == 0 ? 0 : 1;
    return Asker()(filter, info, mode);
}

DNFilterManager* GetFilterManager()
{
    // The cast also gives null when the library's instance is not a DNFilterManager, so callers
    // have to test the result.
    return dynamic_cast<DNFilterManager*>(VorelGDI::FilterManager::GetInstance());
}
