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
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/CBaseBitmap.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CException.h"

using VorelGDI::CLtBitmap;

IMPLEMENT_SERIAL(CFillBitmapThumbnail, VorelGDI::CFillBitmap, 1)

namespace {

constexpr int kNonTilingSide = 1000;
constexpr int kOlderFormDepth = 24;
const char16_t* const kRootFork = u"document";

// The older single-object file starts with the archive's new-class tag; the
// older raw form cannot, since its first field is a name's byte count.
bool IsOlderArchive(const CString& path)
{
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
    return qint64(length) <= file.size() - file.pos();
}

bool ReadBytes(QFile& file, quint32 maxLength, QByteArray& bytes)
{
    quint32 length = 0;
    if (!ReadLength(file, length) || length > maxLength)
        return false;
    bytes = file.read(qint64(length));
    return bytes.size() == qsizetype(length);
}

// Names were written in the ANSI code page of the machine that wrote them.
bool ReadAnsiText(QFile& file, CString& text)
{
    QByteArray bytes;
    if (!ReadBytes(file, CFillBitmapThumbnail::kMaxNameBytes, bytes))
        return false;
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid())
        return false;
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    text = CString(std::move(decoded));
    return true;
}

} // namespace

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
    if (other.m_pThumbnail)
        m_pThumbnail = new CLtBitmap(*other.m_pThumbnail);
    SetBitmap(m_pThumbnail);
}

CFillBitmapThumbnail::~CFillBitmapThumbnail() = default;

void CFillBitmapThumbnail::GetFileName(VCFileName& fileName) const
{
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
    return LoadThumbnail(path);
}

bool CFillBitmapThumbnail::SetRelativeFileName(const CString& fullPath, const CString& baseFolder)
{
    m_strRelativeFileName = fullPath.Mid(std::min(baseFolder.GetLength(), fullPath.GetLength()));
    return LoadThumbnail(fullPath);
}

bool CFillBitmapThumbnail::IsEqual(const VorelGDI::CFill& other) const
{
    CString title, otherTitle;
    GetFileTitle(title);
    static_cast<const CFillBitmapThumbnail&>(other).GetFileTitle(otherTitle);
    return CFillBitmap::IsEqual(other) && title == otherTitle;
}

bool CFillBitmapThumbnail::LoadThumbnail(const CString& path)
{
    const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
    Kernel::CPtr<CLtBitmap> picture = filters ? filters->LoadBitmap(path) : nullptr;
    if (!picture || !picture->IsValid())
        return false;
    const CSize original(picture->GetWidth(), picture->GetHeight());
    const CSize size =
        Kernel::CBaseBitmap::GetThumbnailSize(original, CSize(kThumbnailWidth, kThumbnailHeight));
    // Only a reduction needs smoothing; a small picture grows pixel by pixel.
    const int resampling =
        original.cx > size.cx || original.cy > size.cy ? CLtBitmap::ResampleSmooth : CLtBitmap::ResampleNearest;
    if (!picture->Resize(size.cx, size.cy, resampling))
        return false;
    picture->SetContainerFormat(CLtBitmap::PngContainerFormat);
    m_pThumbnail = picture;
    SetBitmap(m_pThumbnail);
    return true;
}

bool CFillBitmapThumbnail::SaveToFile(const CString& path)
{
    const QFileInfo target(path.ToQString());
    if (path.IsEmpty() || !QDir().mkpath(target.absolutePath()))
        return false;
    VCCompressionArchive archive;
    if (archive.CreateArchive(path) != VCCompressionArchive::kOk)
        return false;
    VCClassPropertySession session;
    VCPropertyForkStore store(&session);
    store.GetFork(kRootFork)->PutObject(GetRuntimeClassName(), this);
    const int written = XMLSaveAllUsedForksToArchive(store, archive);
    // The archive writes its file through a temporary that replaces the old
    // file only once complete.
    const bool closed = archive.CloseArchive(written < 0);
    return written >= 0 && closed;
}

bool CFillBitmapThumbnail::LoadFromFile(const CString& path, bool namesOnly)
{
    m_strSourceFile = path;
    m_bNamesOnly = namesOnly;
    if (VCCompressionArchive::IsArchiveFile(path))
        return LoadPackage(path);
    if (IsOlderArchive(path)) {
        if (!VCFileName::LoadLegacy(path, this))
            return false;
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
    TakeThumbnail(m_pThumbnail);
    return true;
}

bool CFillBitmapThumbnail::LoadOlderForm(const CString& path)
{
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    OlderForm read;
    if (!ReadAnsiText(file, read.absolute) || !ReadAnsiText(file, read.relative))
        return false;
    if (!m_bNamesOnly) {
        // The count is checked against what the file holds before anything
        // is read; a picture is at most as large as the file.
        QByteArray picture;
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
    TakeThumbnail(m_bNamesOnly ? m_pThumbnail : read.picture);
    return true;
}

void CFillBitmapThumbnail::TakeThumbnail(Kernel::CPtr<CLtBitmap> thumbnail)
{
    SetControlsForNonTiling(CRect(0, 0, kNonTilingSide, kNonTilingSide));
    m_pThumbnail = std::move(thumbnail);
    SetBitmap(m_pThumbnail);
}

bool CFillBitmapThumbnail::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        // The absolute name is written even when empty: it tells a reader
        // that the relative name counts.
        node->SetValue(u"AbsoluteFileName", CVariant(m_AbsoluteFileName.GetFullPath()));
        VorelGDI::Props::WriteString(node, u"RelativeFileName", m_strRelativeFileName);
        if (m_pThumbnail)
            VorelGDI::Props::WriteObject(node, u"Thumbnail", m_pThumbnail.get());
        return true;
    }
    CString absolute, relative;
    if (!VorelGDI::Props::ReadString(node, u"AbsoluteFileName", absolute) ||
        !VorelGDI::Props::ReadString(node, u"RelativeFileName", relative))
        return false;
    Kernel::CPtr<CLtBitmap> thumbnail = m_pThumbnail;
    if (!m_bNamesOnly) {
        bool found = false;
        // The reader hands over only objects of the asked class.
        thumbnail = dynamic_cast<CLtBitmap*>(
            VorelGDI::Props::ReadObject(node, u"Thumbnail", RUNTIME_CLASS(CLtBitmap), found));
        if (found && !thumbnail)
            return false;
    }
    m_AbsoluteFileName = VCFileName(absolute);
    m_strRelativeFileName = relative;
    m_pThumbnail = std::move(thumbnail);
    SetBitmap(m_pThumbnail);
    return true;
}
