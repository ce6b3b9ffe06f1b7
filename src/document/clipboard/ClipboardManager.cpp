/*
 * Carries drawing objects, page hints and pictures to and from the clipboard, and copies objects
 * directly from one document to another. WriteNativeProperties is the one writer of objects:
 * WriteNativePackage wraps its tree in a package for the clipboard, while DuplicateObjects reads
 * the tree straight back for the target. Incoming data is either a package or a plain archive,
 * which ReadNativeData tells apart. Objects that arrive by duplication then have their text chains
 * trimmed and their connectors joined again. Methods that need format numbers register the formats
 * first.
 */
#include "document/clipboard/ClipboardManager.h"

#include <QBuffer>
#include <QImage>

#include <cmath>
#include <memory>

#include "document/DornelBinaryMarshall.h"
#include "document/SideStoreScope.h"
#include "document/WriteDocumentPackage.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardFormatList.h"
#include "document/clipboard/ExportVisitor.h"
#include "document/clipboard/NativeClipboardObjects.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/CPageHint.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/connect/Connectable.h"
#include "model/merge/MergeArea.h"
#include "model/pictures/BitmapObject.h"
#include "model/shapes/ConnectorObject.h"
#include "model/text/TextStoryFactory.h"
#include "model/visitors/FindObject.h"
#include "model/visitors/StoryFinder.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/StoryLayoutList.h"
#include "model/settings/ObjectPositions.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CMemFile.h"
#include "platform/mfc/CStringArray.h"
#include "platform/story/transfer/CImporter.h"

namespace {

// Copies read for a document bring their text into its story root.
class CopyReadScope
{
public:
    // The destructor clears the flag, so it is also cleared when reading throws. It is a plain
    // switch and not a count, so these scopes must not be nested for one document.
    explicit CopyReadScope(DornelDoc& document) : m_document(document) { m_document.SetReadingCopies(true); }
    ~CopyReadScope() { m_document.SetReadingCopies(false); }
    CopyReadScope(const CopyReadScope&) = delete;
    CopyReadScope& operator=(const CopyReadScope&) = delete;

private:
    DornelDoc& m_document;
};

// Writers and readers find the objects under this one name, so changing it would make data already
// on a clipboard unreadable.
const char16_t kDocumentFork[] = u"document";
const char16_t kForceEmbed[] = u"ForceEmbed";

// Objects in our archives refer to the document's own colour scheme.
void MapDocumentScheme(CArchive& ar, DornelDoc* document)
{
    // An archive numbers objects in the order it meets them. The scheme therefore has to be mapped
    // before anything else, and both when storing and when loading, or the references would point
    // at the wrong objects.
    if (document)
        if (ColourScheme* scheme = document->GetColourScheme())
            ar.MapObject(scheme);
}

// Has no failure result of its own: a bad archive throws, and ReadNativeData catches that and
// frees what had arrived.
bool ReadNativeArchive(DornelDoc* document, NativeClipboardObjects& objects, CFile& file)
{
    file.Seek(0, CFile::begin);
    CArchive ar(&file, CArchive::load, document);
    MapDocumentScheme(ar, document);
    objects.Serialize(ar);
    return true;
}

// Reads the package form. The document may be null, and then no cloakroom takes part. False means
// that the archive did not open or has no document fork; other failures come as exceptions for
// ReadNativeData to catch.
bool ReadNativePackage(DornelDoc* document, NativeClipboardObjects& objects, CFile& file, bool* forceEmbed)
{
    VCCompressionArchive archive;
    if (archive.OpenArchive(&file) < 0)
        return false;
    DornelBinaryMarshall marshall;
    marshall.Prepare(nullptr, &archive, false);
    VCCloakroom* cloakroom = document ? document->GetCloakroom() : nullptr;
    const bool loading = cloakroom && cloakroom->StartLoad(&archive, VCCloakroom::kLoadQuiet, &marshall);
    // Ends the load on each way out, by return or by exception, but only if it was started. Being
    // declared before the session and the store, it is destroyed after them, so the load outlasts
    // both.
    struct EndLoad
    {
        VCCloakroom* cloakroom;
        bool started;
        ~EndLoad()
        {
            if (started)
                cloakroom->EndLoad();
        }
    } endLoad{cloakroom, loading};

    VCClassPropertySession session(document, false, false);
    VCPropertyForkStore store(&session);
    store.SetMarshall(&marshall);
    store.SetCloakroom(cloakroom);
    // Objects that read themselves can tell that they are being pasted.
    store.SetNamedValue(CString(u"ClipboardSession"), CVariant(true));
    // Has to be in place before the forks are loaded and stay until the objects have read
    // themselves, so it lives to the end of the function.
    SideStoreScope sideStore(document, &marshall.GetSideStore());
    XMLLoadAllForksFromArchive(store, archive);
    IClassProperty* fork = store.FindFork(CString(kDocumentFork));
    if (!fork)
        return false;
    objects.ReadProperties(fork);
    // Data without this value counts as not forcing; a caller with no interest in it passes null.
    if (forceEmbed)
        Kernel::Props::ReadBool(fork, kForceEmbed, *forceEmbed, false);
    archive.CloseArchive(true);
    return true;
}

// Pictures are drawn as for export, not for the screen.
constexpr int kDrawModeExport = 2;
// One pixel of a rendered picture covers this many document units each way, so an object 7500
// units wide becomes 10 pixels.
constexpr int kUnitsPerPixel = 750;

// Answers an empty array when encoding fails, and callers test for that.
QByteArray EncodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QByteArray();
    return bytes;
}

