#pragma once

#include <vector>

#include "pdf/forms/FormPropertyMap.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {
class CRenderContextStack;
class CPdfRC;
} // namespace VorelGDI

// One PDF action that a form field runs on one of its events: its kind is
// its class, its options a property map. Writing a PDF creates the action
// in the file and keeps its handle, which the field then cites.
class CFormAction : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CFormAction)

public:
    CFormAction();
    CFormAction(const CFormAction& other);
    CFormAction& operator=(const CFormAction&) = delete;
    ~CFormAction() override;

    static const AttributeTable<CFormAction>& GetAttributeTable();

    // Clones of every property of the source, and its handle.
    virtual void CopyFrom(const CFormAction& source);
    virtual CFormAction* Clone() const;
    // Creates the PDF action; nothing for a context that writes no PDF or
    // an empty option list (the handle then stays).
    virtual void WritePdf(VorelGDI::CRenderContextStack* rc);
    // The kind's description from the string table.
    virtual CString GetDescription() const;
    // Takes the property; see FormPropertyMap::Set.
    virtual void SetProperty(const CRuntimeClass* cls, CFormProperty* property);
    // The PDF type of the kind ("Goto", "URI", ...); empty for the base.
    virtual CString GetTypeKeyword() const;

    CString BuildOptions(VorelGDI::CPdfRC* rc) const;
    int GetPdfHandle() const { return m_nPdfHandle; }
    const FormPropertyMap& GetProperties() const { return m_Properties; }

    // Mouse and focus events, 0 to 5: the field's action list shows these.
    bool IsMouseAction() const;

    bool HasEvent() const;
    void GetEvent(int& event) const;
    void SetEvent(int event);
    bool HasDestination() const;
    void GetDestination(int& page) const;
    void SetDestination(int page);
    bool HasFileName() const;
    void GetFileName(CString& path) const;
    void SetFileName(const CString& path);
    bool HasNewWindow() const;
    void GetNewWindow(int& on) const;
    void SetNewWindow(int on);
    bool HasURL() const;
    void GetURL(CString& url) const;
    void SetURL(const CString& url);
    bool HasIsMap() const;
    void GetIsMap(int& on) const;
    void SetIsMap(int on);
    bool HasHide() const;
    void GetHide(int& on) const;
    void SetHide(int on);
    void SetHide(bool on) { SetHide(int(on)); }
    bool HasNameList() const;
    void GetNameList(std::vector<CString>& names) const;
    void SetNameList(const std::vector<CString>& names);
    bool HasMenuName() const;
    void GetMenuName(int& value) const;
    void SetMenuName(int value);
    bool HasExclude() const;
    void GetExclude(int& on) const;
    void SetExclude(int on);
    void SetExclude(bool on) { SetExclude(int(on)); }
    bool HasExportMethod() const;
    void GetExportMethod(int& value) const;
    void SetExportMethod(int value);
    bool HasScriptName() const;
    void GetScriptName(CString& name) const;
    void SetScriptName(const CString& name);
    bool HasScript() const;
    void GetScript(CString& script) const;
    void SetScript(const CString& script);
    bool HasActionWarning() const;
    void GetActionWarning(int& on) const;
    void SetActionWarning(int on);

    // Schema 1: the property count and each property. A record of schema 0
    // holds nothing more, and the kind keeps its start options.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // The property of class P, made with the value when there is none.
    template <typename P, typename V> void SetInt(V value);
    template <typename P> void SetText(const CString& value);

private:
    FormPropertyMap m_Properties;
    int m_nPdfHandle = -1;
};
