#pragma once

#include <QByteArray>
#include <QStringList>
#include <QRgb>
#include <QUuid>
#include <QVector>

#include <vector>

#include "platform/gdi/bitmaps/ExportInfo.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class IClassProperty;

namespace VorelGDI {

class CBitmap;
class CLtBitmap;
struct tagImportInfo;

// One picture format the filter manager reads or writes: its name (what a
// resource keeps as its import filter and what the image reader is told),
// the container-format id that stored bitmaps name it by, its extensions,
// the label shown in file dialogs and its description. A codec filter is
// read and written by the image codecs here; a program filter (metafiles,
// the program's own metafile) is drawn and read by the program itself.
class ImportFilter
{
public:
    ImportFilter(const char* name, const char* guid, const char* label, QStringList extensions);
    // A program filter registered by description, id and extension.
    static ImportFilter ProgramFilter(const CString& description, const CString& guid, const CString& extension);

    const CString& GetName() const { return m_strName; }
    // "{1B7CFAF4-713F-473C-BBCD-6137425FAEAF}"; empty for a format that
    // has none.
    const CString& GetGuid() const { return m_strGuid; }
    // The same as a bitmap's container format (null for none).
    QUuid GetContainerFormat() const;
    const CString& GetLabel() const { return m_strLabel; }
    // Lower case, without dot, the usual one first.
    const QStringList& GetExtensions() const { return m_extensions; }
    // "*.jpg;*.jpeg"
    CString GetPatterns() const;

    // The format's full name ("Portable Network Graphic"); the label until
    // one is set.
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    bool IsProgramFilter() const { return m_bProgram; }

    const tagExportInfo& GetExportInfo() const { return m_exportInfo; }
    void SetExportInfo(const tagExportInfo& info) { m_exportInfo = info; }
    // What the filter starts with; the lists' settings keep only changes.
    const tagExportInfo& GetDefaultExportInfo() const { return m_defaultExportInfo; }
    void SetDefaultExportInfo(const tagExportInfo& info) { m_exportInfo = m_defaultExportInfo = info; }

private:
    CString m_strName;
    CString m_strGuid;
    CString m_strLabel;
    CString m_strDescription;
    QStringList m_extensions;
    bool m_bProgram = false;
    tagExportInfo m_exportInfo;
    tagExportInfo m_defaultExportInfo;
};

// The program's picture filters on the Qt image readers: which formats are
// read, by extension, by container id and by name; file-dialog filter
// texts; decoding files and bytes into bitmaps; PNG (and other) export;
// bitmaps kept as image properties of a property node. Every input is
// outside input: damaged, truncated or oversized pictures are refused
// (null, false), never decoded past the bitmap limits.
//
// The application makes one (the subclass of the import layer); it is
// m_pInstance while it lives.
class FilterManager
{
public:
    static FilterManager* m_pInstance;
    static FilterManager* GetInstance() { return m_pInstance; }

    FilterManager();
    FilterManager(const FilterManager&) = delete;
    FilterManager& operator=(const FilterManager&) = delete;
    virtual ~FilterManager();

    // The three lists a filter is registered in.
    enum FilterType
    {
        Import = 1,
        Export = 2,
        Convert = 3,
    };
    const std::vector<ImportFilter>& GetFilters(int type) const;
    // Appends the filter to the list unless the list holds its id already;
    // false then, and the list unchanged.
    bool AddFilter(int type, const ImportFilter& filter);
    // False when the list holds no filter of that id.
    bool RemoveFilter(int type, const CString& guid);
    // The filter of that id in the list, null for none (case ignored).
    const ImportFilter* FindFilter(int type, const CString& guid) const;
    ImportFilter* FindFilter(int type, const CString& guid);

    // The settings of a list's filters (the export information of each
    // whose settings differ from its defaults, by id) in a property node,
    // and back. Reading checks the whole node first and
    // changes nothing when any part is damaged or out of range; ids the
    // list does not hold are passed over (a filter no longer installed).
    void GetProperties(int type, IClassProperty& node) const;
    bool SetProperties(int type, const IClassProperty& node);
    // The check alone.
    static bool CheckProperties(const IClassProperty& node);

    // Metafiles come in as ordinary bitmap resources when set.
    void SetImportMetafilesAsBitmaps(bool on) { m_bMetafilesAsBitmaps = on; }
    bool GetImportMetafilesAsBitmaps() const { return m_bMetafilesAsBitmaps; }

    // The formats an image reader is installed for here (TIFF, WebP and
    // TGA come with the image-format plugins), and the program's filters
    // added to the import list.
    const std::vector<ImportFilter>& GetImportFilters() const { return m_filters; }
    // Null when no available filter matches; names and extensions ignore
    // case, a leading dot of an extension too.
    const ImportFilter* ImportFilterFromGuid(const CString& guid) const;
    const ImportFilter* ImportFilterFromGuid(const QUuid& guid) const;
    const ImportFilter* ImportFilterFromExtension(const CString& extension) const;
    const ImportFilter* ImportFilterFromName(const CString& name) const;