// A picture that shows only its bitmap: no fill, line, border or effects.
const BitmapObject* UndecoratedBitmap(const DrawObject* object)
{
    // The cast also gives null for a null object, so callers can pass the single selected object
    // without testing it.
    const auto* picture = dynamic_cast<const BitmapObject*>(object);
    if (!picture || !picture->GetBitmapResource())
        return nullptr;
    const VorelGDI::CFill* fill = picture->GetBrushFill();
    const VorelGDI::CLineStyle* line = picture->GetLineStyle();
    // A fill or line that is present but set to none draws nothing, so it does not count as
    // decoration.
    if ((fill && !fill->IsNone()) || (line && !line->IsNone()) || picture->GetBorder() ||
        picture->HasEnabledEffects())
        return nullptr;
    return picture;
}

// The picture's own pixels at their own depth.
QByteArray OwnBitmap(const BitmapObject& picture)
{
    // The smart pointer keeps the bitmap alive while the plain pointer below looks into it.
    Kernel::CPtr<VorelGDI::CBitmap> bitmap = picture.GetBitmapResource()->GetBitmap(true);
    const auto* pixels = dynamic_cast<const VorelGDI::CLtBitmap*>(bitmap.get());
    if (!pixels || pixels->GetImage().isNull())
        return QByteArray();
    QImage image = pixels->GetImage();
    // Only a transparent bitmap keeps its format, since its alpha is needed. Others become 24-bit
    // RGB, which drops any alpha channel they carry.
    if (!pixels->IsTransparent())
        image = image.convertToFormat(QImage::Format_RGB888);
    return EncodePng(image);
}

} // namespace

// Reads either form of native data and appends the objects to the list. It is all or nothing: on
// failure the list is back at its former length, and exceptions of the two caught kinds do not
// reach the caller.
bool ClipboardManager::ReadNativeData(DornelDoc* document, NativeClipboardObjects& objects, CFile& file,
                                      bool* forceEmbed)
{
    if (forceEmbed)
        *forceEmbed = false;
    // Objects that were in the list beforehand belong to the caller and must outlive a failed
    // read.
    const INT_PTR before = objects.GetSize();
    try {
        file.Seek(0, CFile::begin);
        const bool package = VCCompressionArchive::IsArchiveFile(file);
        // The test for a package may have moved the file position, so reading starts again from
        // the beginning.
        file.Seek(0, CFile::begin);
        if (package ? ReadNativePackage(document, objects, file, forceEmbed) : ReadNativeArchive(document, objects, file)) {
            // Copies of stored theme graphics merged on reading go now.
            if (ThemeGraphicMgr* store = document ? document->GetThemeGraphicMgr() : nullptr)
                store->PurgePending();
            return true;
        }
    } catch (CException&) {
    } catch (std::exception&) {
    }
    // Nothing half read is kept: what arrived before the failure is freed.
    while (objects.GetSize() > before) {
        // Works from the end back to the old count: with 2 objects before and 5 after the failure,
        // the last three are deleted and the first two stay.
        delete objects.GetAt(objects.GetSize() - 1);
        objects.RemoveAt(objects.GetSize() - 1);
    }
    return false;
}

