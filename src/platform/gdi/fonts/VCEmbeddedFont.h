#pragma once

#include <QByteArray>
#include <QtGlobal>

#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/mfc/CString.h"

class IClassProperty;

// One font file carried by a document: its bytes, the logical font it stands
// for, and its licence bits (the OS/2 table's fsType, read with FreeType).
// Installing it makes it available to this process only, for as long as the
// object lives.
class VCEmbeddedFont
{
public:
    // What kind of font a file holds (fontconfig's font format).
    enum Kind : int
    {
        KindTrueType = 0,
        KindOutline = 1, // CFF, Type 1 and other outlines
        KindRaster = 2,
        KindNotInstalled = 3
    };

    // fsType bits (OpenType OS/2 table).
    static constexpr int kRestrictedLicence = 0x0002;
    static constexpr int kPreviewAndPrint = 0x0004;
    static constexpr int kEditable = 0x0008;

    // Font files above this are not read nor carried: no real font comes
    // near it, and a crafted size must not be trusted.
    static constexpr qint64 kMaxFontFileSize = 64LL * 1024 * 1024;

    VCEmbeddedFont() = default;
    ~VCEmbeddedFont();
    VCEmbeddedFont(const VCEmbeddedFont&) = delete;
    VCEmbeddedFont& operator=(const VCEmbeddedFont&) = delete;

    // Takes the bytes when FreeType reads them as a font (the first face of
    // a collection); false, with the font left empty, otherwise.
    bool Load(const QByteArray& bytes);
    bool IsLoaded() const { return !m_data.isEmpty(); }
    const QByteArray& GetData() const { return m_data; }

    void SetLogFont(const LOGFONT& font) { m_logFont = font; }
    const LOGFONT& GetLogFont() const { return m_logFont; }

    // From the file's own names.
    const CString& GetFamilyName() const { return m_familyName; }
    const CString& GetFullName() const { return m_fullName; }
    int GetKind() const { return m_nKind; }
    int GetFSType() const { return m_nFSType; }
    // The restricted-licence bit: such a font may not be embedded at all.
    bool IsRestricted() const { return (m_nFSType & kRestrictedLicence) != 0; }
    // Only an installable font (no restricted, preview or editable bit) may
    // be written out as a file of its own.
    bool PermitsExtraction() const { return (m_nFSType & (kRestrictedLicence | kPreviewAndPrint | kEditable)) == 0; }

    // Registers the font with this process's font database; true when it
    // is installed (also when it already was).
    bool Install();
    bool IsInstalled() const { return m_nInstallId >= 0; }
    // Copies the font file into the user's fonts folder (the XDG data
    // folder's "fonts"), where it stays, and registers it with fontconfig
    // and the font database; false when it is not loaded, may not be
    // extracted or cannot be written.
    bool InstallFontToSystem();
    // Writes the font file; false when it cannot be written.
    bool Save(const CString& path) const;
    // The family the font database knows the installed font by; empty
    // before Install.
    const CString& GetInstalledFamily() const { return m_installedFamily; }

    // The sum of the bytes, keeping the low 15 bits after each addition.
    static int Checksum(const QByteArray& bytes);
    // The kind of a fontconfig font format ("TrueType", "CFF", "PCF"...).
    static int KindOfFormat(const QByteArray& format);

    // Puts the bytes in the side store of the node's pass and stores the
    // reference as the node's string value key; answers the reference,
    // empty (nothing stored) when the pass has no side store.
    static CString SaveData(IClassProperty* property, const CString& key, const QByteArray& bytes, bool isProtected);
    // The bytes the node's string value key refers to; empty when the key,
    // the side store or the item is missing.
    static QByteArray LoadData(IClassProperty* property, const CString& key);

private:
    QByteArray m_data;
    LOGFONT m_logFont;
    CString m_familyName;
    CString m_fullName;
    int m_nKind = KindNotInstalled;
    int m_nFSType = 0;
    int m_nInstallId = -1;
    CString m_installedFamily;
};
