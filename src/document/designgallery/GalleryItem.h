#pragma once

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;
class DornelDoc;
class DrawObject;
class IClassProperty;
class Selection;

namespace VorelGDI {
class CLtBitmap;
}

// One design of the gallery: its objects (owned), a 100 by 100 preview, a
// name, tags, and whether it is a single Flash movie or follows the
// document's colour scheme (then its preview is drawn in the document it
// is shown for rather than taken as stored).
class GalleryItem : public VCObject, public Kernel::CRefCount
{
    DECLARE_SERIAL(GalleryItem)

public:
    GalleryItem();
    explicit GalleryItem(const CString& name);
    ~GalleryItem() override;
    GalleryItem(const GalleryItem&) = delete;
    GalleryItem& operator=(const GalleryItem&) = delete;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    bool IsFlash() const { return m_bIsFlash; }
    bool HasRefColour() const { return m_bHasRefColour; }
    void SetHasRefColour(bool uses) { m_bHasRefColour = uses; }
    std::vector<CString>& GetTags() { return m_Tags; }
    const std::vector<DrawObject*>& GetObjects() const { return m_Objects; }
    // Hands the objects to the caller, who then owns them.
    std::vector<DrawObject*> TakeObjects();

    // Takes the object; false for none.
    bool AddObject(DrawObject* object);
    // Copies of the selected objects, as a paste makes them; false without
    // a document.
    bool AddSelection(const Selection& selection);
    // A design is a Flash design when it is one Flash movie object.
    void UpdateIsFlash();
    // Starts or stops a single movie object's player; false when there is
    // none.
    bool SetPlaying(bool on);

    // The preview drawn from the objects (not for a Flash design, whose
    // stored still stays); the Always form draws it for Flash too.
    void RenderPreview(DornelDoc* document);
    void RenderPreviewAlways(DornelDoc* document);
    // Draws the preview first when there is none or when forced.
    Kernel::CPtr<VorelGDI::CLtBitmap> GetPreview(bool force);
    void SetPreview(Kernel::CPtr<VorelGDI::CLtBitmap> preview);
    // Draws copies of the objects as the preview; none leaves it unset.
    void SetPreviewFromObjects(DornelDoc* document, const std::vector<DrawObject*>& objects);

    // The name, the flags, the preview and the tags.
    static const AttributeTable<GalleryItem>& GetAttributeTable();

    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

    // Reads a stored preview from an item node; null when there is none or
    // it is not a bitmap.
    static Kernel::CPtr<VorelGDI::CLtBitmap> ReadPreview(IClassProperty* node);
    // Reads the "Objects" list of an item node; the caller owns them.
    static std::vector<DrawObject*> ReadObjects(IClassProperty* node);

private:
    void DeleteObjects();

    CString m_strName;
    bool m_bIsFlash = false;
    bool m_bHasRefColour = false;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pPreview;
    std::vector<CString> m_Tags;
    std::vector<DrawObject*> m_Objects;
};
