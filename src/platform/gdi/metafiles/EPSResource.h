#pragma once

#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/BoundedResource.h"
#include "platform/gdi/metafiles/MetafileContent.h"

namespace VorelGDI {

struct EpsFile;

// An Encapsulated PostScript file: a text EPS, or the binary form whose
// header locates the PostScript and its optional metafile and TIFF
// previews. Its bounding box is stored with it, so that it can be measured
// without reading the file again.
class EPSResource : public BoundedResource
{
    DECLARE_SERIAL(EPSResource)

public:
    // No rows of its own: the bounded resource's.
    static const AttributeTable<EPSResource>& GetAttributeTable();

    EPSResource() = default;
    explicit EPSResource(CGDIResourceManager* manager);
    // A copy shares the previews made so far.
    EPSResource(const EPSResource& other);
    ~EPSResource() override;

    EPSResource& operator=(const DocResource& other) override;
    EPSResource& operator=(const EPSResource& other) { return operator=(static_cast<const DocResource&>(other)); }
    DocResource* Clone() const override;

    // The bounding box in points as the file gives it: left and right are
    // the x of the lower-left and upper-right corners, top and bottom their
    // y (so the height is bottom - top). Empty until the file was read.
    const CRect& GetEPSBbox() const { return m_bbox; }
    // Where the PostScript lies in the file, for output that takes it as
    // it is; a length of 0 when the file's range for it left the file
    // (then the preview is what draws). Known once loaded.
    quint32 GetPostScriptOffset() const { return m_postScriptOffset; }
    quint32 GetPostScriptLength() const { return m_postScriptLength; }

    // Whether the file is an EPS this resource reads: one whose bounding
    // box, or else a preview's size, can be read.
    static bool Verify(const CString& path);

    // Decodes the previews the file carries (once per content); true when
    // there is at least one.
    bool CreatePreview();
    // The bitmap preview (from the TIFF section), made first; null without.
    Kernel::CPtr<CBitmap> GetPreview() override;
    // What CreatePreview made: null when there is no such preview.
    CGDIMetafile* GetPreviewMetafile() const { return m_previewMetafile.Get(); }
    const Kernel::CPtr<CLtBitmap>& GetPreviewBitmap() const { return m_previewBitmap; }

    // Loading reads the bounding box; false when the bytes are no EPS or
    // hold no bounding box.
    bool LoadResource(const tagImportInfo* info) override;
    void FreeResource() override;
    bool LoadResourceFromBuffer(const void* buffer, qint64 size, const tagImportInfo* info) override;


private:
    bool ReadBoundingBox(const QByteArray& file);
    // Calls use with the file's bytes: the held ones of an embedded
    // resource, the linked file's otherwise; false when there are none.
    template <typename Use> bool WithFileBytes(Use use) const;

    // The box of a file whose PostScript cannot be read: its preview's size.
    bool TakePreviewBox(const EpsFile& sections);
    void MakePreview(const EpsFile& sections);

    quint32 m_postScriptOffset = 0;
    quint32 m_postScriptLength = 0;
    bool m_bPreviewMade = false;
    MetafileContent m_previewMetafile;
    Kernel::CPtr<CLtBitmap> m_previewBitmap;
};

} // namespace VorelGDI
