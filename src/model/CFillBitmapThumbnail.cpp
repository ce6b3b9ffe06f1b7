/*
 * Holds a gallery entry, a small picture with the name of its source file, and moves it to and
 * from thumbnail files. LoadFromFile looks at the file to choose one of three readers, and each of
 * them ends in TakeThumbnail, which sets the paint rectangle and hands the picture to the base
 * fill. SaveToFile writes the package form alone, and the attribute table at the end names the
 * keys of that form for both directions. The picture is held twice, in m_pThumbnail and as the
 * base fill's bitmap, so code that replaces the first has to call SetBitmap after it.
 */
#include "model/CFillBitmapThumbnail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <limits>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/gdi/bitmaps/BitmapRows.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CBaseBitmap.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CException.h"

using VorelGDI::CLtBitmap;

IMPLEMENT_SERIAL(CFillBitmapThumbnail, VorelGDI::CFillBitmap, 1)

namespace {

// Side of the control rectangle set on construction and again after a file has been read.
constexpr int kNonTilingSide = 1000;
constexpr int kOlderFormDepth = 24;
// SaveToFile and LoadPackage must agree on this name, or a saved package has no root to load.
const char16_t* const kRootFork = u"document";

// The older single-object file starts with the archive's new-class tag; the
// older raw form cannot, since its first field is a name's byte count.
bool IsOlderArchive(const CString& path)
{
    // Read as the low half of a little-endian count, these two bytes would mean at least 65535,
    // above the kMaxNameBytes limit of 32768, so no acceptable raw file is mistaken for an
    // archive. A file shorter than two bytes compares unequal and goes on to the raw reader.
    QFile file(path.ToQString());
    return file.open(QIODevice::ReadOnly) && file.peek(2) == QByteArray("\xFF\xFF", 2);
}

// A little-endian byte count, which must not run past the file's end.
bool ReadLength(QFile& file, quint32& length)
{
    char bytes[4];
    if (file.read(bytes, sizeof bytes) != qint64(sizeof bytes))
        return false;
    length = qFromLittleEndian<quint32>(bytes);
    // Compared in 64 bits, after the count itself has been consumed: in a 100-byte file whose
    // count stands at the start, 96 passes and 97 is refused.
    return qint64(length) <= file.size() - file.pos();
}

// Reads a count and then that many bytes. A count of zero succeeds with an empty array; a count
// equal to maxLength is still allowed.
bool ReadBytes(QFile& file, quint32 maxLength, QByteArray& bytes)
{
    quint32 length = 0;
    // Both limits are checked before the read, so a damaged count cannot ask for a huge buffer.
    if (!ReadLength(file, length) || length > maxLength)
        return false;
    bytes = file.read(qint64(length));
    // A read that comes back short counts as a failure.
    return bytes.size() == qsizetype(length);
}

// Names were written in the ANSI code page of the machine that wrote them.
bool ReadAnsiText(QFile& file, CString& text)
{
    QByteArray bytes;
    if (!ReadBytes(file, CFillBitmapThumbnail::kMaxNameBytes, bytes))
        return false;
    QStringDecoder decoder("windows-1252");
    // Qt may lack a converter for this name; the read then fails instead of giving wrong letters.
    if (!decoder.isValid())
        return false;
    // The decoder hands back a lazy result and runs when it is converted to a QString, so hasError
    // has to be asked after this line.
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    // Assigned last, so a failed read leaves the caller's text alone.
    text = CString(std::move(decoded));
    return true;
}

} // namespace

// Collects the fields of the raw form while they are read. Nothing goes into the entry until the
// whole read has succeeded, which is what keeps the entry unchanged on a damaged file.
struct CFillBitmapThumbnail::OlderForm
{
    CString absolute;
    CString relative;
    Kernel::CPtr<CLtBitmap> picture;
};

CFillBitmapThumbnail::CFillBitmapThumbnail()
    : CFillBitmapThumbnail(0, false, VCFileName(), VCFileName())
{
}

CFillBitmapThumbnail::CFillBitmapThumbnail(int categoryIndex, bool useSecondFolder, const VCFileName& firstFolder,
                                           const VCFileName& secondFolder)
    : m_nCategoryIndex(categoryIndex)
    , m_bUseSecondFolder(useSecondFolder)
    , m_FirstFolder(firstFolder)
    , m_SecondFolder(secondFolder)
{
    SetControlsForNonTiling(CRect(0, 0, kNonTilingSide, kNonTilingSide));
}

