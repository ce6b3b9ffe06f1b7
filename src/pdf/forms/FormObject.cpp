/*
 * Keeps a form field's settings in a map keyed by property class and its behaviour in an action
 * list, next to the drawing attributes of the drawable it extends. An option setter stores the
 * value through SetProperty, and OnPropertyChanged then copies border colour, background, line
 * width and border style into the drawable; SetPenFill, SetBrushFill and SetLineStyle go the other
 * way, from drawing calls to options. For a PDF, PreparePdfResources has to run before Render,
 * because the option list cites the action handles it creates. RenderPdf then gathers name,
 * rectangle and options for WritePdfField.
 */
#include "pdf/forms/FormObject.h"

#include <algorithm>

#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "pdf/forms/FormObjectVisitor.h"
#include "pdf/forms/FieldGroupVisitor.h"
#include "pdf/forms/actions/CFormAction.h"
#include "pdf/forms/actions/CScriptNameProperty.h"
#include "pdf/forms/actions/CScriptProperty.h"
#include "pdf/forms/actions/FormActionTables.h"
#include "pdf/forms/options/CAlignmentProperty.h"
#include "pdf/forms/options/CBackgroundColourProperty.h"
#include "pdf/forms/options/CBorderColourProperty.h"
#include "pdf/forms/options/CBorderStyleProperty.h"
#include "pdf/forms/options/CButtonLayoutProperty.h"
#include "pdf/forms/options/CButtonStyleProperty.h"
#include "pdf/forms/options/CCaptionProperty.h"
#include "pdf/forms/options/CCaptionDownProperty.h"
#include "pdf/forms/options/CCaptionRolloverProperty.h"
#include "pdf/forms/options/CCommitOnSelectProperty.h"
#include "pdf/forms/options/CCurrentBoolProperty.h"
#include "pdf/forms/options/CCurrentStringProperty.h"
#include "pdf/forms/options/CCurrentUIntArrayProperty.h"
#include "pdf/forms/options/CDefaultBoolProperty.h"
#include "pdf/forms/options/CDefaultStringProperty.h"
#include "pdf/forms/options/CDefaultUIntArrayProperty.h"
#include "pdf/forms/options/CDisplayProperty.h"
#include "pdf/forms/options/CEditableProperty.h"
#include "pdf/forms/options/CExportableProperty.h"
#include "pdf/forms/options/CFieldGroupProperty.h"
#include "pdf/forms/options/CFieldWarningProperty.h"
#include "pdf/forms/options/CFileSelectProperty.h"
#include "pdf/forms/options/CFillColourProperty.h"
#include "pdf/forms/options/CFontProperty.h"
#include "pdf/forms/options/CFontSizeProperty.h"
#include "pdf/forms/options/CHighlightProperty.h"
#include "pdf/forms/options/CIconProperty.h"
#include "pdf/forms/options/CIconDownProperty.h"
#include "pdf/forms/options/CIconRolloverProperty.h"
#include "pdf/forms/options/CItemNameProperty.h"
#include "pdf/forms/options/CItemNameListProperty.h"
#include "pdf/forms/options/CItemTextListProperty.h"
#include "pdf/forms/options/CLineWidthProperty.h"
#include "pdf/forms/options/CLockedProperty.h"
#include "pdf/forms/options/CMaxCharProperty.h"
#include "pdf/forms/options/CMultiLineProperty.h"
#include "pdf/forms/options/CMultiSelectProperty.h"
#include "pdf/forms/options/CNameProperty.h"
#include "pdf/forms/options/COrientateProperty.h"
#include "pdf/forms/options/CPasswordProperty.h"
#include "pdf/forms/options/CReadOnlyProperty.h"
#include "pdf/forms/options/CRequiredProperty.h"
#include "pdf/forms/options/CScrollableProperty.h"
#include "pdf/forms/options/CSortedProperty.h"
#include "pdf/forms/options/CSpellCheckProperty.h"
#include "pdf/forms/options/CSubmitNameProperty.h"
#include "pdf/forms/options/CToggleProperty.h"
#include "pdf/forms/options/CToolTipProperty.h"
#include "pdf/forms/options/CUnisonSelectProperty.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/pdf/CPdfRC.h"