// Writes the selected objects under the given fork. The objects are the document's own, not
// copies, so they are taken out of their places for the writing and put back after it.
void ClipboardManager::WriteNativeProperties(DornelDoc* document, const Selection& selection, IClassProperty* fork)
{
    // Several objects go in document order, whatever the order they were
    // selected in; hidden and non-printing layers count like the others.
    ExportVisitor exporter(selection);
    // A single object has no order to find, so the walk through the document is saved and AddUnmet
    // alone brings it in.
    if (selection.GetCount() >= 2 && document)
        exporter.VisitDocument(document);
    exporter.AddUnmet();
    NativeClipboardObjects& objects = exporter.GetClip();
    Selection ordered(selection.GetDocument());
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        ordered.AddObject(objects.GetObject(int(i)));
    // The objects are written as they stand on their own: out of their
    // groups and containers, put back afterwards.
    ObjectPositions positions;
    // Must come before the writing, as it both records the places and takes the objects out of
    // them; RestoreAll relies on that record.
    positions.Capture(ordered, true, true);
    objects.WriteProperties(fork);
    positions.RestoreAll(false);
    // The list only borrowed the document's objects, so it is emptied without deleting them.
    objects.RemoveAll();
}

// Packs the selection into a new archive on the given file. The objects and the ForceEmbed value
// go under the same fork, where ReadNativePackage looks for both.
bool ClipboardManager::WriteNativePackage(DornelDoc* document, const Selection& selection, CFile& file,
                                          bool forceEmbed)
{
    VCCompressionArchive archive;
    if (archive.NewArchive(&file) < 0)
        return false;
    return WriteDocumentPackage(archive, document, [&](VCPropertyForkStore& store) {
        IClassProperty* fork = store.GetFork(CString(kDocumentFork));
        WriteNativeProperties(document, selection, fork);
        Kernel::Props::WriteBool(fork, kForceEmbed, forceEmbed, false);
        return true;
    });
}

// Answers null for an empty selection; otherwise the caller owns the new data source.
COleDataSource* ClipboardManager::CreateCopyData(DornelDoc* document, const Selection& selection)
{
    if (selection.IsEmpty())
        return nullptr;
    auto* source = new COleDataSource;
    RenderCopyFormats(*source, document, selection);
    return source;
}

void ClipboardManager::RenderCopyFormats(COleDataSource& source, DornelDoc* document, const Selection& selection)
{
    if (selection.IsEmpty())
        return;
    // Without this the Native number used below could still be 0.
    ClipboardFormatIds::RegisterAll();
    CMemFile package(4096);
    // The two formats are independent: if the package cannot be written, the picture is still
    // offered, and the other way round.
    if (WriteNativePackage(document, selection, package, false))
        source.CacheGlobalData(ClipboardFormatIds::Native, package.Detach());

    QByteArray picture;
    if (RenderCopyPicture(document, selection, picture))
        source.CacheGlobalData(CF_DIB, picture);
}

// Prefers the pixels of a single plain picture, which spares them being resampled by the renderer.
// If that yields nothing, the selection is drawn like any other.
bool ClipboardManager::RenderCopyPicture(DornelDoc* document, const Selection& selection, QByteArray& png)
{
    if (const BitmapObject* picture = UndecoratedBitmap(selection.GetSingleObject())) {
        png = OwnBitmap(*picture);
        if (!png.isEmpty())
            return true;
    }
    QImage rendered;
    if (!RenderSelectionBitmap(document, selection, rendered))
        return false;
    png = EncodePng(rendered);
    return !png.isEmpty();
}

