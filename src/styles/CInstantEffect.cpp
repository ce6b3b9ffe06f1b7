#include "styles/CInstantEffect.h"

#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CLayerEffects.h"

IMPLEMENT_SERIAL(CInstantEffect, VCObject, 1)

namespace {
constexpr int kSchema = 1;
}

CInstantEffect::CInstantEffect() = default;

CInstantEffect::~CInstantEffect() = default;

void CInstantEffect::SetEffects(CLayerEffects* effects)
{
    m_pEffects.reset(effects);
}

void CInstantEffect::SetPreview(VorelGDI::CLtBitmap* preview)
{
    m_pPreview = preview;
}

void CInstantEffect::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        VCFF::Serialize(ar, m_strName);
        if (m_pEffects) {
            m_pEffects->Serialize(ar);
        } else {
            CLayerEffects none;
            none.Serialize(ar);
        }
        ar.WriteObject(m_pPreview.get());
        bool legacy = false;
        VCFF::Serialize(ar, legacy);
        return;
    }
    if (schema != kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    CString name;
    VCFF::Serialize(ar, name);
    auto effects = std::make_unique<CLayerEffects>();
    effects->Serialize(ar);
    Kernel::CPtr<VorelGDI::CLtBitmap> preview;
    ar >> preview;
    // An old flag with no meaning left; read and dropped.
    bool legacy = false;
    VCFF::Serialize(ar, legacy);
    m_strName = name;
    m_pEffects = std::move(effects);
    m_pPreview = std::move(preview);
}

bool CInstantEffect::GetProperties(IClassProperty* node)
{
    VorelGDI::Props::WriteString(node, u"Name", m_strName);
    if (m_pEffects)
        VorelGDI::Props::WriteObject(node, u"Effects", m_pEffects.get());
    if (m_pPreview)
        VorelGDI::Props::WriteObject(node, u"Preview", m_pPreview.get());
    return true;
}

bool CInstantEffect::SetProperties(IClassProperty* node)
{
    CString name = m_strName;
    if (!VorelGDI::Props::ReadString(node, u"Name", name))
        return false;
    auto effects = std::make_unique<CLayerEffects>();
    bool found = false;
    if (IPropHandler* read = VorelGDI::Props::ReadObject(node, u"Effects", RUNTIME_CLASS(CLayerEffects), found))
        effects.reset(dynamic_cast<CLayerEffects*>(read));
    else if (found)
        return false;
    Kernel::CPtr<VorelGDI::CLtBitmap> preview;
    if (IPropHandler* read = VorelGDI::Props::ReadObject(node, u"Preview", RUNTIME_CLASS(VorelGDI::CLtBitmap), found))
        preview = dynamic_cast<VorelGDI::CLtBitmap*>(read);
    else if (found)
        return false;
    m_strName = name;
    m_pEffects = std::move(effects);
    m_pPreview = std::move(preview);
    return true;
}