CFillBitmapThumbnail::CFillBitmapThumbnail(const CFillBitmapThumbnail& other)
    : CFillBitmap(other)
    , m_nCategoryIndex(other.m_nCategoryIndex)
    , m_bUseSecondFolder(other.m_bUseSecondFolder)
    , m_bNamesOnly(other.m_bNamesOnly)
    , m_strRelativeFileName(other.m_strRelativeFileName)
    , m_AbsoluteFileName(other.m_AbsoluteFileName)
    , m_strSourceFile(other.m_strSourceFile)
    , m_FirstFolder(other.m_FirstFolder)
    , m_SecondFolder(other.m_SecondFolder)
{
    // A clone, not a shared pointer, so a later change to one entry's picture does not show in the
    // other.
    if (other.m_pThumbnail)
        m_pThumbnail = new CLtBitmap(*other.m_pThumbnail);
    // Points the base fill at this entry's own clone, whatever bitmap the base copy brought along;
    // otherwise preview and fill would be two different pictures.
    SetBitmap(m_pThumbnail);
}

CFillBitmapThumbnail::~CFillBitmapThumbnail() = default;

void CFillBitmapThumbnail::GetFileName(VCFileName& fileName) const
{
    // An absolute name, when set, wins over the relative name and both folders.
    if (!m_AbsoluteFileName.IsEmpty()) {
        fileName = m_AbsoluteFileName;
        return;
    }
    const VCFileName& folder = m_bUseSecondFolder ? m_SecondFolder : m_FirstFolder;
    fileName = VCFileName(VCFileName::BuildFileName(folder, m_strRelativeFileName));
}

void CFillBitmapThumbnail::GetFileTitle(CString& title) const
{
    title = VCFileName::GetFileTitle(m_AbsoluteFileName.IsEmpty() ? m_strRelativeFileName
                                                                  : m_AbsoluteFileName.GetFullPath());
}

bool CFillBitmapThumbnail::SetAbsoluteFileName(const VCFileName& path)
{
    m_AbsoluteFileName = path;
    // The name is kept even when the picture does not load; the earlier thumbnail then stays in
    // place.
    return LoadThumbnail(path);
}

bool CFillBitmapThumbnail::SetRelativeFileName(const CString& fullPath, const CString& baseFolder)
{
    // Only the length of the base folder counts, its text is not compared: with "/pics/" (6
    // characters), "/pics/a/b.png" becomes "a/b.png". A base folder longer than the path gives an
    // empty name, since the start is capped at the path's length.
    m_strRelativeFileName = fullPath.Mid(std::min(baseFolder.GetLength(), fullPath.GetLength()));
    return LoadThumbnail(fullPath);
}

// Titles carry no folder, so entries for a/x.png and b/x.png can be equal when the base class
// finds their fills equal.
bool CFillBitmapThumbnail::IsEqual(const VorelGDI::CFill& other) const
{
    CString title, otherTitle;
    GetFileTitle(title);
    static_cast<const CFillBitmapThumbnail&>(other).GetFileTitle(otherTitle);
    return CFillBitmap::IsEqual(other) && title == otherTitle;
}

// Works on a local picture until the last step that can fail, so a false result leaves the present
// thumbnail and the base fill's bitmap as they were.
bool CFillBitmapThumbnail::LoadThumbnail(const CString& path)
{
    const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
    Kernel::CPtr<CLtBitmap> picture = filters ? filters->LoadBitmap(path) : nullptr;
    if (!picture || !picture->IsValid())
        return false;
    // Taken before Resize, because both the target size and the choice of resampling depend on the
    // picture's first dimensions.
    const CSize original(picture->GetWidth(), picture->GetHeight());
    const CSize size =
        Kernel::CBaseBitmap::GetThumbnailSize(original, CSize(kThumbnailWidth, kThumbnailHeight));
    // Only a reduction needs smoothing; a small picture grows pixel by pixel.
    const int resampling =
        original.cx > size.cx || original.cy > size.cy ? CLtBitmap::ResampleSmooth : CLtBitmap::ResampleNearest;
    if (!picture->Resize(size.cx, size.cy, resampling))
        return false;
    picture->SetContainerFormat(CLtBitmap::PngContainerFormat);
    // From here on nothing can fail; the member and the base fill's bitmap change together.
    m_pThumbnail = picture;
    SetBitmap(m_pThumbnail);
    return true;
}

