/*
 * Keeps a GIF as a document resource, embedded as bytes or linked to a file, together with its
 * first frame as a bitmap and its frame size. LoadEmbedded decodes the held bytes, while
 * ReloadBitmap and ReadFrameSize work on a path that WithFile provides for either storage form.
 * Frame and size are read separately, so the size can be known while no frame is decoded. One
 * attribute table drives assignment, the archive and the property exchange for all three fields.
 */
#include "model/resources/AnimatedGIFResource.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/bitmaps/BitmapRows.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(AnimatedGIFResource, FileResource, 1)

namespace {

// The first frame, or a null image. Sizes beyond what a bitmap may hold are
// refused before anything is decoded.
QImage DecodeFirstFrame(QImageReader& reader)
{
    const QSize size = reader.size();
    // The pixel count is worked out in long long: 50000 by 50000 is 2,500,000,000, too much for a
    // 32-bit int. A reader that cannot tell the size beforehand passes this test and goes on to
    // decode.
    if (size.isValid()
        && (size.width() > VorelGDI::CLtBitmap::MaxSide || size.height() > VorelGDI::CLtBitmap::MaxSide
            || static_cast<long long>(size.width()) * size.height() > VorelGDI::CLtBitmap::MaxPixels))
        return QImage();
    QImage image;
    // A failed read becomes a null image, so callers need to test only isNull().
    if (!reader.read(&image))
        return QImage();
    return image;
}

QByteArray FormatOf(const CString& filter)
{
    return filter.ToQString().toLower().toUtf8();
}

// The first frame, shared with copies; a property read that gives no
// picture keeps the one there was.
struct FramePicture : VorelGDI::BitmapRows::SharedPicture<VorelGDI::CBitmap>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        if (ex.IsStoring()) {
            // Anything but a CLtBitmap fails the cast and is passed on as null.
            WriteObjectProperty(ex.GetNode(), key, dynamic_cast<VorelGDI::CLtBitmap*>(value.get()));
            return true;
        }
        VorelGDI::CLtBitmap* bitmap = nullptr;
        if (ReadObjectProperty(ex.GetNode(), key, bitmap) && bitmap)
            value = bitmap;
        // True even when no bitmap was read: a missing picture does not fail the whole exchange.
        return true;
    }
};

} // namespace

// Both resources then point at one bitmap, so it must not be changed in place; GetBitmap keeps to
// this.
AnimatedGIFResource::AnimatedGIFResource(const AnimatedGIFResource& other)
    : FileResource(other)
    , m_pBitmap(other.m_pBitmap)
    , m_nWidth(other.m_nWidth)
    , m_nHeight(other.m_nHeight)
{
}

// The picture and the frame size came with schema 2; an older resource
// reads them from its file.
const AttributeTable<AnimatedGIFResource>& AnimatedGIFResource::GetAttributeTable()
{
    using namespace Attr;
    using Self = AnimatedGIFResource;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(AnimatedGIFResource), &FileResource::GetAttributeTable(),
        Field(&Self::m_pBitmap, u"Bitmap", FramePicture{}, Kernel::CPtr<VorelGDI::CBitmap>(), Attr::Stored).Stored(2),
        Field(&Self::m_nWidth, u"Width", Int{}, 0, Attr::Stored).Stored(2),
        Field(&Self::m_nHeight, u"Height", Int{}, 0, Attr::Stored).Stored(2));
    return table;
}

VorelGDI::DocResource& AnimatedGIFResource::operator=(const VorelGDI::DocResource& other)
{
    if (this == &other)
        return *this;
    FileResource::operator=(other);
    // A source of another class has no frame to give, so the fields return to their table
    // defaults: no bitmap and 0 by 0.
    if (const auto* gif = dynamic_cast<const AnimatedGIFResource*>(&other))
        Attributes::Copy(GetAttributeTable(), *this, *gif);
    else
        Attributes::Reset(GetAttributeTable(), *this);
    return *this;
}

// The cast picks the DocResource overload, which does the work for all three assignments; without
// it this operator would call itself without end.
FileResource& AnimatedGIFResource::operator=(const FileResource& other)
{
    AnimatedGIFResource::operator=(static_cast<const VorelGDI::DocResource&>(other));
    return *this;
}

AnimatedGIFResource& AnimatedGIFResource::operator=(const AnimatedGIFResource& other)
{
    AnimatedGIFResource::operator=(static_cast<const VorelGDI::DocResource&>(other));
    return *this;
}

Kernel::CPtr<AnimatedGIFResource> AnimatedGIFResource::ImportFile(const CString& path, ResourceManager* resources,
                                                                 bool embed)
{
    // Known by its content, whatever the file is called.
    if (QImageReader(path.ToQString()).format() != "gif")
        return nullptr;
    // Without a manager nothing can be shared, and the new resource belongs to the caller alone.
    if (resources)
        if (auto* found = dynamic_cast<AnimatedGIFResource*>(
                resources->FindResource(path, embed, RUNTIME_CLASS(AnimatedGIFResource))))
            return Kernel::CPtr<AnimatedGIFResource>(found);
    Kernel::CPtr<AnimatedGIFResource> gif(new AnimatedGIFResource(resources));
    // Create comes before AddResource, so a file that fails never enters the manager; the smart
    // pointer frees the object on return.
    if (!gif->Create(path, embed, nullptr))
        return nullptr;
    if (resources)
        resources->AddResource(gif.get());
    return gif;
}

bool AnimatedGIFResource::Create(const CString& fileName, bool embed, const VorelGDI::tagImportInfo* info)
{
    // Bytes that were read but do not decode are still the file.
    if (!FileResource::Create(fileName, embed, info) && !(embed && HasOriginal()))
        return false;
    // The result can be ignored, because a failure sets the size to 1 by 1.
    ReadFrameSize();
    return true;
}

