#pragma once

#include <cstdint>

#include <QtGlobal>

#include "platform/common/VCObject.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/kernel/RefRawData.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;
template <typename Owner> class AttributeTable;

class V2DPolyCurve;

namespace VorelGDI {

class CGDIResourceManager;

// What an import may be told about the picture it makes (a resolution to
// decode at, a depth); empty means the filter's own choice.
struct tagImportInfo
{
    int nBitsPerPixel = 0;
    int nDpi = 0;
};

// A resource of a document: a picture, a metafile or a file of any kind,
// either embedded (its file's bytes held in the document) or linked (the
// path of the file and the file's modification time when it was read).
// Shared by its users through Kernel::CPtr; the last release deletes it and
// takes it out of its manager. The kinds are told apart by run-time class.
//
// Stored forms (archive and property) are described in docs/formats.md
// "Document resources".
class DocResource : public VCObject, public PropertyExchangeHandler, public Kernel::CRefCount
{
    DECLARE_SERIAL(DocResource)

public:
    DocResource() = default;
    explicit DocResource(CGDIResourceManager* manager);
    // A copy shares the bytes and takes no manager.
    DocResource(const DocResource& other);
    // Leaves the manager's list.
    ~DocResource() override;

    // Copies name, embedding, bytes (shared), time stamp and import filter;
    // the manager and the loaded state stay.
    virtual DocResource& operator=(const DocResource& other);
    // A new resource of the same run-time class, assigned from this one.
    virtual DocResource* Clone() const;

    // --- identity and state
    const CString& GetFileName() const { return m_strFileName; }
    void SetFileName(const CString& name);
    bool IsEmbedded() const { return m_bEmbedded; }
    // Switching embedding off drops the bytes (a linked resource reads its
    // file); switching it on keeps what is held.
    void SetEmbedding(bool embed);
    // The file's bytes when held, null otherwise; the extension says what
    // kind of file they are when the name does not.
    const Kernel::CPtr<Kernel::RefRawData>& GetResourceData() const { return m_data; }
    const CString& GetDataExtension() const { return m_strDataExtension; }
    void SetResourceData(Kernel::CPtr<Kernel::RefRawData> data, const CString& extension = CString());
    // The file's bytes are held.
    virtual bool HasOriginal() const;
    // Makes the file's bytes available: nothing to do when they are held; a
    // linked resource reads its file. False when that fails.
    bool EmbedOriginal();
    virtual qint64 GetDataSize() const;
    // Milliseconds since 1970 of the file's modification when it was read;
    // 0 when unknown.
    qint64 GetTimeStamp() const { return m_nTimeStamp; }
    void SetTimeStamp(qint64 time);
    // Whether the content (the picture, the metafile) has been decoded.
    bool IsLoaded() const { return m_bLoaded; }
    // The picture format the resource is decoded with ("png", "gif",
    // "jpeg"...), as the filter manager names its import filters; empty
    // when none was chosen.
    const CString& GetImportFilter() const { return m_strImportFilter; }
    void SetImportFilter(const CString& filter) { m_strImportFilter = filter; }

    // The manager whose list holds this resource (null for none); the
    // manager sets it when it adds the resource.
    void AttachToManager(CGDIResourceManager* manager) { m_pManager = manager; }
    CGDIResourceManager* GetManager() const { return m_pManager; }

    // --- descriptions
    // The extension a published copy takes (without dot).
    virtual CString GetPreferredFileExtension() const;
    // A kind number of the resource, for lists that sort by kind.
    virtual int GetType() const;
    virtual CString DescribeType() const;
    virtual CString DescribeExtended() const;
    virtual CString DescribeColour() const;
    virtual CString DescribeSize() const;

