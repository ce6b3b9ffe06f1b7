#pragma once

#include <vector>

#include "model/DrawObject.h"
#include "model/forms/Tabbable.h"
#include "pdf/forms/FormActionList.h"
#include "pdf/forms/FormOptionList.h"
#include "pdf/forms/FormPropertyMap.h"

class CFormAction;
class CIntProperty;
class CEnumProperty;
class CStringProperty;
class CStringArrayProperty;
class CUIntArrayProperty;
class CFillProperty;
class IDornelDoc;
template <typename Owner> class AttributeTable;

namespace VorelGDI {
class CFill;
class CPdfRC;
class CRenderContextStack;
} // namespace VorelGDI

// The value type each value class's accessors take.
template <typename ValueClass> struct FormOptionValue;
template <> struct FormOptionValue<CIntProperty> { using Type = int; };
template <> struct FormOptionValue<CEnumProperty> { using Type = int; };
template <> struct FormOptionValue<CStringProperty> { using Type = CString; };
template <> struct FormOptionValue<CStringArrayProperty> { using Type = std::vector<CString>; };
template <> struct FormOptionValue<CUIntArrayProperty> { using Type = std::vector<UINT>; };
template <> struct FormOptionValue<CFillProperty> { using Type = const VorelGDI::CFill*; };

// One interactive field of a published PDF, placed on a page: the base of
// the seven kinds. Every setting is an option property (one per class) in
// its map, its behaviour an ordered list of actions on ten events. In a PDF
// the field is not drawn: it hands the file its full name, its rectangle on
// the page and an option list, and the file makes the real field.
class FormObject : public DrawObject, public Tabbable
{
    DECLARE_DYNAMIC(FormObject)

public:
    // Bits of GetOptionPages: the option pages that apply to a kind.
    enum OptionPage : int
    {
        PageGeneral = 0x1,
        PageAppearance = 0x2,
        PageButton = 0x4,
        PageCheckBox = 0x8,
        PageRadioButton = 0x10,
        PageListBox = 0x20,
        PageComboBox = 0x40,
        PageTextField = 0x80,
        PageActions = 0x100,
        PageFormat = 0x200,
        PageValidate = 0x400,
        PageCalculate = 0x800
    };

    explicit FormObject(const CString& name = CString());
    FormObject(const FormObject& other);
    ~FormObject() override;

    static const AttributeTable<FormObject>& GetAttributeTable();

    // Mirrors a border colour, background colour, line width or border style
    // into the drawing attributes (the drawable's own setters, so nothing
    // comes back into the properties).
    virtual void OnPropertyChanged(const CRuntimeClass* cls, CFormProperty* property);
    // Loads the field's font into the PDF being written.
    virtual void LoadPdfFont(VorelGDI::CRenderContextStack* rc);
    // Creates the field's actions in the PDF being written, so that the
    // option list can cite their handles.
    virtual void PreparePdfResources(VorelGDI::CRenderContextStack* rc);
    // The field's bounds relative to the top-left corner of the page of its
    // spread that holds them.
    virtual void GetPageRect(CRect& rect) const;
    // Takes the property under the class (a null one changes nothing), then
    // mirrors it.
    virtual void SetProperty(const CRuntimeClass* cls, CFormProperty* property);
    // Changes the name until no other field of the document, and no field
    // group, has it: "Text" becomes "Text1", "Check3" becomes "Check4". The
    // document is the field's own when none is given.
    virtual void MakeNameUnique(IDornelDoc* document = nullptr);
    // The kind's PDF field type ("button", "textfield", ...); empty here.
    // (GetTypeName stays the drawable's display name.)
    virtual CString GetFieldType() const;
    virtual int GetOptionPages() const;

    // Typed access to every option: a setter changes the held property, or
    // makes one; a getter leaves the variable as it was when the field holds
    // no property of the class.
#define TESSARY_FORM_OPTION_ACCESSORS(Name, Class, Value)                                                     \
    void Set##Name(const FormOptionValue<Value>::Type& value);                                                \
    void Get##Name(FormOptionValue<Value>::Type& value) const;
    TESSARY_FORM_OPTIONS(TESSARY_FORM_OPTION_ACCESSORS)
#undef TESSARY_FORM_OPTION_ACCESSORS

    const FormPropertyMap& GetPropertyMap() const { return m_Properties; }
    CFormProperty* FindProperty(const CRuntimeClass* cls) const { return m_Properties.Find(cls); }

    // "keyword=value " for every option with a value text, then the actions.
    CString BuildOptionList(VorelGDI::CPdfRC* rc, const CRect& pageRect);
    // "action={ up { 3 4 }  calculate { 7 } } ": the actions' handles by
    // event, in list order; empty without actions.
    CString BuildActionOptions() const;
    // The group, a full stop and the name; the name alone without a group.
    CString GetPdfFieldName() const;

    // The action list; added actions are taken, removed and replaced ones
    // handed back.
    bool AddAction(CFormAction* action);
    std::unique_ptr<CFormAction> RemoveAction(const CFormAction* action);
    std::unique_ptr<CFormAction> ReplaceAction(const CFormAction* old, CFormAction* replacement);
    bool MoveActionDown(const CFormAction* action);
    bool MoveActionUp(const CFormAction* action);
    // Back to a place the action held (an undone move).
    bool MoveActionTo(const CFormAction* action, std::size_t index) { return m_Actions.MoveTo(action, index); }
    const FormActionList& GetActions() const { return m_Actions; }
    std::vector<CFormAction*> GetMouseActions() const { return m_Actions.GetMouseActions(); }
    CFormAction* GetMouseActionAt(std::size_t index) const { return m_Actions.GetMouseActionAt(index); }

    // What an insert runs once the field is in its document: a unique name,
    // then script names shared with another field's different script are
    // dropped (the script stays inline).
    void FixUpAfterInsert();

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    // The form field tool (tools live above; null until registered).
    const CRuntimeClass* GetEditToolClass() const override;
    CString GetDescription() const override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    void Transform(const V2DLtGeneral& transform) override;
    void RecalcBoundingBoxes() override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    void SetPenFill(const VorelGDI::CFill* fill) override;
    void SetBrushFill(const VorelGDI::CFill* fill) override;
    void SetPenTransparency(const VorelGDI::CFill* transparency) override;
    void SetBrushTransparency(const VorelGDI::CFill* transparency) override;
    void SetLineStyle(const VorelGDI::CLineStyle* lineStyle) override;
    void CopyFrom(const DrawObject* other) override;
    // Schema 1: the options and the actions, then the drawable; schema 0
    // holds the drawable alone.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // In a PDF: the field made by the kind's call, or under PDF/X the
    // warning and false, so that the caller draws it. True when handled.
    bool RenderPdf(VorelGDI::CRenderContextStack& context);
    // The kind's call that makes the field in the PDF.
    virtual void WritePdfField(VorelGDI::CPdfRC& rc, const CString& name, const CRect& pageRect,
                               const CString& options);

private:
    template <typename P, typename T> void SetOptionValue(const T& value);
    template <typename P, typename T> void GetOptionValue(T& value) const;
    void CopyFormObject(const FormObject& other);
    // The border's solid or dashed style at the line width's points.
    void MirrorLineStyle(int borderStyle, int lineWidth);

    FormPropertyMap m_Properties;
    FormActionList m_Actions;
};
