#pragma once

#include "platform/common/files/VCFileName.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

namespace VorelGDI {
class CLtBitmap;
}

// An entry of the bitmap-fill gallery: a small preview of a picture file
// and the file's name, either absolute or relative to one of two base
// folders. The preview is also the fill's bitmap. Entries are kept as
// thumbnail files next to the gallery.
//
// Thumbnail file: docs/formats.md "Fill thumbnail files".
class CFillBitmapThumbnail : public VorelGDI::CFillBitmap
{
    DECLARE_SERIAL(CFillBitmapThumbnail)

public:
    // The box a thumbnail is reduced to fit, in pixels.
    static constexpr int kThumbnailWidth = 85;
    static constexpr int kThumbnailHeight = 64;
    // The older raw form's byte counts are 32-bit; a file name longer than
    // this is damage.
    static constexpr quint32 kMaxNameBytes = 32768;

    static const AttributeTable<CFillBitmapThumbnail>& GetAttributeTable();

    CFillBitmapThumbnail(int categoryIndex, bool useSecondFolder, const VCFileName& firstFolder,
                         const VCFileName& secondFolder);
    // The thumbnail is the other's cloned.
    CFillBitmapThumbnail(const CFillBitmapThumbnail& other);
    CFillBitmapThumbnail& operator=(const CFillBitmapThumbnail&) = delete;
    ~CFillBitmapThumbnail() override;

    CFillBitmapThumbnail* Clone() const override { return new CFillBitmapThumbnail(*this); }

    // The picture's full name: the absolute one when set, else the chosen
    // base folder and the relative name joined by one separator.
    void GetFileName(VCFileName& fileName) const;
    // The name without its folder, of the absolute name when set, else of
    // the relative one.
    void GetFileTitle(CString& title) const;
    // Stores the name and loads the thumbnail from that file.
    bool SetAbsoluteFileName(const VCFileName& path);
    // The relative name is what follows the base folder's length of
    // characters in the full path; the thumbnail is loaded from the full path.
    bool SetRelativeFileName(const CString& fullPath, const CString& baseFolder);

    // Reads the picture file through the program's filter manager and
    // reduces it to fit 85 by 64 pixels, kept as PNG. False when the file
    // holds no picture.
    bool LoadThumbnail(const CString& path);
    // Writes the thumbnail file (its folder is made first).
    bool SaveToFile(const CString& path);
    // Reads a thumbnail file of any of its forms; with namesOnly the
    // picture is not read. False, and the entry unchanged but for the
    // source file and the names-only flag, when the file cannot be read.
    bool LoadFromFile(const CString& path, bool namesOnly);

    const Kernel::CPtr<VorelGDI::CLtBitmap>& GetThumbnail() const { return m_pThumbnail; }
    int GetCategoryIndex() const { return m_nCategoryIndex; }
    bool GetUseSecondFolder() const { return m_bUseSecondFolder; }
    bool IsNamesOnly() const { return m_bNamesOnly; }
    const CString& GetRelativeFileName() const { return m_strRelativeFileName; }
    const VCFileName& GetAbsoluteFileName() const { return m_AbsoluteFileName; }
    // The thumbnail file the entry was last read from.
    const CString& GetSourceFile() const { return m_strSourceFile; }

protected:
    // "AbsoluteFileName", "RelativeFileName" and "Thumbnail"; the library
    // fill's own keys are not stored.
    bool ExchangeProperties(PropertyExchange& ex) override;
    // The library's equality and the same file title.
    bool IsEqual(const VorelGDI::CFill& other) const override;

private:
    // Made only by the older single-object file's reader, which names the
    // class it holds.
    CFillBitmapThumbnail();

    struct OlderForm;
    bool LoadPackage(const CString& path);
    bool LoadOlderForm(const CString& path);
    // After a file was read: the thumbnail is painted over the standard
    // rectangle.
    void TakeThumbnail(Kernel::CPtr<VorelGDI::CLtBitmap> thumbnail);

    int m_nCategoryIndex = 0;
    bool m_bUseSecondFolder = false;
    bool m_bNamesOnly = false;
    CString m_strRelativeFileName;
    VCFileName m_AbsoluteFileName;
    CString m_strSourceFile;
    VCFileName m_FirstFolder;
    VCFileName m_SecondFolder;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pThumbnail;
};
