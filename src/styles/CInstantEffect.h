#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class CLayerEffects;
template <typename Owner> class AttributeTable;

namespace VorelGDI {
class CLtBitmap;
}

// One named preset of layer effects with a preview picture.
class CInstantEffect : public VCObject
{
    DECLARE_SERIAL(CInstantEffect)

public:
    static const AttributeTable<CInstantEffect>& GetAttributeTable();

    CInstantEffect();
    CInstantEffect(const CInstantEffect&) = delete;
    CInstantEffect& operator=(const CInstantEffect&) = delete;
    ~CInstantEffect() override;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }

    // Null until effects are given or read.
    CLayerEffects* GetEffects() const { return m_pEffects.get(); }
    // Takes the effects (null for none).
    void SetEffects(CLayerEffects* effects);

    VorelGDI::CLtBitmap* GetPreview() const { return m_pPreview.get(); }
    void SetPreview(VorelGDI::CLtBitmap* preview);

    // Schema 1: the name, the effects (an empty set when there are none),
    // the preview as an object (null tag for none), then a flag that is
    // always written false and ignored when read. Reading changes the
    // preset only once all of it has been read.
    void Serialize(CArchive& ar) override;
    // "Name", "Effects" (child object) and "Preview" (child object).
    // Reading starts from a fresh effects set; a child of another class
    // makes it answer false with the preset unchanged.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    CString m_strName;
    std::unique_ptr<CLayerEffects> m_pEffects;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pPreview;
};