bool ClipboardManager::RenderSelectionBitmap(DornelDoc* document, const Selection& selection, QImage& image)
{
    // Validate changes the selection it is called on, so the work is done on a copy and the
    // caller's stays as it was.
    Selection ordered(selection);
    Spread* spread = ordered.GetFirstSpread();
    if (!spread)
        return false;
    // The objects that are still in the document, in document order.
    ordered.Validate();
    const CRect bounds = ordered.GetBoundsOnSpreadEx(spread, V2DLtGeneral());
    if (bounds.Width() <= 0 || bounds.Height() <= 0)
        return false;
    // Rounds up so that a partly covered pixel is kept: 1500 units give 2249 / 750 = 2 pixels and
    // 1501 give 2250 / 750 = 3. The sum is done in 64 bits, since adding to a very large width
    // could overflow an int.
    const qint64 width = (qint64(bounds.Width()) + kUnitsPerPixel - 1) / kUnitsPerPixel;
    const qint64 height = (qint64(bounds.Height()) + kUnitsPerPixel - 1) / kUnitsPerPixel;
    // Checked before the bitmap is made, at 4 bytes for each 32-bit pixel, so a huge selection is
    // refused without asking for the memory.
    if (width * height * 4 > kMaxRenderedBitmapBytes)
        return false;
    VorelGDI::CBitmapRC rc(int(width), int(height), 32);
    if (!rc.IsValid())
        return false;
    rc.SetDrawMode(kDrawModeExport);
    if (document)
        rc.SetFontMap(document->GetFontMap());
    const double scale = 1.0 / kUnitsPerPixel;
    // Scales units to pixels and shifts the top left corner of the bounds to the origin: with left
    // at 1500 the shift is -2 pixels, so x = 1500 lands at 0.
    rc.SetViewTransform(V2DLtGeneral(scale, 0, 0, scale, -bounds.left * scale, -bounds.top * scale));
    for (int i = 0; i < ordered.GetCount(); ++i) {
        DrawObject* object = ordered.GetAt(i);
        // Each object draws in its own coordinates, so its transform is pushed for it alone and
        // popped before the next one.
        rc.PushWorldTransform(object->GetWorldTransform());
        object->Render(rc);
        rc.PopWorldTransform();
    }
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = rc.DetachBitmap();
    if (!bitmap)
        return false;
    image = bitmap->GetImage().convertToFormat(QImage::Format_RGB888);
    return !image.isNull();
}

// Gives each pasted object a style that fits the target document. A style the document can match
// is used; otherwise a copy of the pasted one is made. Without a document it is always a copy.
void ClipboardManager::ResolvePastedStyles(DornelDoc* document, NativeClipboardObjects& objects)
{
    // Remembers the outcome for each id, so objects that shared a style before still share one.
    // Without it each of them would get a copy of its own.
    std::map<VCCryptoID, Kernel::CPtr<ObStyle>> resolved;
    const std::vector<VCCryptoID>& ids = objects.GetStyleIds();
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
        DrawObject* object = objects.GetObject(int(i));
        // The ids run parallel to the objects by index. When that list is shorter, the remaining
        // objects count as having no style.
        const VCCryptoID id = size_t(i) < ids.size() ? ids[size_t(i)] : VCCryptoID();
        Kernel::CPtr<ObStyle> style;
        if (!id.IsNull()) {
            auto known = resolved.find(id);
            if (known != resolved.end()) {
                style = known->second;
            } else {
                auto pasted = objects.GetStyles().find(id);
                if (pasted != objects.GetStyles().end() && pasted->second) {
                    if (document)
                        style = document->GetObjectStyleSheet().ResolveStyleWithoutImport(*pasted->second);
                    if (!style) {
                        style = Kernel::CPtr<ObStyle>(new ObStyle(*pasted->second));
                        // The copy gets a fresh id, so it cannot be mistaken for a style the
                        // document has under the old one.
                        style->SetId(VCCryptoID::GenerateId());
                    }
                }
                // A failed lookup is remembered as null too, so the same unknown id is not
                // searched for again.
                resolved[id] = style;
            }
        }
        // Runs for each object, also to clear: one with no usable style, or only a temporary one,
        // is left with null.
        object->SetObjectStyle(style && !style->IsTemporary() ? style.get() : nullptr);
    }
}

// Reads the objects under a fork and hands them over to the selection. The layer names are copied
// out only when the caller asks for them.
bool ClipboardManager::ReadNativeIntoSelection(DornelDoc* document, Selection& selection, IClassProperty* fork,
                                               int version, CStringArray* layerNames) const
{
    NativeClipboardObjects objects(document, version);
    objects.ReadProperties(fork);
    // Must run while the list is still as it was read, because styles are matched to objects by
    // index.
    ResolvePastedStyles(document, objects);
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) {
        DrawObject* object = objects.GetObject(int(i));
        if (!(m_nFlags & kKeepAnchorNames))
            object->ClearAnchorName();
        selection.AddObject(object, true);
    }
    if (layerNames)
        layerNames->Copy(objects.GetLayerNames());
    // The objects now live on in the selection, so the list lets go of them without deleting them.
    objects.RemoveAll();
    return true;
}

