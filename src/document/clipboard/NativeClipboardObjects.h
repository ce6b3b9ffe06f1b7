#pragma once

#include <map>
#include <vector>

#include "platform/common/VCCryptoID.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CObArray.h"
#include "platform/mfc/CStringArray.h"

class DornelDoc;
class DrawObject;
class IClassProperty;
class ObStyle;

// The objects of one copy or paste with their object styles and the names
// of the layers they came from. It holds the objects without owning them:
// whoever takes them out inserts or deletes them (DeleteObjects).
class NativeClipboardObjects : public CObArray
{
    DECLARE_DYNAMIC(NativeClipboardObjects)

public:
    // version: the format list's version the data came in; 0 for data
    // written now.
    NativeClipboardObjects(DornelDoc* document, int version);
    ~NativeClipboardObjects() override;

    DrawObject* GetObject(int i) const;
    void AddObject(DrawObject* object, const VCCryptoID& styleId, ObStyle* style, const CString& layerName);
    // Deletes the objects still held and empties the array.
    void DeleteObjects();

    DornelDoc* GetDocument() const { return m_pDocument; }
    int GetVersion() const { return m_nVersion; }
    std::vector<VCCryptoID>& GetStyleIds() { return m_StyleIds; }
    std::map<VCCryptoID, Kernel::CPtr<ObStyle>>& GetStyles() { return m_Styles; }
    CStringArray& GetLayerNames() { return m_LayerNames; }

    // The archive form of the version (older data; storing writes the same
    // layout, which the tests and the fuzz seeds use). Throws on data it
    // cannot read; the objects read until then stay held.
    void Serialize(CArchive& ar) override;
    bool WriteProperties(IClassProperty* node);
    // Appends what it reads after the objects already held.
    bool ReadProperties(IClassProperty* node);

protected:
    bool OwnsElements() const override { return true; }
    const CRuntimeClass* GetElementClass() const override;

private:
    DornelDoc* m_pDocument;
    int m_nVersion;
    std::vector<VCCryptoID> m_StyleIds;
    std::map<VCCryptoID, Kernel::CPtr<ObStyle>> m_Styles;
    CStringArray m_LayerNames;
};