bool CFillBitmapThumbnail::SaveToFile(const CString& path)
{
    const QFileInfo target(path.ToQString());
    // mkpath also succeeds when the folder is already there, so saving again into the same gallery
    // is no special case.
    if (path.IsEmpty() || !QDir().mkpath(target.absolutePath()))
        return false;
    VCCompressionArchive archive;
    if (archive.CreateArchive(path) != VCCompressionArchive::kOk)
        return false;
    // Declared before the store that points to it, so it is destroyed after the store.
    VCClassPropertySession session;
    VCPropertyForkStore store(&session);
    store.GetFork(kRootFork)->PutObject(GetRuntimeClassName(), this);
    const int written = XMLSaveAllUsedForksToArchive(store, archive);
    // The archive writes its file through a temporary that replaces the old
    // file only once complete.
    const bool closed = archive.CloseArchive(written < 0);
    // The archive is closed after a failed write too, with the failure passed to it. Success needs
    // both a write result that is not negative and a successful close.
    return written >= 0 && closed;
}

bool CFillBitmapThumbnail::LoadFromFile(const CString& path, bool namesOnly)
{
    m_strSourceFile = path;
    // Set before any reader runs, since the attribute table and LoadOlderForm both look at the
    // flag while reading.
    m_bNamesOnly = namesOnly;
    // The order of the tests matters: the raw form has no mark of its own, so it is tried last,
    // for whatever the first two tests did not recognise.
    if (VCCompressionArchive::IsArchiveFile(path))
        return LoadPackage(path);
    if (IsOlderArchive(path)) {
        if (!VCFileName::LoadLegacy(path, this))
            return false;
        // This form delivers its picture as the base fill's bitmap, so the member is filled from
        // there. A bitmap of another class casts to null and leaves the entry without a thumbnail.
        TakeThumbnail(dynamic_cast<CLtBitmap*>(GetBitmap().get()));
        return true;
    }
    return LoadOlderForm(path);
}

bool CFillBitmapThumbnail::LoadPackage(const CString& path)
{
    VCCompressionArchive archive;
    if (archive.OpenArchive(path) != VCCompressionArchive::kOk)
        return false;
    // Only an entry will do as the root.
    if (!XMLLoadRootObjectFromArchive(archive, *this, CString(kRootFork)))
        return false;
    // Hands the entry its own thumbnail to have the paint rectangle set again. The by-value
    // parameter keeps the picture alive while the member is replaced.
    TakeThumbnail(m_pThumbnail);
    return true;
}

// The layout is two counted names and a counted picture. The names "ab" and "" take 4 + 2 and 4
// bytes, so the picture's count starts at offset 10.
bool CFillBitmapThumbnail::LoadOlderForm(const CString& path)
{
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    OlderForm read;
    if (!ReadAnsiText(file, read.absolute) || !ReadAnsiText(file, read.relative))
        return false;
    // A names-only read stops after the names and does not look at the rest of the file.
    if (!m_bNamesOnly) {
        // The count is checked against what the file holds before anything
        // is read; a picture is at most as large as the file.
        QByteArray picture;
        // The largest 32-bit value sets no limit of its own; the end of the file is then the only
        // bound.
        if (!ReadBytes(file, std::numeric_limits<quint32>::max(), picture))
            return false;
        const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
        VorelGDI::tagImportInfo info;
        info.nBitsPerPixel = kOlderFormDepth;
        read.picture = filters ? filters->LoadBitmapFromMemory(picture, nullptr, &info) : nullptr;
        if (!read.picture)
            return false;
    }
    m_AbsoluteFileName = VCFileName(read.absolute);
    m_strRelativeFileName = read.relative;
    // A names-only read has no picture to offer, so the entry keeps the one it has.
    TakeThumbnail(m_bNamesOnly ? m_pThumbnail : read.picture);
    return true;
}

void CFillBitmapThumbnail::TakeThumbnail(Kernel::CPtr<CLtBitmap> thumbnail)
{
    SetControlsForNonTiling(CRect(0, 0, kNonTilingSide, kNonTilingSide));
    m_pThumbnail = std::move(thumbnail);
    // Uses the member, because the parameter is empty after the move.
    SetBitmap(m_pThumbnail);
}