// Copies objects by writing them into a property tree in memory and reading that same tree for the
// target, with no archive in between. Both selections may belong to the same document. The target
// is expected to start empty, as its count is compared with the source's at the end.
bool ClipboardManager::DuplicateObjects(Selection& target, const Selection& source, DornelDoc* sourceDocument) const
{
    auto* targetDocument = dynamic_cast<DornelDoc*>(target.GetDocument());
    if (!sourceDocument || !targetDocument)
        return false;
    // The cloakroom is switched on just for the copy if the source does not use one, and off again
    // afterwards. One that was already on is left on.
    const bool switchedOn = !sourceDocument->UsesCloakroom();
    if (switchedOn)
        sourceDocument->SetUseCloakroom(true);
    VCCloakroom* cloakroom = sourceDocument->GetCloakroom();
    // Large values stay in memory between the two passes.
    DornelBinaryMarshall marshall;
    {
        VCClassPropertySession writing(sourceDocument, false, false);
        VCPropertyForkStore store(&writing);
        store.SetMarshall(&marshall);
        store.SetCloakroom(cloakroom);
        VCClassProperty* fork = store.GetFork(CString(kDocumentFork));
        const int mode = targetDocument == sourceDocument ? VCCloakroom::kSaveKeepSource
                                                           : VCCloakroom::kSaveToOtherDocument;
        // When a save is already under way the copy takes part in it and does not end it; only a
        // save started here is finished here. The load further down follows the same rule.
        const bool startedSave = cloakroom && !cloakroom->IsSaving() && cloakroom->StartSave(nullptr, &marshall, mode);
        {
            // The scope covers the writing only. The marshall keeps the side store, and the
            // reading pass takes the same one up for the target document.
            SideStoreScope sideStore(sourceDocument, &marshall.GetSideStore());
            WriteNativeProperties(sourceDocument, source, fork);
        }
        if (startedSave)
            cloakroom->SaveSucceed(true);

        // The same tree read for the target document.
        VCClassPropertySession reading(targetDocument, false, false);
        // The copies are read as a paste is: objects with files of their own
        // make new ones.
        reading.SetNamedValue(CString(u"ClipboardSession"), 1);
        // From here on the tree answers for the target document, so the objects read from it are
        // made for that document and not for the source.
        fork->SetSession(&reading);
        VCCloakroom* targetCloakroom = targetDocument->GetCloakroom();
        const bool startedLoad = targetCloakroom && !targetCloakroom->IsLoading() &&
                                 targetCloakroom->StartLoad(nullptr, VCCloakroom::kLoadAsking, &marshall);
        {
            SideStoreScope sideStore(targetDocument, &marshall.GetSideStore());
            const CopyReadScope copies(*targetDocument);
            ReadNativeIntoSelection(targetDocument, target, fork, 0, nullptr);
        }
        if (startedLoad)
            targetCloakroom->EndLoad();
        // Put back before this block ends: the reading session is declared after the store and so
        // destroyed first, which would leave the fork pointing at a session that is gone.
        fork->SetSession(&writing);
    }
    if (switchedOn)
        sourceDocument->SetUseCloakroom(false);
    // Different counts mean that not everything came through, so the copy is reported as failed.
    // The objects that did arrive stay in the target selection.
    if (target.GetCount() != source.GetCount())
        return false;
    CutTextLinksToUncopiedFrames(target);
    RelinkPastedConnectors(target);
    return true;
}

// Offers a page hint in its own format and as plain text. Answers null without a hint or when it
// cannot be cloned; otherwise the caller owns the data source.
COleDataSource* ClipboardManager::CopyPageHint(DornelDoc* document, CPageHint* hint)
{
    if (!hint)
        return nullptr;
    ClipboardFormatIds::RegisterAll();
    std::unique_ptr<CPageHint> copy(hint->Clone(false));
    if (!copy)
        return nullptr;
    // Set on the clone, so the hint on the page keeps its own open state.
    copy->SetOpen(false);
    auto* source = new COleDataSource;
    try {
        CMemFile file(4096);
        {
            CArchive ar(&file, CArchive::store, document);
            MapDocumentScheme(ar, document);
            copy->Serialize(ar);
            // The archive buffers what it writes, so it must be closed before the bytes are
            // detached from the file.
            ar.Close();
        }
        source->CacheGlobalData(ClipboardFormatIds::PageHint, file.Detach());
    } catch (CException&) {
    }
    // Stands outside the try block, so the text is offered even when the hint itself could not be
    // serialized.
    source->CacheGlobalData(CF_TEXT, copy->GetContents().ToQString().toUtf8());
    return source;
}