IMPLEMENT_DYNAMIC(FormObject, DrawObject)

TESSARY_VISIT_ACCEPT(FormObject)

namespace {

constexpr int kSchema = 1;
constexpr UINT kPdfXWarning = 2701;
// Points in document units.
constexpr int kPoint = 1000;

// The value classes' typed access, so one template serves every option.
void AssignOption(CFormProperty& property, int value)
{
    property.SetInt(value);
}
void AssignOption(CFormProperty& property, const CString& value)
{
    property.SetString(value);
}
void AssignOption(CFormProperty& property, const std::vector<CString>& value)
{
    property.SetStringArray(&value);
}
void AssignOption(CFormProperty& property, const std::vector<UINT>& value)
{
    property.SetUIntArray(&value);
}
void AssignOption(CFormProperty& property, const VorelGDI::CFill* value)
{
    property.SetFill(value);
}
void FetchOption(const CFormProperty& property, int& value)
{
    property.GetInt(value);
}
void FetchOption(const CFormProperty& property, CString& value)
{
    property.GetString(value);
}
void FetchOption(const CFormProperty& property, std::vector<CString>& value)
{
    property.GetStringArray(&value);
}
void FetchOption(const CFormProperty& property, std::vector<UINT>& value)
{
    property.GetUIntArray(&value);
}
void FetchOption(const CFormProperty& property, const VorelGDI::CFill*& value)
{
    property.GetFill(value);
}

// The property class P cannot be deduced, so the caller names it, while the value's type picks the
// overload, just as it does for AssignOption.
template <typename P> P* MakeOption(int value)
{
    return new P(value);
}
template <typename P> P* MakeOption(const CString& value)
{
    return new P(value);
}
template <typename P> P* MakeOption(const std::vector<CString>& value)
{
    return new P(&value);
}
template <typename P> P* MakeOption(const std::vector<UINT>& value)
{
    return new P(&value);
}
template <typename P> P* MakeOption(const VorelGDI::CFill* value)
{
    return new P(value);
}

// The trailing digits of a name plus one, as text, so that no name is too
// long to count on; leading zeros go as a number would drop them ("009"
// becomes "10").
CString NextName(const CString& name)
{
    const QString& text = name.ToQString();
    qsizetype stem = text.size();
    // isDigit also accepts digits of other scripts, so the test against 128 keeps to 0 to 9, which
    // the comparison with '9' and the step of one below rely on.
    while (stem > 0 && text[stem - 1].isDigit() && text[stem - 1].unicode() < 128)
        --stem;
    QString digits = text.mid(stem);
    // A name without a number counts as ending in 0, so "Text" becomes "Text1".
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    qsizetype i = digits.size();
    bool carry = true;
    // Adds one from the right as on paper: "199" turns to "190", then "100", then "200", where the
    // carry ends.
    while (carry && i > 0) {
        --i;
        if (digits[i] == u'9') {
            digits[i] = u'0';
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            carry = false;
        }
    }
    // A carry is left only when every digit was a 9: "99" has become "00" and now becomes "100".
    if (carry)
        digits.prepend(QLatin1Char('1'));
    qsizetype zeros = 0;
    // Stops before the last digit, so at least one digit stays: "A007" has become "A008" and ends
    // as "A8".
    while (zeros + 1 < digits.size() && digits[zeros] == u'0')
        ++zeros;
    return CString(text.left(stem) + digits.mid(zeros));
}

} // namespace

const AttributeTable<FormObject>& FormObject::GetAttributeTable()
{
    using Self = FormObject;
    // Built once, on the first call, and chained to the drawable's table. Copying, archiving and
    // property exchange all walk these rows, so a new member needs a row here to take part in
    // them.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(FormObject), &DrawObject::GetAttributeTable(),
        Field(&Self::m_Properties, u"MapProperty", FormPropertyItemsRow{}, FormPropertyMap(), Attr::Stored),
        Field(&Self::m_Actions, u"FormAction", FormActionListRow{}, FormActionList(), Attr::Stored));
    return table;
}