bool AnimatedGIFResource::LoadEmbedded(const VorelGDI::tagImportInfo*)
{
    if (!HasOriginal())
        return false;
    // QBuffer keeps a pointer to this array, so it has to outlive the loop's readers.
    QByteArray bytes = GetResourceData()->GetBytes();
    QImage image;
    // The stored filter is tried first, then no format, which lets QImageReader work it out from
    // the bytes. Each round has its own buffer and so starts at the first byte. If the filter is
    // empty already, one round is enough.
    for (const QByteArray& format : {FormatOf(GetImportFilter()), QByteArray()}) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        image = DecodeFirstFrame(reader);
        if (!image.isNull() || format.isEmpty())
            break;
    }
    if (image.isNull()) {
        // A frame decoded earlier goes too, so after a failure there is no old picture left to
        // show.
        FreeResource();
        return false;
    }
    m_pBitmap = new VorelGDI::CLtBitmap(image);
    SetLoaded(true);
    return true;
}

void AnimatedGIFResource::FreeResource()
{
    FileResource::FreeResource();
    m_pBitmap = nullptr;
}

bool AnimatedGIFResource::WithFile(const std::function<bool(const QString& path)>& action) const
{
    // A linked file is handed over in place; only the temporary copy below is removed afterwards.
    // For an embedded resource the path is therefore valid only while the action runs.
    if (!IsEmbedded())
        return VCFileName::Exists(GetFileName()) && action(GetFileName().ToQString());
    if (!HasOriginal())
        return false;
    const QString path = VCFileName::MakeTempFileName(VCFileName::GetExtension(GetFileName())).ToQString();
    bool done = false;
    {
        // The inner block closes the file even when writing fails, before it is removed below;
        // some systems do not delete an open file.
        QFile copy(path);
        if (copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)
            && copy.write(GetResourceData()->GetBytes()) == GetResourceData()->GetSize() && copy.flush()) {
            // Closed before the action opens the same path. A short write never gets here, so the
            // action sees the complete bytes.
            copy.close();
            done = action(path);
        }
    }
    QFile::remove(path);
    return done;
}

bool AnimatedGIFResource::DecodeFile(const QString& path)
{
    // The filter follows the file's extension and stays with the resource.
    const QByteArray format = VCFileName::GetExtension(GetFileName()).ToQString().toLower().toUtf8();
    // An extension that Qt does not support leaves the filter as it was.
    if (QImageReader::supportedImageFormats().contains(format))
        SetImportFilter(CString(QString::fromUtf8(format)));
    QImageReader reader(path, FormatOf(GetImportFilter()));
    // The content decides over the format: a GIF named with a png extension gets "png" as its
    // filter and still decodes.
    reader.setDecideFormatFromContent(true);
    const QImage image = DecodeFirstFrame(reader);
    // The frame held before stays in place here, unlike in LoadEmbedded.
    if (image.isNull())
        return false;
    m_pBitmap = new VorelGDI::CLtBitmap(image);
    SetLoaded(true);
    return true;
}

bool AnimatedGIFResource::ReloadBitmap()
{
    return WithFile([this](const QString& path) { return DecodeFile(path); });
}

bool AnimatedGIFResource::ReadFrameSize()
{
    const bool read = WithFile([this](const QString& path) {
        // The size is asked for without decoding a frame, so it can succeed where DecodeFile
        // fails.
        QImageReader reader(path);
        const QSize size = reader.size();
        if (!size.isValid() || size.isEmpty())
            return false;
        SetSize(size.width(), size.height());
        return true;
    });
    // The former size is replaced on failure as well; only the result tells a real 1 by 1 from
    // this one.
    if (!read)
        SetSize(1, 1);
    return read;
}

Kernel::CPtr<VorelGDI::CBitmap> AnimatedGIFResource::GetBitmap(int colourDepth)
{
    auto* frame = dynamic_cast<VorelGDI::CLtBitmap*>(m_pBitmap.get());
    // The stored frame itself is returned here, shared with the caller; it is null when nothing is
    // decoded.
    if (!frame || frame->GetBitsPerPixel() == colourDepth)
        return m_pBitmap;
    // The reduced frame is a copy: the stored frame keeps its colours for
    // the next depth asked for and for the document's own copy.
    Kernel::CPtr<VorelGDI::CLtBitmap> reduced(new VorelGDI::CLtBitmap(*frame));
    // If the reduction fails the caller gets the full frame, so the depth of the result may differ
    // from the one asked for.
    if (!reduced->SetColourDepth(colourDepth, false))
        return m_pBitmap;
    return reduced;
}

void AnimatedGIFResource::SetSize(int width, int height)
{
    // Negative sides become 0: (-5, 20) gives 0 by 20.
    m_nWidth = std::max(width, 0);
    m_nHeight = std::max(height, 0);
}

void AnimatedGIFResource::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    // The base part goes first: it brings the file name and any embedded bytes, from which the
    // branch below rebuilds the frame and the size.
    FileResource::Serialize(ar);
    if (ar.IsLoading() && schema < 2) {
        if (!m_pBitmap)
            ReloadBitmap();
        ReadFrameSize();
        return;
    }
    // Loading passes the schema found in the archive, so that the rows are read as they were
    // written; storing uses the current one.
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, ar.IsStoring() ? kSchema : schema);
    if (ar.IsLoading())
        SetSize(m_nWidth, m_nHeight);
}

bool AnimatedGIFResource::ExchangeProperties(PropertyExchange& ex)
{
    if (!FileResource::ExchangeProperties(ex))
        return false;
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // Values just read get the same lower limit of 0 as any other size.
    SetSize(m_nWidth, m_nHeight);
    return true;
}