// The caller owns the hint it gets. If reading throws a CException, the half-read hint is freed
// and the answer is null.
CPageHint* ClipboardManager::ReadPageHint(DornelDoc* document, CFile& file)
{
    auto hint = std::make_unique<CPageHint>();
    try {
        file.Seek(0, CFile::begin);
        CArchive ar(&file, CArchive::load, document);
        MapDocumentScheme(ar, document);
        hint->Serialize(ar);
    } catch (CException&) {
        return nullptr;
    }
    return hint.release();
}

// Builds the list in a fixed order: the text formats of the story importer, the shared format
// list, the page-only formats, then metafiles and the bitmap. CanPaste goes through this same
// list, so a format added here also becomes one that counts as pasteable.
std::vector<ClipboardManager::PasteSpecialEntry> ClipboardManager::GetPasteSpecialFormats(DornelDoc* document,
                                                                                          DWORD flags)
{
    ClipboardFormatIds::RegisterAll();
    std::vector<PasteSpecialEntry> entries;
    const auto add = [&entries](CLIPFORMAT format, UINT id, const CString& text, bool icon) {
        PasteSpecialEntry entry;
        entry.format = format;
        entry.descriptionId = id;
        entry.text = text;
        entry.icon = icon;
        entries.push_back(entry);
    };
    std::unique_ptr<Story::CImporter> importer =
        GetTextStoryFactory()->NewImporter(document ? document->GetStoryRoot() : nullptr);
    for (const Story::CImporter::Entry& text : importer->GetOleEntries())
        add(text.format, 0, text.description, false);
    for (const ClipboardFormatEntry& entry : GetClipboardFormatList().GetEntries()) {
        add(entry.format, UINT(entry.description), entry.name, false);
        // Marks the entry just added as coming from the shared list; the helper has no parameter
        // for it.
        entries.back().listed = true;
    }
    if (flags & kPastePage) {
        add(ClipboardFormatIds::Metafile, 4683, CString(), false);
        add(ClipboardFormatIds::PageHint, 4687, CString(), false);
    }
    add(CF_METAFILEPICT, 3770, CString(), false);
    add(CF_ENHMETAFILE, 3767, CString(), false);
    add(CF_DIB, 2005, CString(), false);
    // Offered for a page only, and the one entry here shown as an icon.
    if (flags & kPastePage)
        add(ClipboardFormatIds::Html, 3106, CString(), true);
    return entries;
}

// Answers the given data object, or the clipboard attached to the holder, or null when attaching
// fails. The result may point at the holder, so the holder must live as long as the result is
// used.
const COleDataObject* ClipboardManager::GivenOrClipboard(const COleDataObject* data, COleDataObject& holder)
{
    if (data)
        return data;
    return holder.AttachClipboard() ? &holder : nullptr;
}

bool ClipboardManager::CanPaste(const COleDataObject* data, DornelDoc* document, DWORD flags)
{
    // Links cannot be pasted, so the answer is settled without opening the clipboard.
    if (flags & kPasteLink)
        return false;
    COleDataObject clipboard;
    data = GivenOrClipboard(data, clipboard);
    if (!data)
        return false;
    for (const PasteSpecialEntry& entry : GetPasteSpecialFormats(document, flags)) {
        // Format 0 belongs to a registration that failed, and it must not be asked for as if it
        // were a real format.
        if (entry.format != 0 && data->IsDataAvailable(entry.format))
            return true;
    }
    // Files stand where embedded packages would: picture files and one site
    // document can be pasted.
    if (data->IsDataAvailable(CF_HDROP)) {
        const QStringList files = data->GetDropFiles();
        const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
        // One readable picture file is enough, whatever the others are.
        for (const QString& file : files)
            if (filters && filters->FindReadingFilter(CString(file)))
                return true;
        bool extensionMatches = false;
        // A single file passes if its content or just its extension is that of a site document.
        // The call stands first because it fills in extensionMatches, which is tested after it.
        if (files.size() == 1 && (DornelDoc::IsOwnDocumentFile(CString(files.front()), extensionMatches) ||
                                  extensionMatches))
            return true;
    }
    return false;
}

