#include "pdf/forms/actions/CFormAction.h"

#include "pdf/forms/actions/CActionWarningProperty.h"
#include "pdf/forms/actions/CDestinationProperty.h"
#include "pdf/forms/actions/CEventProperty.h"
#include "pdf/forms/actions/CExcludeProperty.h"
#include "pdf/forms/actions/CExportMethodProperty.h"
#include "pdf/forms/actions/CFileNameProperty.h"
#include "pdf/forms/actions/CHideProperty.h"
#include "pdf/forms/actions/CIsMapProperty.h"
#include "pdf/forms/actions/CMenuNameProperty.h"
#include "pdf/forms/actions/CNameListProperty.h"
#include "pdf/forms/actions/CNewWindowProperty.h"
#include "pdf/forms/actions/CScriptNameProperty.h"
#include "pdf/forms/actions/CScriptProperty.h"
#include "pdf/forms/actions/CURLProperty.h"
#include "pdf/forms/actions/FormActionTables.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_SERIAL(CFormAction, VCObject, VERSIONABLE_SCHEMA | 0)

namespace {
constexpr int kSchema = 1;
}

const AttributeTable<CFormAction>& CFormAction::GetAttributeTable()
{
    using Self = CFormAction;
    static const AttributeTable<Self> table(RUNTIME_CLASS(CFormAction), nullptr,
        Field(&Self::m_Properties, u"mapProperties", FormPropertyMapRow{}, FormPropertyMap(), Attr::Stored));
    return table;
}

CFormAction::CFormAction()
{
    m_Properties.Set(new CActionWarningProperty(0));
}

CFormAction::CFormAction(const CFormAction& other) : VCObject(other), PropertyExchangeHandler(other)
{
    CopyFrom(other);
}

CFormAction::~CFormAction() = default;

void CFormAction::CopyFrom(const CFormAction& source)
{
    if (&source == this)
        return;
    // The copy holds clones of the source's options and nothing else, so
    // that it equals its source.
    m_Properties = source.m_Properties;
    m_nPdfHandle = source.m_nPdfHandle;
}

CFormAction* CFormAction::Clone() const
{
    return new CFormAction(*this);
}

CString CFormAction::BuildOptions(VorelGDI::CPdfRC* rc) const
{
    return m_Properties.BuildOptions(rc, CRect(0, 0, 0, 0));
}

void CFormAction::WritePdf(VorelGDI::CRenderContextStack* rc)
{
    auto* pdf = dynamic_cast<VorelGDI::CPdfRC*>(rc);
    if (!pdf)
        return;
    const CString options = BuildOptions(pdf);
    if (!options.IsEmpty())
        m_nPdfHandle = pdf->FormAction(GetTypeKeyword(), options);
}

CString CFormAction::GetDescription() const
{
    return CString();
}

CString CFormAction::GetTypeKeyword() const
{
    return CString();
}

void CFormAction::SetProperty(const CRuntimeClass* cls, CFormProperty* property)
{
    m_Properties.Set(cls, property);
}

bool CFormAction::IsMouseAction() const
{
    int event = -1;
    if (!HasEvent())
        return false;
    GetEvent(event);
    return FormActionTables::IsMouseEvent(event);
}

template <typename P, typename V> void CFormAction::SetInt(V value)
{
    if (CFormProperty* held = m_Properties.Find<P>()) {
        held->SetInt(int(value));
        SetProperty(RUNTIME_CLASS(P), held);
    } else {
        SetProperty(RUNTIME_CLASS(P), new P(int(value)));
    }
}

template <typename P> void CFormAction::SetText(const CString& value)
{
    if (CFormProperty* held = m_Properties.Find<P>()) {
        held->SetString(value);
        SetProperty(RUNTIME_CLASS(P), held);
    } else {
        SetProperty(RUNTIME_CLASS(P), new P(value));
    }
}

#define TESSARY_INT_OPTION(Name, Class)                                                                        \
    bool CFormAction::Has##Name() const { return m_Properties.Find<Class>() != nullptr; }                     \
    void CFormAction::Get##Name(int& value) const                                                              \
    {                                                                                                          \
        if (const CFormProperty* held = m_Properties.Find<Class>())                                          \
            held->GetInt(value);                                                                               \
    }                                                                                                          \
    void CFormAction::Set##Name(int value) { SetInt<Class>(value); }

#define TESSARY_TEXT_OPTION(Name, Class)                                                                       \
    bool CFormAction::Has##Name() const { return m_Properties.Find<Class>() != nullptr; }                     \
    void CFormAction::Get##Name(CString& value) const                                                          \
    {                                                                                                          \
        if (const CFormProperty* held = m_Properties.Find<Class>())                                          \
            held->GetString(value);                                                                            \
    }                                                                                                          \
    void CFormAction::Set##Name(const CString& value) { SetText<Class>(value); }

TESSARY_INT_OPTION(Event, CEventProperty)
TESSARY_INT_OPTION(Destination, CDestinationProperty)
TESSARY_TEXT_OPTION(FileName, CFileNameProperty)
TESSARY_INT_OPTION(NewWindow, CNewWindowProperty)
TESSARY_TEXT_OPTION(URL, CURLProperty)
TESSARY_INT_OPTION(IsMap, CIsMapProperty)
TESSARY_INT_OPTION(Hide, CHideProperty)
TESSARY_INT_OPTION(MenuName, CMenuNameProperty)
TESSARY_INT_OPTION(Exclude, CExcludeProperty)
TESSARY_INT_OPTION(ExportMethod, CExportMethodProperty)
TESSARY_TEXT_OPTION(ScriptName, CScriptNameProperty)
TESSARY_TEXT_OPTION(Script, CScriptProperty)
TESSARY_INT_OPTION(ActionWarning, CActionWarningProperty)

#undef TESSARY_INT_OPTION
#undef TESSARY_TEXT_OPTION

bool CFormAction::HasNameList() const
{
    return m_Properties.Find<CNameListProperty>() != nullptr;
}

void CFormAction::GetNameList(std::vector<CString>& names) const
{
    if (const CFormProperty* held = m_Properties.Find<CNameListProperty>())
        held->GetStringArray(&names);
}

void CFormAction::SetNameList(const std::vector<CString>& names)
{
    if (CFormProperty* held = m_Properties.Find<CNameListProperty>()) {
        held->SetStringArray(&names);
        SetProperty(RUNTIME_CLASS(CNameListProperty), held);
    } else {
        SetProperty(RUNTIME_CLASS(CNameListProperty), new CNameListProperty(&names));
    }
}

void CFormAction::Serialize(CArchive& ar)
{
    // Schema 0 records hold nothing more; newer ones are refused.
    if (VCFF::SerializeSchema(ar, 0, kSchema) < 1)
        return;
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool CFormAction::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
