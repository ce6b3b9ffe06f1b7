/*
 * Holds one picture as either a shared display list of vectors or a raster image, and reads,
 * draws, recolours and stores it. Stored forms and vector bytes are decoded into a local object
 * and handed over through TakeList or TakePicture at the end, so a failed decode does not disturb
 * what is held; FromDisk and ReadPicture empty the picture first instead. When a list is present
 * it wins: m_list decides the branch in the measuring, drawing and storing methods, so code that
 * puts in a raster picture must also reset it.
 */
#include "platform/gdi/metafiles/CGDIMetafile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <cmath>

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/MetafileDisplayList.h"
#include "platform/gdi/metafiles/MetafileReaders.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/gdi/metafiles/SMetaFile.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CGDIMetafile, VCObject, 1)
IMPLEMENT_SERIAL(CMetafile, CGDIMetafile, 1)
IMPLEMENT_SERIAL(CEnhMetafile, CGDIMetafile, 1)

namespace {

// Marks the archive form of vectors where a raster form's schema would be.
constexpr DWORD kVectorForm = 0xFFFFFFFFu;
constexpr char16_t kVectorProperty[] = u"DisplayList";

constexpr double kMetresPerInch = 0.0254;
// Metafile files beyond this are refused before they are read.
constexpr qint64 kLargestFile = 1LL << 30;

// 3780 dots per metre give 96.012, rounded to 96; DotsPerMetre takes 96 back to 3780, so this
// resolution survives the round trip.
int DotsPerInch(int dotsPerMetre)
{
    return static_cast<int>(std::lround(dotsPerMetre * kMetresPerInch));
}

int DotsPerMetre(int dotsPerInch)
{
    return static_cast<int>(std::lround(dotsPerInch / kMetresPerInch));
}

// An unknown size from an image reader is negative and fails the first tests. The product is taken
// in 64 bits, so two large sides cannot overflow it.
bool FitsABitmap(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= CLtBitmap::MaxSide &&
           size.height() <= CLtBitmap::MaxSide &&
           static_cast<long long>(size.width()) * size.height() <= CLtBitmap::MaxPixels;
}

} // namespace

CGDIMetafile* CGDIMetafile::Clone() const
{
    return new CGDIMetafile(*this);
}

bool CGDIMetafile::HasContent() const
{
    return m_list ? !m_list->IsEmpty() : !m_picture.isNull();
}

RECT CGDIMetafile::GetFrame() const
{
    if (m_list) {
        const QRectF b = m_list->bounds;
        return RECT{LONG(std::lround(b.left())), LONG(std::lround(b.top())), LONG(std::lround(b.right())),
                    LONG(std::lround(b.bottom()))};
    }
    return RECT{0, 0, m_picture.width(), m_picture.height()};
}

int CGDIMetafile::GetUnitsPerInch() const
{
    if (m_list)
        return m_list->unitsPerInch;
    const int dpi = DotsPerInch(m_picture.dotsPerMeterX());
    return dpi > 0 ? dpi : CLtBitmap::DefaultResolution;
}

std::vector<quint32> CGDIMetafile::GetColours() const
{
    return m_list ? m_list->GetColours() : std::vector<quint32>();
}

void CGDIMetafile::MapColours(const std::function<quint32(quint32)>& map)
{
    if (!m_list)
        return;
    // Copies share the list, so the change is made on a fresh one and swapped in; other holders
    // keep their old colours.
    auto changed = std::make_shared<MetafileDisplayList>(*m_list);
    changed->MapColours(map);
    m_list = std::move(changed);
}

void CGDIMetafile::TakeList(MetafileDisplayList&& list)
{
    // Dropping the raster keeps the two forms from being held together.
    m_picture = QImage();
    m_list = std::make_shared<const MetafileDisplayList>(std::move(list));
}

