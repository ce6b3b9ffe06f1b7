/*
 * Reads a font's names, kind and licence bits with FreeType and fontconfig, then offers its bytes
 * to Qt, to the user's fonts folder or to a file. Load must succeed before Install,
 * InstallFontToSystem or Save can do their work, and it refuses new bytes once Install has
 * registered the old ones. SaveData and LoadData need no object: they move bytes between a side
 * store and a reference kept on a node.
 */
#include "platform/gdi/fonts/VCEmbeddedFont.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include <fontconfig/fontconfig.h>
#include <fontconfig/fcfreetype.h>

#include "platform/common/files/VCFileName.h"
#include "platform/gdi/VCSideStore.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"

namespace {

// Copies the first value out, so the result outlives the pattern; empty when there is none.
QString PatternString(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || !value)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

} // namespace

VCEmbeddedFont::~VCEmbeddedFont()
{
    // Install alone sets this id; a font registered by InstallFontToSystem is not taken away here.
    if (m_nInstallId >= 0)
        QFontDatabase::removeApplicationFont(m_nInstallId);
}

bool VCEmbeddedFont::Load(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > kMaxFontFileSize || IsInstalled())
        return false;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return false;
    FT_Face face = nullptr;
    bool loaded = false;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.constData()), FT_Long(bytes.size()), 0,
                           &face) == 0) {
        m_nFSType = FT_Get_FSType_Flags(face);
        m_familyName = CString(QString::fromUtf8(face->family_name ? face->family_name : ""));
        // Stands in for the full name when fontconfig yields none.
        m_fullName = m_familyName;
        m_nKind = KindOfFormat(QByteArray(FT_Get_Font_Format(face)));
        if (FcPattern* pattern = FcFreeTypeQueryFace(face, reinterpret_cast<const FcChar8*>(""), 0, nullptr)) {
            const QString full = PatternString(pattern, FC_FULLNAME);
            if (!full.isEmpty())
                m_fullName = CString(full);
            FcPatternDestroy(pattern);
        }
        // The face reads straight from bytes and belongs to the library, so it is released first,
        // while both still exist.
        FT_Done_Face(face);
        loaded = true;
    }
    FT_Done_FreeType(library);
    if (loaded)
        m_data = bytes;
    return loaded;
}

bool VCEmbeddedFont::Install()
{
    if (IsInstalled())
        return true;
    if (!IsLoaded())
        return false;
    m_nInstallId = QFontDatabase::addApplicationFontFromData(m_data);
    if (m_nInstallId < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(m_nInstallId);
    // Qt may list the font under another name than the file's family name, so Qt's first one is
    // preferred.
    m_installedFamily = families.isEmpty() ? m_familyName : CString(families.front());
    return true;
}

bool VCEmbeddedFont::InstallFontToSystem()
{
    // An fsType of 0 passes; 4 (preview and print) or 8 (editable) stops here, before a folder or
    // file is made.
    if (!IsLoaded() || !PermitsExtraction())
        return false;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/fonts"_qs;
    if (!QDir().mkpath(folder))
        return false;
    CString name = VCFileName::MakeSafeComponent(m_fullName.IsEmpty() ? m_familyName : m_fullName);
    if (name.IsEmpty())
        name = CString(u"font");
    const QString path = QDir(folder).filePath(name.ToQString() + u".ttf"_qs);
    if (!Save(CString(path)))
        return false;
    // Fontconfig takes the path in the file system's encoding; the named array keeps those bytes
    // alive during the call.
    const QByteArray local = QFile::encodeName(path);
    FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(local.constData()));
    return QFontDatabase::addApplicationFont(path) >= 0;
}

bool VCEmbeddedFont::Save(const CString& path) const
{
    if (!IsLoaded())
        return false;
    QSaveFile file(path.ToQString());
    // QSaveFile replaces the target on commit, so a short write leaves an older file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(m_data) == m_data.size() && file.commit();
}

int VCEmbeddedFont::Checksum(const QByteArray& bytes)
{
    int sum = 0;
    // The cast keeps bytes above 127 from being added as negative numbers where char is signed.
    // 200 bytes of 0xFF add up to 51000, which the mask brings to 18232.
    for (const char byte : bytes)
        sum = (sum + static_cast<unsigned char>(byte)) & 0x7FFF;
    return sum;
}

int VCEmbeddedFont::KindOfFormat(const QByteArray& format)
{
    if (format == "TrueType")
        return KindTrueType;
    if (format == "PCF" || format == "BDF" || format == "Windows FNT" || format == "PFR")
        return KindRaster;
    // A null format name from FreeType arrives here as an empty array.
    if (format.isEmpty())
        return KindNotInstalled;
    return KindOutline;
}

CString VCEmbeddedFont::SaveData(IClassProperty* property, const CString& key, const QByteArray& bytes,
                                 bool isProtected)
{
    VCSideStore* store = VCSideStore::Of(property);
    if (!store)
        return CString();
    const CString reference = store->Put(bytes, isProtected);
    Kernel::Props::WriteString(property, key, reference);
    return reference;
}

QByteArray VCEmbeddedFont::LoadData(IClassProperty* property, const CString& key)
{
    CString reference;
    const VCSideStore* store = VCSideStore::Of(property);
    if (!store || !Kernel::Props::ReadString(property, key, reference) || reference.IsEmpty())
        return {};
    const QByteArray bytes = store->Get(reference);
    // Exactly 64 MiB still passes; one byte more reads as if the item were missing.
    return bytes.size() > kMaxFontFileSize ? QByteArray() : bytes;
}