namespace {

// A name a read takes as it is stored, empty when it is missing whatever the
// pass fills; a value that is not a text refuses the read. The empty
// relative name is left out; the absolute one, as a path, is written even
// when empty: it tells a reader that the relative name counts.
struct StoredName : Attr::PlainValue<CString>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString&) const
    {
        if (ex.IsStoring()) {
            VorelGDI::Props::WriteString(ex.GetNode(), key, value);
            return true;
        }
        // Read into a local, so a refused value leaves the member untouched.
        CString read;
        if (!VorelGDI::Props::ReadString(ex.GetNode(), key, read))
            return false;
        value = read;
        return true;
    }
    CString Other(const CString& def, int seed) const { return Attr::OtherText(def, seed); }
};

struct StoredPath : Attr::PlainValue<VCFileName>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, VCFileName& value, const VCFileName&) const
    {
        if (ex.IsStoring()) {
            ex.GetNode()->SetValue(key, CVariant(value.GetFullPath()));
            return true;
        }
        CString read;
        if (!VorelGDI::Props::ReadString(ex.GetNode(), key, read))
            return false;
        value = VCFileName(read);
        return true;
    }
    // Two paths are equal when their full texts are.
    bool Equal(const VCFileName& a, const VCFileName& b) const { return a.GetFullPath() == b.GetFullPath(); }
    VCFileName Other(const VCFileName&, int seed) const
    {
        return VCFileName(CString(QStringLiteral("/gallery/picture%1.png").arg(seed)));
    }
};

// The thumbnail, left as it is by a read of the names alone.
class ThumbnailPicture final
    : public Attr::ValueAttribute<CFillBitmapThumbnail, VorelGDI::BitmapRows::SharedPicture<VorelGDI::CLtBitmap>,
                                  ThumbnailPicture>
{
    using Picture = VorelGDI::BitmapRows::SharedPicture<VorelGDI::CLtBitmap>;
    using Base = Attr::ValueAttribute<CFillBitmapThumbnail, Picture, ThumbnailPicture>;
    using Value = Picture::Value;

public:
    ThumbnailPicture(Value CFillBitmapThumbnail::*member, bool CFillBitmapThumbnail::*namesOnly, const char16_t* key,
                     unsigned flags)
        : Base(key, Picture{}, Value(), flags, nullptr), m_member(member), m_namesOnly(namesOnly)
    {
    }

    const Value& Get(const CFillBitmapThumbnail& owner) const { return owner.*m_member; }
    void Set(CFillBitmapThumbnail& owner, Value value) const { owner.*m_member = std::move(value); }

    bool Exchange(PropertyExchange& ex, CFillBitmapThumbnail& owner) const override
    {
        // Reports success without touching the key, so the rest of a names-only read goes on. The
        // flag matters only when loading: an entry that is stored passes its picture on either
        // way.
        if (ex.IsLoading() && owner.*m_namesOnly)
            return true;
        return Handler().Exchange(ex, Key(), owner.*m_member, Default());
    }
    void Serialize(CArchive&, CFillBitmapThumbnail&) const override {}

private:
    Value CFillBitmapThumbnail::*m_member;
    bool CFillBitmapThumbnail::*m_namesOnly;
};

} // namespace

// The entry's own keys alone: the library fill's are not stored, and the
// archive is the library fill's.
const AttributeTable<CFillBitmapThumbnail>& CFillBitmapThumbnail::GetAttributeTable()
{
    using namespace Attr;
    using Self = CFillBitmapThumbnail;
    // These rows take part in the property form and in copying, but not in the archive, which is
    // why ThumbnailPicture's Serialize is empty.
    constexpr unsigned kPropertyOnly = Property | Copied;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CFillBitmapThumbnail), nullptr,
        Field(&Self::m_AbsoluteFileName, u"AbsoluteFileName", StoredPath{}, VCFileName(), kPropertyOnly),
        Field(&Self::m_strRelativeFileName, u"RelativeFileName", StoredName{}, CString(), kPropertyOnly),
        ThumbnailPicture(&Self::m_pThumbnail, &Self::m_bNamesOnly, u"Thumbnail", kPropertyOnly));
    return table;
}

bool CFillBitmapThumbnail::ExchangeProperties(PropertyExchange& ex)
{
    if (!Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; }))
        return false;
    // The table writes straight into m_pThumbnail, so the base fill has to be given the new
    // picture afterwards.
    if (ex.IsLoading())
        SetBitmap(m_pThumbnail);
    return true;
}