FormObject::FormObject(const CString& name)
{
    // The map starts empty, so each setter here makes its property. SetProperty and
    // OnPropertyChanged are virtual, but during this constructor the versions of this class run,
    // not those of a derived kind.
    SetName(name);
    SetToolTip(CString());
    SetDisplay(0);
    SetOrientate(0);
    SetReadOnly(0);
    SetLocked(0);
    SetBorderColour(&CBorderColourProperty::GetStartFill());
    SetBackgroundColour(&CBackgroundColourProperty::GetStartFill());
    // Mirrors a line before any line width is held; OnPropertyChanged then counts the width as 0,
    // which gives the same line as the next call.
    SetBorderStyle(0);
    SetLineWidth(0);
    SetFont(CFontProperty::GetStartValue());
    SetFontSize(CFontSizeProperty::GetStartValue());
    SetFillColour(&CFillColourProperty::GetStartFill());
    SetFieldWarning(0);
}

FormObject::FormObject(const FormObject& other) : DrawObject(), Tabbable()
{
    CopyFormObject(other);
}

FormObject::~FormObject() = default;

void FormObject::CopyFormObject(const FormObject& other)
{
    if (&other == this)
        return;
    // The class name is needed: a plain CopyFrom call would reach the override below, which calls
    // this method again without end.
    DrawObject::CopyFrom(&other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

void FormObject::CopyFrom(const DrawObject* other)
{
    // A drawable of another kind, or null, fails the cast and goes to the base alone, so the
    // field's options and actions stay as they are.
    if (auto* field = dynamic_cast<const FormObject*>(other))
        CopyFormObject(*field);
    else
        DrawObject::CopyFrom(other);
}

template <typename P, typename T> void FormObject::SetOptionValue(const T& value)
{
    // A held property is changed in place and handed to SetProperty again, so the map's Set has to
    // cope with a pointer it already holds. The detour is needed because SetProperty is what
    // triggers the mirroring.
    if (CFormProperty* held = m_Properties.Find(RUNTIME_CLASS(P))) {
        AssignOption(*held, value);
        SetProperty(RUNTIME_CLASS(P), held);
    } else {
        SetProperty(RUNTIME_CLASS(P), MakeOption<P>(value));
    }
}

template <typename P, typename T> void FormObject::GetOptionValue(T& value) const
{
    if (const CFormProperty* held = m_Properties.Find(RUNTIME_CLASS(P)))
        FetchOption(*held, value);
}

#define TESSARY_FORM_OPTION_ACCESSORS(Name, Class, Value)                                                     \
    void FormObject::Set##Name(const FormOptionValue<Value>::Type& value) { SetOptionValue<Class>(value); }    \
    void FormObject::Get##Name(FormOptionValue<Value>::Type& value) const { GetOptionValue<Class>(value); }
// Defines one setter and one getter for each entry of the option list. The header declares them
// from the same list, so a new option is added there and not by hand here.
TESSARY_FORM_OPTIONS(TESSARY_FORM_OPTION_ACCESSORS)
#undef TESSARY_FORM_OPTION_ACCESSORS

void FormObject::SetProperty(const CRuntimeClass* cls, CFormProperty* property)
{
    if (!property)
        return;
    // Storing comes first because OnPropertyChanged reads the line width and border style back
    // from the map. It also uses the property afterwards, so the map has to keep this very object.
    m_Properties.Set(cls, property);
    OnPropertyChanged(cls, property);
}

void FormObject::OnPropertyChanged(const CRuntimeClass* cls, CFormProperty* property)
{
    if (cls == RUNTIME_CLASS(CBorderColourProperty) || cls == RUNTIME_CLASS(CBackgroundColourProperty)) {
        const VorelGDI::CFill* fill = nullptr;
        property->GetFill(fill);
        if (cls == RUNTIME_CLASS(CBorderColourProperty))
            DrawObject::SetPenFill(fill);
        else
            DrawObject::SetBrushFill(fill);
        return;
    }
    if (cls == RUNTIME_CLASS(CLineWidthProperty) || cls == RUNTIME_CLASS(CBorderStyleProperty)) {
        // Width and style make up one line, so a change of either reads both. An option not held
        // yet leaves its 0 here.
        int width = 0, style = 0;
        GetLineWidth(width);
        GetBorderStyle(style);
        MirrorLineStyle(style, width);
    }
}

void FormObject::MirrorLineStyle(int borderStyle, int lineWidth)
{
    // The option is an index, not a measure: 0, 1 and 2 give 1000, 2000 and 3000 units. Values
    // outside are clamped, so 5 gives 3000 and -1 gives 1000.
    const int width = std::clamp(lineWidth, 0, 2) * kPoint + kPoint;
    // Dashed borders are dashed lines; every other style draws solid ones,
    // so a border style set back brings its line back too.
    if (borderStyle == 2) {
        // This object is gone at the end of the block, so the drawable must not hold on to the
        // pointer it gets.
        const VorelGDI::CLineStyleDashed dashed(width);
        DrawObject::SetLineStyle(&dashed);
    } else {
        const VorelGDI::CLineStyleSolid solid(width);
        DrawObject::SetLineStyle(&solid);
    }
}

void FormObject::SetPenFill(const VorelGDI::CFill* fill)
{
    // Setting the option already reaches the drawable's pen through OnPropertyChanged. The call
    // after it names DrawObject, since a plain SetPenFill would start this method again.
    SetBorderColour(fill);
    DrawObject::SetPenFill(fill);
}

// Only a colour, or none, can be a field's background.
void FormObject::SetBrushFill(const VorelGDI::CFill* fill)
{
    // Null passes, as do the None and Solid kinds. Any other kind changes neither the option nor
    // the drawable's brush.
    if (fill && fill->GetKind() != VorelGDI::CFill::Kind::None && fill->GetKind() != VorelGDI::CFill::Kind::Solid)
        return;
    SetBackgroundColour(fill);
    DrawObject::SetBrushFill(fill);
}

// A field takes no transparency: these overrides keep such calls from reaching the drawable.
void FormObject::SetPenTransparency(const VorelGDI::CFill*) {}
void FormObject::SetBrushTransparency(const VorelGDI::CFill*) {}

// A solid or dashed line becomes the border style, its width snapped to 1, 2
// or 3 points.
void FormObject::SetLineStyle(const VorelGDI::CLineStyle* lineStyle)
{
    if (!lineStyle)
        return;
    const int w = lineStyle->GetWidth();
    // The limits lie halfway between the allowed widths: 1500 gives index 0 and 1000 units, 1501
    // gives index 1 and 2000, and 2600 or anything wider gives index 2 and 3000.
    const int widthIndex = w <= 1500 ? 0 : (w <= 2500 ? 1 : 2);
    // The caller's style is const, so the width is changed on a clone, which is freed on return.
    std::unique_ptr<VorelGDI::CLineStyle> snapped(lineStyle->Clone());
    snapped->SetWidth((widthIndex + 1) * kPoint);
    // A style that is neither dashed nor solid leaves the border style option alone; only its
    // width is taken over.
    if (dynamic_cast<const VorelGDI::CLineStyleDashed*>(lineStyle))
        SetBorderStyle(2);
    else if (dynamic_cast<const VorelGDI::CLineStyleSolid*>(lineStyle))
        SetBorderStyle(0);
    SetLineWidth(widthIndex);
    // Has to come last: the two option setters each mirror a plain solid or dashed line into the
    // drawable, and this puts the given style back with whatever else it carries.
    DrawObject::SetLineStyle(snapped.get());
}

CString FormObject::GetFieldType() const
{
    return CString();
}

int FormObject::GetOptionPages() const
{
    return 0;
}

const CRuntimeClass* FormObject::GetEditToolClass() const
{
    // Looked up by name at run time, so this code needs no include of the tool class.
    return CRuntimeClass::FromName("FormObjectTool");
}

CString FormObject::GetDescription() const
{
    CString name;
    GetName(name);
    return name;
}

CString FormObject::GetPdfFieldName() const
{
    CString group, name;
    GetFieldGroup(group);
    GetName(name);
    // Group "Address" and name "Street" give "Address.Street"; without this test an ungrouped
    // field would start with a full stop.
    if (group.IsEmpty())
        return name;
    return CString(group.ToQString() + QLatin1Char('.') + name.ToQString());
}

CString FormObject::BuildOptionList(VorelGDI::CPdfRC* rc, const CRect& pageRect)
{
    // The two parts are joined with nothing between them, so the property part has to end in a
    // space of its own.
    return CString(m_Properties.BuildOptions(rc, pageRect).ToQString() + BuildActionOptions().ToQString());
}

CString FormObject::BuildActionOptions() const
{
    QString whole;
    // Goes event by event, so that an event is written once with all its handles, however its
    // actions are scattered through the list.
    for (int event = 0; event < FormActionTables::kEventCount; ++event) {
        QString handles;
        for (std::size_t i = 0; i < m_Actions.GetCount(); ++i) {
            const CFormAction* action = m_Actions.GetAt(i);
            int actionEvent = -1;
            // An action without an event is left out, and so is one whose event number lies
            // outside the loop's range.
            if (!action->HasEvent())
                continue;
            action->GetEvent(actionEvent);
            if (actionEvent == event)
                handles += QString::number(action->GetPdfHandle()) + QLatin1Char(' ');
        }
        if (!handles.isEmpty())
            whole += QStringLiteral(" %1 { %2} ").arg(FormActionTables::EventName(event).ToQString(), handles);
    }
    if (whole.isEmpty())
        return CString();
    return CString(QStringLiteral("action={") + whole + QStringLiteral("} "));
}

bool FormObject::AddAction(CFormAction* action)
{
    return m_Actions.Add(action);
}

std::unique_ptr<CFormAction> FormObject::RemoveAction(const CFormAction* action)
{
    return m_Actions.Remove(action);
}

std::unique_ptr<CFormAction> FormObject::ReplaceAction(const CFormAction* old, CFormAction* replacement)
{
    return m_Actions.Replace(old, replacement);
}

bool FormObject::MoveActionDown(const CFormAction* action)
{
    return m_Actions.MoveDown(action);
}

bool FormObject::MoveActionUp(const CFormAction* action)
{
    return m_Actions.MoveUp(action);
}

void FormObject::MakeNameUnique(IDornelDoc* document)
{
    if (!document)
        document = GetDocument();
    CString name;
    GetName(name);
    if (!document)
        return;
    FormObjectVisitor fields(this);
    FieldGroupVisitor groups(this);
    // Both walks have to be done before the loop below, which asks only about the names they
    // gathered.
    fields.VisitDocument(document);
    groups.VisitDocument(document);
    // Each step raises the number, so no name is tried twice: with "Check3" a field and "Check4" a
    // group, the result is "Check5". Groups count because an ungrouped field's full name could
    // equal a group's.
    while (fields.IsNameUsed(name, false) || groups.IsGroupName(name))
        name = NextName(name);
    SetName(name);
}

void FormObject::FixUpAfterInsert()
{
    // Null stands for the field's own document. Before the field is in one, this call changes
    // nothing and the method ends just below.
    MakeNameUnique(nullptr);
    IDornelDoc* document = GetDocument();
    if (!document)
        return;
    FormObjectVisitor others(this);
    others.VisitDocument(document);
    for (CFormAction* action : GetMouseActions()) {
        CString scriptName, script;
        if (!action->HasScriptName())
            continue;
        action->GetScriptName(scriptName);
        action->GetScript(script);
        // One action elsewhere with the same script name and a different script is enough. The
        // same name with the same script is no clash, so copies of a field can go on sharing it.
        bool clash = false;
        for (FormObject* other : others.GetFields())
            for (CFormAction* theirs : other->GetMouseActions()) {
                CString theirName, theirScript;
                if (!theirs->HasScriptName())
                    continue;
                theirs->GetScriptName(theirName);
                theirs->GetScript(theirScript);
                if (theirName == scriptName && theirScript != script)
                    clash = true;
            }
        // The inserted field gives way: its own action loses the name, while the other fields'
        // actions stay untouched.
        if (clash)
            action->SetScriptName(CString());
    }
}

void FormObject::LoadPdfFont(VorelGDI::CRenderContextStack* rc)
{
    auto* pdf = dynamic_cast<VorelGDI::CPdfRC*>(rc);
    CFormProperty* font = m_Properties.Find(RUNTIME_CLASS(CFontProperty));
    if (!pdf || !font)
        return;
    CString name;
    font->GetString(name);
    pdf->FormLoadFont(name);
}

void FormObject::PreparePdfResources(VorelGDI::CRenderContextStack* rc)
{
    // Covers every action, with or without an event. BuildActionOptions later reads the handles,
    // so this has to run first for each PDF.
    for (std::size_t i = 0; i < m_Actions.GetCount(); ++i)
        m_Actions.GetAt(i)->WritePdf(rc);
}

void FormObject::GetPageRect(CRect& rect) const
{
    rect = CRect(const_cast<FormObject*>(this)->GetWorldBBox());
    const auto* spread = dynamic_cast<const Spread*>(GetSpread());
    // Without a spread the rectangle stays in world coordinates, as it also does when no page
    // below holds the field.
    if (!spread)
        return;
    for (int i = 0; i < spread->GetPageCount(); ++i) {
        const CRect page = spread->GetPageRect(i);
        CRect common;
        // The first page that overlaps wins, even if the field spans two. An empty rectangle never
        // intersects, so the corner test finds the page of a field without width or height.
        if (common.IntersectRect(page, rect) || page.PtInRect(rect.TopLeft())) {
            // With the page's left edge at 600000, a field at 605000 comes out at 5000.
            rect.OffsetRect(-page.left, -page.top);
            return;
        }
    }
}

void FormObject::FitToRect(const CRect& rect, bool)
{
    // The size is kept from the origin and the transform only moves it, so an earlier rotation or
    // skew is dropped. A rectangle from (100, 200) to (400, 260) gives size 300 by 60, moved by
    // (100, 200).
    SetSize(CSize(rect.Width(), rect.Height()));
    SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
    InvalidateBounds(InvalidateDelay);
}

void FormObject::Transform(const V2DLtGeneral& transform)
{
    DrawObject::Transform(transform);
}

void FormObject::RecalcBoundingBoxes()
{
    // The base runs first, since its boxes are then replaced by the field's plain size, scaled.
    // Normalizing puts the edges back in order when a negative scale has swapped them.
    DrawObject::RecalcBoundingBoxes();
    RECT box{0, 0, GetSize().cx, GetSize().cy};
    GetScale().ApplyTo(box);
    m_rcBBox = m_rcPathBBox = VCRect(box).Normalized();
    m_bBoundsValid = true;
}

bool FormObject::RenderPdf(VorelGDI::CRenderContextStack& context)
{
    auto* pdf = dynamic_cast<VorelGDI::CPdfRC*>(&context);
    if (!pdf)
        return false;
    // Returning false after the warning makes Render draw the marker, so the field still shows on
    // the page but is not interactive.
    if (pdf->IsPdfX()) {
        pdf->OutputWarning(LoadResString(kPdfXWarning));
        return false;
    }
    CRect pageRect;
    GetPageRect(pageRect);
    WritePdfField(*pdf, GetPdfFieldName(), pageRect, BuildOptionList(pdf, pageRect));
    return true;
}

// A kind that does not override this adds nothing to the PDF, yet RenderPdf returns true and no
// marker is drawn.
void FormObject::WritePdfField(VorelGDI::CPdfRC&, const CString&, const CRect&, const CString&) {}

int FormObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (RenderPdf(context))
        return 0;
    RenderFormMarker(context);
    return 0;
}

void FormObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    // The options have to come before the drawable in both directions. An archive of schema 0 has
    // none, so loading it leaves the options and actions as they were.
    if (ar.IsStoring() || schema > 0)
        Attributes::Serialize(GetAttributeTable(), ar, *this);
    DrawObject::Serialize(ar);
}

bool FormObject::ExchangeProperties(PropertyExchange& ex)
{
    // The drawable goes first, and if it fails the options are not exchanged at all.
    if (!DrawObject::ExchangeProperties(ex) || !Attributes::Exchange(GetAttributeTable(), ex, *this))
        return false;
    // Only loading changes the field, so only then are its bounds invalidated and its ports
    // rebuilt.
    if (ex.IsLoading()) {
        InvalidateBounds(InvalidateDelay);
        RebuildPorts();
    }
    return true;
}
