/*
 * Turns stored "image" entries into images of a gallery set. Read walks the entries in order,
 * finds each picture by file name or in a stored resource, applies rotation, adjustments and
 * caption, then hands the image to the set and queues its load. The helpers fetch bytes and
 * extensions for the document's cloakroom, which may be absent. Read waits for the queued loads
 * before it returns.
 */
#include "gallery/objects/FlashLegacyImages.h"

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
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/raster/CBrightnessContrastParams.h"

namespace FlashLegacyImages {

namespace {

CString ReadText(IClassProperty* node, const char16_t* key)
{
    CString text;
    // A missing key gives an empty text, which Read takes as no file name.
    if (node->FindChild(key))
        Kernel::Props::ReadString(node, key, text);
    return text;
}

QByteArray FileBytes(const CString& path)
{
    QFile file(path.ToQString());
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
    // The scratch file serves just to get the bytes into memory and is removed even when nothing
    // could be read from it.
    bytes = FileBytes(scratch);
    QFile::remove(scratch.ToQString());
    extension = resource.GetPreferredFileExtension();
    if (extension.IsEmpty()) {
        QImage picture;
        if (!picture.loadFromData(bytes))
            return false;
        // The picture is already decoded, so its source bytes can go. QBuffer writes into this
        // same array without clearing it, and a shorter PNG would leave old bytes at the end.
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        extension = CString(u"png");
    }
    return !bytes.isEmpty();
}

} // namespace

int Read(PropertyExchange& ex, CGalleryObject& set, DornelDoc* document)
{
    if (!set.IsInitialised())
        set.Init(document);
    VCCloakroom* cloakroom = document ? document->GetCloakroom() : nullptr;
    QVector<IClassProperty*> entries;
    ex.GetNode()->GetChildren(u"image", entries);
    bool embed = false;
    // One entry without a "Filename" switches embedding on for the whole set, so entries that name
    // a file then get a copy in the cloakroom too. This has to be known before the main loop
    // starts.
    for (IClassProperty* entry : entries)
        embed = embed || !entry->FindChild(u"Filename");
    if (embed)
        set.SetEmbed(true);
    const CString folder = set.GetExportPath().IsEmpty() ? CString() : set.GetExportFolder();
    int position = 0;
    for (IClassProperty* entry : entries) {
        auto image = std::make_unique<CGalleryImage>(&set, CString(), position + 1, position + 1);
        image->SetLoadedFromDocument(true);
        const CString fileName = ReadText(entry, u"Filename");
        if (!fileName.IsEmpty()) {
            image->SetFileName(fileName);
            if (embed && cloakroom && QFileInfo(fileName.ToQString()).isFile())
                image->SetTicket(cloakroom->Store(FileBytes(fileName), Extension(fileName)));
        } else {
            Kernel::CPtr<VorelGDI::DocResource> resource;
            // Leaving here drops the image before it is counted, so the numbering has no gaps:
            // with three entries and the second unreadable, the images get 1 and 2 and Read
            // returns 2.
            if (!ReadResourceProperty(entry, u"Resource", resource) || !resource)
                continue;
            if (!resource->IsEmbedded()) {
                image->SetFileName(resource->GetFileName());
                if (cloakroom && QFileInfo(resource->GetFileName().ToQString()).isFile())
                    image->SetTicket(cloakroom->Store(FileBytes(resource->GetFileName()),
                                                      Extension(resource->GetFileName())));
            } else if (!folder.IsEmpty()) {
                QByteArray bytes;
                CString extension;
                const CString scratch = folder + CGalleryObject::MakeUniqueName(folder, CString(u".tmp"));
                if (ResourceBytes(*resource, scratch, bytes, extension)) {
                    // The original the picture came from is gone: it is
                    // kept beside the exported pictures.
                    const CString original = folder + CGalleryObject::MakeUniqueName(folder, u"." + extension);
                    QFile out(original.ToQString());
                    // The file name is set only after a complete write; the ticket below uses the
                    // bytes in memory and does not depend on this file.
                    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size()) {
                        out.close();
                        image->SetFileName(original);
                    }
                    if (cloakroom)
                        image->SetTicket(cloakroom->Store(bytes, extension));
                }
            }
        }
        int rotation = 0;
        if (Kernel::Props::ReadInt(entry, u"Rotation", rotation, 0))
            image->SetRotationAngle(rotation);
        // Of the stored filter block, brightness and contrast are what the image takes over.
        if (entry->FindChild(u"FilterParams")) {
            CBrightnessContrastParams params;
            PropertyExchange child = ex.Child(entry);
            if (ExchangeEmbedded(child, u"FilterParams", &params))
                image->SetAdjustments(params.GetBrightness(), params.GetContrast());
        }
        image->SetCaption(ReadText(entry, u"AnchorName"));
        image->SetRegenFlags(CGalleryImage::kBuildRecord);
        ++position;
        set.InsertImage(std::move(image));
        // The move has emptied image, so the pointer is fetched again from the set as its last
        // entry.
        set.EnqueueLoad(set.GetImage(set.GetImageCount() - 1), true);
    }
    set.WaitForLoad();
    return position;
}

} // namespace FlashLegacyImages
