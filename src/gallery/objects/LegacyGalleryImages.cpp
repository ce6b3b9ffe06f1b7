/*
 * Turns the pictures of older stored galleries into images of a set. Read first decides from all
 * entries whether the set is embedded, then builds a Source from each entry and hands it to Add,
 * and lastly waits for the loads. Add finds the picture's file, or extracts an embedded resource
 * into the export folder, puts the bytes in the cloakroom where needed, and queues the image. The
 * set must be initialised and its embedding settled before Add runs.
 */
#include "gallery/objects/LegacyGalleryImages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "document/DornelDoc.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "model/PropertyFunctions.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/common/VCCloakroom.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/raster/CBrightnessContrastParams.h"

namespace LegacyGalleryImages {

namespace {

// Texts are values of the entry, not child nodes.
CString ReadText(IClassProperty* node, const char16_t* key)
{
    CString text;
    Kernel::Props::ReadString(node, key, text);
    return text;
}

bool HasValue(IClassProperty* node, const char16_t* key)
{
    // Tells a missing value from an empty one, which ReadText cannot do.
    CVariant value;
    return node->GetValue(key, value);
}

QByteArray FileBytes(const CString& path)
{
    QFile file(path.ToQString());
    // A file that cannot be opened reads as no bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CString Extension(const CString& path)
{
    return CString(QFileInfo(path.ToQString()).suffix().toLower());
}

// The picture a resource holds inside the document: its own bytes under
// its own type, or as PNG when it names none.
bool ResourceBytes(VorelGDI::DocResource& resource, const CString& scratch, QByteArray& bytes, CString& extension)
{
    if (!resource.CopyResourceTo(scratch))
        return false;
    bytes = FileBytes(scratch);
    // The scratch file is needed only to get the bytes into memory, so it goes before any later
    // step can fail.
    QFile::remove(scratch.ToQString());
    extension = resource.GetPreferredFileExtension();
    // Without a type of its own the data is decoded and encoded again as PNG, so that the bytes
    // and the extension agree; data that cannot be decoded is refused.
    if (extension.IsEmpty()) {
        QImage picture;
        if (!picture.loadFromData(bytes))
            return false;
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        extension = CString(u"png");
    }
    return !bytes.isEmpty();
}

} // namespace

bool Add(CGalleryObject& set, const Source& source, int position, VCCloakroom* cloakroom)
{
    // Read once here because it decides whether a named file's bytes are kept as well as its path.
    const bool embed = set.IsEmbedded();
    auto image = std::make_unique<CGalleryImage>(&set, CString(), position, position);
    image->SetLoadedFromDocument(true);
    if (!source.fileName.IsEmpty()) {
        image->SetFileName(source.fileName);
        // The file name is kept even when the file is missing; only the cloakroom copy depends on
        // a regular file being there.
        if (embed && cloakroom && QFileInfo(source.fileName.ToQString()).isFile())
            image->SetTicket(cloakroom->Store(FileBytes(source.fileName), Extension(source.fileName)));
    } else {
        VorelGDI::DocResource* resource = source.resource.get();
        if (!resource)
            return false;
        // Left empty when the set has no export path. An embedded resource is then not extracted,
        // though its image still joins the set.
        const CString folder = set.GetExportPath().IsEmpty() ? CString() : set.GetExportFolder();
        if (!resource->IsEmbedded()) {
            image->SetFileName(resource->GetFileName());
            if (cloakroom && QFileInfo(resource->GetFileName().ToQString()).isFile())
                image->SetTicket(
                    cloakroom->Store(FileBytes(resource->GetFileName()), Extension(resource->GetFileName())));
        } else if (!folder.IsEmpty()) {
            // The bytes are fetched once and used twice, for the original written to the folder
            // and for the cloakroom copy.
            QByteArray bytes;
            CString extension;
            const CString scratch = folder + CGalleryObject::MakeUniqueName(folder, CString(u".tmp"));
            if (ResourceBytes(*resource, scratch, bytes, extension)) {
                // The original the picture came from is gone: it is kept
                // beside the exported pictures.
                const CString original = folder + CGalleryObject::MakeUniqueName(folder, u"." + extension);
                QFile out(original.ToQString());
                // The file name is set only after a complete write, so the image never points at a
                // partly written original.
                if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size()) {
                    out.close();
                    image->SetFileName(original);
                }
                // Does not depend on the write above: the bytes are kept even when the original
                // could not be written.
                if (cloakroom)
                    image->SetTicket(cloakroom->Store(bytes, extension));
            }
        }
    }
    image->SetRotationAngle(source.rotation);
    if (source.hasAdjustments)
        image->SetAdjustments(source.brightness, source.contrast);
    image->SetCaption(source.caption);
    image->SetRegenFlags(CGalleryImage::kBuildRecord);
    set.InsertImage(std::move(image));
    // The image was moved into the set, so the pointer to queue is fetched back from the last
    // index, where the new image is expected.
    set.EnqueueLoad(set.GetImage(set.GetImageCount() - 1), true);
    return true;
}

int Read(PropertyExchange& ex, const char16_t* key, CGalleryObject& set, DornelDoc* document)
{
    // A set that is already initialised is left as it is.
    if (!set.IsInitialised())
        set.Init(document);
    VCCloakroom* cloakroom = document ? document->GetCloakroom() : nullptr;
    QVector<IClassProperty*> entries;
    ex.GetNode()->GetChildren(key, entries);
    bool embed = false;
    // One entry without the value is enough to embed the whole set, so all are looked at before
    // any image is added.
    for (IClassProperty* entry : entries)
        embed = embed || !HasValue(entry, u"Filename");
    if (embed)
        set.SetEmbed(true);
    int taken = 0;
    for (IClassProperty* entry : entries) {
        Source source;
        source.fileName = ReadText(entry, u"Filename");
        // The resource is read only when there is no file name, so a source never carries both.
        if (source.fileName.IsEmpty()) {
            Kernel::CPtr<VorelGDI::DocResource> resource;
            if (ReadResourceProperty(entry, u"Resource", resource))
                source.resource = resource;
        }
        Kernel::Props::ReadInt(entry, u"Rotation", source.rotation, 0);
        if (entry->FindChild(u"FilterParams")) {
            CBrightnessContrastParams params;
            PropertyExchange child = ex.Child(entry);
            // The adjustments count only when they were read completely; otherwise the source
            // keeps its zeros and the flag stays false.
            if (ExchangeEmbedded(child, u"FilterParams", &params)) {
                source.hasAdjustments = true;
                source.brightness = params.GetBrightness();
                source.contrast = params.GetContrast();
            }
        }
        source.caption = ReadText(entry, u"AnchorName");
        // The position follows the images taken, not the entries: when the second of three is
        // refused, the third gets position 2.
        if (Add(set, source, taken + 1, cloakroom))
            ++taken;
    }
    // Waiting once after the loop lets the loads run while later entries are still being read.
    set.WaitForLoad();
    return taken;
}

} // namespace LegacyGalleryImages