// The detected format chooses the class, and bytes recognised as a metafile but unreadable end
// there with the reader's reason. Unrecognised bytes get one more try as a plain picture, held by
// a CMetafile.
std::unique_ptr<CGDIMetafile> CGDIMetafile::FromBytes(const QByteArray& bytes, QString& error)
{
    switch (DetectMetafileFormat(bytes)) {
    case MetafileFormat::Wmf: {
        auto metafile = std::make_unique<CMetafile>();
        if (metafile->ReadWmf(bytes, error))
            return metafile;
        return nullptr;
    }
    case MetafileFormat::Emf: {
        auto metafile = std::make_unique<CEnhMetafile>();
        if (metafile->ReadEmf(bytes, error))
            return metafile;
        return nullptr;
    }
    case MetafileFormat::Program: {
        auto metafile = std::make_unique<SMetaFile>();
        if (metafile->Read(bytes, error))
            return metafile;
        return nullptr;
    }
    case MetafileFormat::Unknown: break;
    }
    auto picture = std::make_unique<CMetafile>();
    if (picture->ReadPicture(bytes))
        return picture;
    error = QStringLiteral("not a metafile");
    return nullptr;
}

void CGDIMetafile::Play(QPainter& painter, const QRectF& rect, int picMode) const
{
    if (!HasContent() || rect.width() == 0 || rect.height() == 0)
        return;
    if (m_list) {
        m_list->Play(painter, rect, picMode);
        return;
    }
    // Placed by a transform rather than a target rectangle, so that a
    // rectangle with reversed edges mirrors the picture.
    const QTransform before = painter.transform();
    // A picture 100 wide played into left 50 and width -200 gets scale -2: its x = 0 lands on 50
    // and x = 100 on -150, mirrored. Place stands before the painter's own transform in the
    // product below, so it is applied first.
    const QTransform place =
        QTransform::fromScale(rect.width() / m_picture.width(), rect.height() / m_picture.height()) *
        QTransform::fromTranslate(rect.left(), rect.top());
    painter.setTransform(place * before);
    painter.drawImage(QPointF(0, 0), m_picture);
    painter.setTransform(before);
}

CLtBitmap CGDIMetafile::ToBitmap() const
{
    CLtBitmap bitmap(m_picture);
    const int dpi = GetUnitsPerInch();
    // A missing vertical resolution takes the horizontal one, so pixels count as square.
    const int yDpi = DotsPerInch(m_picture.dotsPerMeterY());
    bitmap.SetResolution(dpi, yDpi > 0 ? yDpi : dpi);
    return bitmap;
}

// Leaves m_list alone: callers reset it afterwards, or the old vectors would still be the ones
// played and stored.
void CGDIMetafile::TakePicture(const CLtBitmap& bitmap)
{
    m_picture = bitmap.GetImage();
    if (!m_picture.isNull()) {
        m_picture.setDotsPerMeterX(DotsPerMetre(bitmap.GetXResolution()));
        m_picture.setDotsPerMeterY(DotsPerMetre(bitmap.GetYResolution()));
    }
}

void CGDIMetafile::Serialize(CArchive& ar)
{
    // The picture's own form number goes first, so that the bitmap form
    // can grow without the metafile's schema following it.
    if (ar.IsStoring() && m_list) {
        ar << kVectorForm;
        StoreBytes(ar, m_list->ToBytes());
        return;
    }
    if (ar.IsStoring()) {
        const UINT schema = CLtBitmap::GetCurrentFormSchema();
        ar << DWORD(schema);
        ToBitmap().SerializeForm(ar, schema);
        return;
    }
    DWORD schema = 0;
    ar >> schema;
    if (schema == kVectorForm) {
        MetafileDisplayList list;
        QString error;
        if (!MetafileDisplayList::FromBytes(LoadBytes(ar), list, error))
            throw CArchiveException(CArchiveException::genericException);
        TakeList(std::move(list));
        return;
    }
    // Read into a local bitmap, so that an exception on the way leaves the present picture in
    // place; m_list goes last for the same reason.
    CLtBitmap read;
    read.SerializeForm(ar, schema);
    TakePicture(read);
    m_list.reset();
}