    // The file-dialog filter text for a file of that extension: its own
    // filter first ("PNG files", every extension of the format), then all
    // pictures when it is a picture, then all files. An empty extension
    // gives all pictures and all files.
    CString GetImportFilter(const CString& extension) const;

    // The formats a picture is exported as: those a writer is installed
    // for, GIF through the program's own encoder, in the order above.
    const std::vector<ImportFilter>& GetExportFilters() const { return m_exportFilters; }
    // Null when no export filter has the extension (case and a leading
    // dot ignored).
    const ImportFilter* ExportFilterFromExtension(const CString& extension) const;
    // The file-dialog filter text of the export filters, one pair each
    // ("PNG files|*.png|...||"); the dialog's filter n is export filter n.
    CString GetExportFilterString() const;

    // Decodes a picture with that filter, or, without one, with whichever
    // reader takes it (the content decides, then every reader is tried).
    // The bitmap has 32 bits per pixel, or with an import wish of 24 bits
    // per pixel it is 24 bits deep without alpha; its container format is
    // the format it was read from.
    // Null for a file that cannot be read, damaged data, or a picture over
    // the bitmap limits.
    Kernel::CPtr<CLtBitmap> LoadBitmap(const CString& path, const ImportFilter* filter = nullptr,
                                       const tagImportInfo* info = nullptr) const;
    Kernel::CPtr<CLtBitmap> LoadBitmapFromMemory(const QByteArray& bytes, const ImportFilter* filter = nullptr,
                                                 const tagImportInfo* info = nullptr) const;
    // The filter that reads the file or the bytes (by content, then by
    // trying each), null for none or for a header stating a size over the
    // bitmap limits; nothing is decoded past the header.
    const ImportFilter* FindReadingFilter(const CString& path) const;
    const ImportFilter* FindReadingFilterFromMemory(const QByteArray& bytes) const;

    // Encodes the bitmap as a file of that type ("png", "jpg", "bmp"...;
    // "gif" on the web-safe colours, transparent where the bitmap is);
    // false for another kind of bitmap or a type no writer takes.
    bool ExportBitmap(const CBitmap& bitmap, const CString& type, QByteArray& out) const;
    // ExportBitmap into a file, written whole or not at all (an old file
    // of that name stays when anything fails).
    bool WriteBitmapFile(const CBitmap& bitmap, const CString& type, const CString& path) const;

    // The bitmap as the export information asks: with a transparent colour
    // set, the pixels of that colour made transparent (bit 0 of the options
    // cleared when the bitmap has none); the transparency kept only when the
    // export keeps an alpha channel, else the picture laid on white. Null
    // for an invalid bitmap. A format without transparency (holdsAlpha
    // false) always gets the picture laid on white.
    Kernel::CPtr<CLtBitmap> CreateExportBitmap(const CLtBitmap& bitmap, tagExportInfo& info,
                                               bool holdsAlpha = true) const;
    // Whether the filter writes CMYK when its export asks for 40 bits per
    // pixel (TIFF); the others write the colours as they are.
    static bool WritesCMYK(const ImportFilter& filter);
    // The bitmap written as the filter's file by its export information
    // (CMYK directly, without the transparent colour), whole or not at all.
    bool SaveExport(const CLtBitmap& bitmap, const ImportFilter& filter, const CString& path) const;

    // Writes the bitmap as a picture file of the web: PNG with 32 bits per
    // pixel (the alpha kept when the bitmap is transparent) or 24 (opaque),
    // or JPEG (24 bits) at a quality of 0 to 100. The files carry no colour
    // profile or gamma, so browsers show the pixels as they are. False, and
    // no file, for another format or depth, a bitmap without pixels or a
    // file that cannot be written. Static: export threads write pictures
    // at once, and an instance made for that would stand in as the
    // program's while it lived.
    static bool SaveBitmap(const CBitmap& bitmap, const CString& path, const QUuid& containerFormat,
                           int bitsPerPixel, int jpegQuality);
    // Writes the bitmap as a GIF with that palette (see GifFileWriter).
    static bool SaveGif(const CBitmap& bitmap, const CString& path, const QVector<QRgb>& palette,
                        int transparentIndex);

    // Keeps the bitmap in the node's child of that name, encoded in the
    // container format at that depth (24 drops the alpha, 32 keeps it).
    // False, and nothing written, for a container without a writer.
    bool AddImageProperty(IClassProperty* node, const CString& name, const CBitmap& bitmap,
                          const QUuid& containerFormat, int bitsPerPixel) const;
    // The bitmap kept under that name; null when there is none or it does
    // not decode.
    Kernel::CPtr<CLtBitmap> GetImageProperty(IClassProperty* node, const CString& name) const;

private:
    std::vector<ImportFilter>& List(int type);

    std::vector<ImportFilter> m_filters;
    std::vector<ImportFilter> m_exportFilters;
    std::vector<ImportFilter> m_convertFilters;
    bool m_bMetafilesAsBitmaps = false;
};

} // namespace VorelGDI