// Reads the native data in full to see whether a merge area is among its top-level objects, so it
// costs as much as reading for a paste. With format 0 the first listed format on offer is used;
// any other format must be in the list, as its version is needed for reading.
bool ClipboardManager::ClipboardHasMergeArea(const COleDataObject* data, DornelDoc* document, CLIPFORMAT format)
{
    ClipboardFormatIds::RegisterAll();
    COleDataObject clipboard;
    data = GivenOrClipboard(data, clipboard);
    if (!data)
        return false;
    const ClipboardFormatList& list = GetClipboardFormatList();
    int version = 0;
    std::unique_ptr<CFile> file;
    if (format != 0) {
        if (const ClipboardFormatEntry* entry = list.Find(format)) {
            file.reset(data->GetFileData(format));
            version = entry->version;
        }
    } else {
        file.reset(list.GetFileData(*data, version));
    }
    if (!file)
        return false;
    NativeClipboardObjects objects(document, version);
    if (!ReadNativeData(document, objects, *file))
        return false;
    bool found = false;
    for (INT_PTR i = 0; i < objects.GetSize() && !found; ++i)
        found = objects.GetObject(int(i))->IsKindOf(RUNTIME_CLASS(MergeArea));
    // These objects were made only for this look and no document took them, so they are deleted
    // here.
    objects.DeleteObjects();
    return found;
}

// Tries each connector in the selection against every other selected object, other connectors
// included. With 2 connectors among 5 objects that makes 8 attempts.
void ClipboardManager::RelinkPastedConnectors(const Selection& selection)
{
    for (int i = 0; i < selection.GetCount(); ++i) {
        auto* connector = dynamic_cast<ConnectorObject*>(selection.GetAt(i));
        if (!connector)
            continue;
        for (int j = 0; j < selection.GetCount(); ++j) {
            if (j != i)
                Connectable::ConnectCoincidentPorts(connector, selection.GetAt(j));
        }
    }
}

// Takes frames that were not copied out of the text chains of the copied stories, so the copies no
// longer flow into frames outside the selection.
void ClipboardManager::CutTextLinksToUncopiedFrames(const Selection& selection)
{
    IDornelDoc* document = selection.GetDocument();
    StoryLayoutList* layouts = document ? StoryLayoutList::Of(document->GetStoryRoot()) : nullptr;
    if (!layouts)
        return;
    // Gathers the stories first, so that only chains the copied objects take part in are touched.
    StoryFinder finder;
    for (int i = 0; i < selection.GetCount(); ++i)
        finder.VisitNode(selection.GetAt(i));
    // Looks inside each selected object, so a frame nested in a selected group counts as copied.
    const auto copied = [&selection](const Frame* frame) {
        for (int i = 0; i < selection.GetCount(); ++i) {
            FindObject find(frame);
            find.VisitNode(selection.GetAt(i));
            if (find.Found)
                return true;
        }
        return false;
    };
    // One frame leaves at a time; the chains are looked at afresh after each.
    for (bool cut = true; cut;) {
        cut = false;
        for (Story::CStory* story : finder.Stories) {
            for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetLayouts(story)) {
                auto* frames = dynamic_cast<FrameLayout*>(layout.get());
                // A layout of another kind gives null from the cast, and the loop then does not
                // run.
                for (int i = 0; frames && i < frames->GetFrameCount() && !cut; ++i) {
                    Frame* frame = frames->GetFrame(i);
                    if (!copied(frame)) {
                        // It keeps a story of its own, empty, as an
                        // unlinked frame has.
                        frames->RemoveFrame(frame);
                        // Needed only when the removal has left the frame without a layout.
                        if (!frame->GetFrameLayout())
                            frame->AttachStoryLayout(document->GetStoryRoot(), nullptr);
                        cut = true;
                    }
                }
                // The layout list may no longer be the one this loop began with, so it is left
                // before taking another step.
                if (cut)
                    break;
            }
            if (cut)
                break;
        }
    }
}