bool CGDIMetafile::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    QByteArray bytes;
    if (ex.IsStoring()) {
        if (!m_list)
            return ToBitmap().GetProperties(node);
        bytes = m_list->ToBytes();
        return ExchangeBytes(ex, kVectorProperty, bytes);
    }
    if (!ExchangeBytes(ex, kVectorProperty, bytes))
        return false;
    // No display list under the key means the raster form, so the same node is then read as bitmap
    // properties.
    if (!bytes.isEmpty()) {
        MetafileDisplayList list;
        QString error;
        if (!MetafileDisplayList::FromBytes(bytes, list, error))
            return false;
        TakeList(std::move(list));
        return true;
    }
    CLtBitmap read;
    if (!read.SetProperties(node))
        return false;
    TakePicture(read);
    m_list.reset();
    return true;
}

void CGDIMetafile::StoreBytes(CArchive& ar, const QByteArray& bytes)
{
    ar << DWORD(bytes.size());
    ar.Write(bytes.constData(), UINT(bytes.size()));
}

QByteArray CGDIMetafile::LoadBytes(CArchive& ar)
{
    DWORD length = 0;
    ar >> length;
    if (length > ar.GetRemaining())
        throw CArchiveException(CArchiveException::badIndex);
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    ar.Read(bytes.data(), length);
    return bytes;
}

bool CGDIMetafile::ExchangeBytes(PropertyExchange& ex, const char16_t* key, QByteArray& bytes)
{
    return Kernel::Props::ExchangeBytes(ex, key, bytes);
}

bool CMetafile::FromDisk(const CString& path)
{
    // Emptied before anything can fail, so that a false answer leaves no earlier picture behind.
    m_picture = QImage();
    m_list.reset();
    if (path.IsEmpty())
        return false;
    {
        // The inner scope closes the file before QImageReader opens the same path. The peek leaves
        // the position at the start, so readAll still gets the whole WMF, header included.
        QFile file(path.ToQString());
        QByteArray head;
        if (file.open(QIODevice::ReadOnly))
            head = file.peek(64);
        if (DetectMetafileFormat(head) == MetafileFormat::Wmf) {
            QString error;
            return file.size() <= kLargestFile && ReadWmf(file.readAll(), error);
        }
    }
    QImageReader reader(path.ToQString());
    return ReadRaster(reader);
}

bool CMetafile::ReadPicture(const QByteArray& bytes)
{
    m_picture = QImage();
    m_list.reset();
    // QBuffer wants a non-const array; the copy shares its data with bytes until one of them is
    // written to. It must outlive the reader, as must the buffer.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    return ReadRaster(reader);
}

bool CMetafile::ReadRaster(QImageReader& reader)
{
    // The size is known from the header: a picture the stored forms would
    // refuse is not decoded at all.
    if (!FitsABitmap(reader.size()))
        return false;
    QImage image;
    // The decoded size is tested again, since the header's figure need not match what the decoder
    // delivers.
    if (!reader.read(&image) || !FitsABitmap(image.size()))
        return false;
    m_picture = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return !m_picture.isNull();
}

bool CMetafile::ReadWmf(const QByteArray& bytes, QString& error)
{
    MetafileDisplayList list;
    // The qualifier picks the free function; the plain name would find this member.
    if (!VorelGDI::ReadWmf(bytes, list, error))
        return false;
    TakeList(std::move(list));
    return true;
}

CGDIMetafile* CMetafile::Clone() const
{
    return new CMetafile(*this);
}

bool CEnhMetafile::ReadEmf(const QByteArray& bytes, QString& error)
{
    MetafileDisplayList list;
    if (!VorelGDI::ReadEmf(bytes, list, error))
        return false;
    TakeList(std::move(list));
    return true;
}

CGDIMetafile* CEnhMetafile::Clone() const
{
    return new CEnhMetafile(*this);
}

CArchive& operator>>(CArchive& ar, CGDIMetafile*& metafile)
{
    // The archive names the class, so the object may be of a derived kind; the cast relies on
    // ReadNewObject being asked for CGDIMetafile.
    metafile = static_cast<CGDIMetafile*>(ar.ReadNewObject(RUNTIME_CLASS(CGDIMetafile)));
    return ar;
}

} // namespace VorelGDI