    // --- making and loading
    // From bytes in memory: the resource is embedded and holds a copy.
    virtual bool Create(const void* buffer, qint64 size, const tagImportInfo* info);
    // From a file: embedded (the bytes are read; false when they cannot
    // be) or linked (the name and the file's time are kept).
    virtual bool Create(const CString& fileName, bool embed, const tagImportInfo* info);
    virtual bool EmbedFile(const CString& fileName, const tagImportInfo* info);
    virtual bool LinkFile(const CString& fileName, const tagImportInfo* info);
    // A linked file changed since it was read: read it again and take its
    // new time.
    virtual bool UpdateLinked(const tagImportInfo* info);
    // Linked and the file's time differs from the stored one.
    bool NeedUpdate() const;
    // Linked and the file exists (always true for embedded resources). With
    // the ask flag a missing file is searched for (LocateResource).
    bool ValidateLink(bool ask);
    // A linked file that is missing is looked for beside the document
    // (its name in the document's folder), then, when allowed, the manager
    // asks the user. True when the file is found; the name is updated.
    virtual bool LocateResource(const CString& documentPath, bool ask);
    // A small picture of the resource; null when it has none.
    virtual Kernel::CPtr<CBitmap> GetPreview();
    // The clipping path the picture's file carries, in its pixels; null
    // when it carries none (the base: never).
    virtual const V2DPolyCurve* GetClipArea() { return nullptr; }

    // Same run-time class, name (ignoring case), embedding and bytes (for
    // embedded resources) or time stamp (for linked ones).
    virtual bool operator==(const DocResource& other) const;
    bool operator!=(const DocResource& other) const { return !(*this == other); }

    // Writes the file (held bytes, or a copy of the linked file) to the
    // path; false when that fails.
    virtual bool CopyResourceTo(const CString& path);
    // The CRC-32 of the content: of the held bytes, else of the linked
    // file; 0 when neither can be read. A copy written by CopyResourceTo has
    // the same file CRC-32, so written files can be compared with it.
    virtual std::uint32_t GetChecksum() const;
    // Decodes the content from the held bytes or the linked file.
    virtual bool LoadResource(const tagImportInfo* info);
    // Drops the decoded content (the bytes stay).
    virtual void FreeResource();
    virtual bool LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo* info);
    virtual bool LoadEmbedded(const tagImportInfo* info);

    // The name, embedding, time stamp, import filter, extension and the
    // bytes of an embedded resource.
    static const AttributeTable<DocResource>& GetAttributeTable();

    // Reading refuses (CArchiveException, the resource unchanged) a byte
    // length longer than what the archive still holds; the content read is
    // not loaded until asked for.
    void Serialize(CArchive& ar) override;
    // Reading refuses base64 that does not decode, and leaves the resource
    // unchanged then.
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    void SetLoaded(bool loaded) { m_bLoaded = loaded; }
    // For kinds whose own stored state is their bounds: the bounds, then the
    // base's part, in the archive ("BBox", empty by default, and the base's
    // properties in the property form). Reading takes the bounds only when
    // everything was read.
    void SerializeWithBounds(CArchive& ar, CRect& bounds);
    bool ExchangeWithBounds(PropertyExchange& ex, CRect& bounds);

private:
    // The bytes the stored forms hold: an embedded resource's only.
    Kernel::CPtr<Kernel::RefRawData> GetStoredBytes() const;
    void SetStoredBytes(Kernel::CPtr<Kernel::RefRawData> bytes);
    // The archive's bytes, after the values, only for an embedded resource.
    static void ArchiveBytes(CArchive& ar, DocResource& resource, int schema);
    // What follows a read: the manager files the resource again, and what
    // was decoded belongs to the old content.
    void Reread();
    // Tells the manager that what equality compares (name, embedding,
    // bytes, time) changed, so that it files the resource again.
    void IdentityChanged();

    CString m_strFileName;
    bool m_bEmbedded = true;
    Kernel::CPtr<Kernel::RefRawData> m_data;
    CString m_strDataExtension;
    qint64 m_nTimeStamp = 0;
    bool m_bLoaded = false;
    CString m_strImportFilter;
    CGDIResourceManager* m_pManager = nullptr;
};

// Reads a resource written with CArchive::WriteObject (null for the null
// tag); a back reference yields the resource read before.
CArchive& operator>>(CArchive& ar, Kernel::CPtr<DocResource>& resource);

} // namespace VorelGDI
