/*
 * Holds a picture and export settings for each mouse state and draws the picture of the current
 * draw state. State numbers from callers and stored data pass through IsState or ValidState before
 * they index the arrays. The initial state, draw state and radio flag are table rows, while
 * pictures and export settings are copied, archived and exchanged by loops of their own. Both
 * loading paths finish by working out the wrap outline again.
 */
#include "web/objects/RolloverObject.h"

#include <QVector>

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/BaseSquare.h"

IMPLEMENT_SERIAL(RolloverObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1975;
constexpr UINT kExportPrefix = 3289;
constexpr Kernel::EnumName kStateNames[] = {
    {RolloverObject::Normal, u"Normal"},
    {RolloverObject::Over, u"Over"},
    {RolloverObject::Down, u"Down"},
    {RolloverObject::DownOver, u"DownOver"},
};

// Falls back to Normal, not to the nearest state: 3 stays 3, but both 4 and -1 become 0. The
// members are therefore fit to index the arrays without a further check.
int ValidState(int state)
{
    return RolloverObject::IsState(state) ? state : RolloverObject::Normal;
}

// A state: a name in the property form, a word in the archive; a number
// that names no state reads as the normal state.
struct StateRow : Attr::Enum
{
    StateRow()
    {
        names = kStateNames;
        form = AsWord;
    }
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        Enum::Exchange(ex, key, value, def);
        // Only a loaded value is corrected; storing writes the member as it stands. The row
        // reports success either way, so an unknown state does not make the object fail to load.
        if (ex.IsLoading())
            value = ValidState(value);
        return true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        Enum::Serialize(ar, value);
        if (ar.IsLoading())
            value = ValidState(value);
    }
};
} // namespace

TESSARY_KIND_CAPABILITIES(RolloverObject, .CanHaveLayerEffects = No, .HasLayerEffectsObject = Yes,
                          .SuitsFixedGraphic = No, .CanHaveFill = No, .CanHaveTransparency = No,
                          .CanHaveHyperlink = Yes, .CanRotate = No, .CanHaveLineAndBorder = No,
                          .CanHaveBorder = No, .CanHaveLineStyle = No, .CapabilityN = No,
                          .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(RolloverObject)

RolloverObject::RolloverObject()
{
    const VorelGDI::CFillNone none;
    // The call names the base class because this class's own SetBrushFill does nothing;
    // unqualified, it would leave the base's brush in place.
    DrawObject::SetBrushFill(&none);
}

// Starts from the default constructor, so the base part is default-made and then filled by
// CopyRollover, the same routine that CopyFrom uses.
RolloverObject::RolloverObject(const RolloverObject& other) : RolloverObject()
{
    CopyRollover(other);
}

RolloverObject::~RolloverObject() = default;

const AttributeTable<RolloverObject>& RolloverObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = RolloverObject;
    // The archive holds the states' pictures first; the property form
    // writes them after the rows.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(RolloverObject), &DrawObject::GetAttributeTable(),
        Step<Self>(u"States", 0, &Self::SerializeStates),
        Field(&Self::m_nInitialState, u"InitialState", StateRow{}, int(Normal), Stored),
        Field(&Self::m_nDrawState, u"DrawState", StateRow{}, int(Normal), Stored),
        Field(&Self::m_bRadio, u"Radio", Bool{}, false, Stored));
    return table;
}

void RolloverObject::SerializeStates(CArchive& ar, RolloverObject& rollover, int schema)
{
    for (int state = 0; state < StateCount; ++state) {
        if (ar.IsStoring()) {
            ar.WriteObject(rollover.m_Images[state].get());
        } else {
            // Lets go of the old picture before the archive supplies the new reference.
            rollover.m_Images[state] = nullptr;
            ReadResourceRef(ar, rollover.m_Images[state]);
        }
        // Archives of schema 0 hold four pictures and no export settings. Reading settings from
        // them would consume the bytes of the next state's picture, so those states get default
        // settings instead.
        if (schema >= 1)
            rollover.m_ExportInfo[state].Serialize(ar);
        else if (ar.IsLoading())
            rollover.m_ExportInfo[state] = WebExportInfo();
    }
}

// Null stands both for a number that is no state and for a state without a picture.
VorelGDI::DocResource* RolloverObject::GetStateResource(int state) const
{
    return IsState(state) ? m_Images[state].get() : nullptr;
}

void RolloverObject::SetStateImage(int state, VorelGDI::DocResource* resource)
{
    if (!IsState(state))
        return;
    // A null resource empties the state.
    m_Images[state] = Kernel::CPtr<VorelGDI::DocResource>(resource);
    InvalidateBounds(InvalidateDelay);
}

const WebExportInfo& RolloverObject::GetStateExportInfo(int state) const
{
    // A reference has to refer to some record, so a number that is no state gives the normal
    // state's. Asking for state 9 through the writable overload therefore hands out the record of
    // state 0.
    return m_ExportInfo[ValidState(state)];
}

WebExportInfo& RolloverObject::GetStateExportInfo(int state)
{
    return m_ExportInfo[ValidState(state)];
}

void RolloverObject::SetStateExportInfo(int state, const WebExportInfo* settings)
{
    if (!IsState(state))
        return;
    m_ExportInfo[state] = settings ? *settings : WebExportInfo();
}

void RolloverObject::SetInitialState(int state)
{
    m_nInitialState = ValidState(state);
}

void RolloverObject::SetDrawState(int state)
{
    m_nDrawState = ValidState(state);
    // Only an EPS or an animated GIF makes what it shows on request; the
    // helper leaves the other kinds alone.
    if (VorelGDI::DocResource* resource = m_Images[m_nDrawState].get())
        CreateResourcePreview(resource);
}

void RolloverObject::CopyRollover(const RolloverObject& other)
{
    // Copying onto itself would gain nothing and is left out.
    if (&other == this)
        return;
    // Names the base class explicitly: a virtual call would come back through this class's
    // CopyFrom into CopyRollover without end.
    DrawObject::CopyFrom(&other);
    // Copies the pointers, so both buttons share the same picture resources, while the export
    // settings below are separate records for each button.
    m_Images = other.m_Images;
    for (int state = 0; state < StateCount; ++state)
        m_ExportInfo[state] = other.m_ExportInfo[state];
    Attributes::Copy(GetAttributeTable(), *this, other);
}

void RolloverObject::FitToRect(const CRect& rect, bool)
{
    BaseSquare::FitToRect(*this, rect);
}

CSize RolloverObject::GetDefaultSize() const
{
    CSize size;
    // Uses the size of the picture now drawn, provided both sides are positive; a missing picture
    // or one measuring 0 by 40 falls back to the drawable's default.
    if (GetResourceSize(m_Images[m_nDrawState].get(), false, size) && size.cx > 0 && size.cy > 0)
        return size;
    return DrawObject::GetDefaultSize();
}

CString RolloverObject::GetDescription() const
{
    return LoadResString(kDescription);
}

// The pictures are drawn as they are: colour settings have nothing to act on.
void RolloverObject::SetPenFill(const VorelGDI::CFill*) {}
void RolloverObject::SetPenTransparency(const VorelGDI::CFill*) {}
void RolloverObject::SetBrushFill(const VorelGDI::CFill*) {}
void RolloverObject::SetBrushTransparency(const VorelGDI::CFill*) {}
void RolloverObject::SetExtraFill(const VorelGDI::CFill*) {}
void RolloverObject::SetExtraTransparency(const VorelGDI::CFill*) {}

void RolloverObject::CopyFrom(const DrawObject* other)
{
    // Any other kind of object, and null, goes to the base class, which leaves the pictures and
    // states alone.
    if (const auto* rollover = dynamic_cast<const RolloverObject*>(other))
        CopyRollover(*rollover);
    else
        DrawObject::CopyFrom(other);
}

void RolloverObject::Transform(const V2DLtGeneral& transform)
{
    BaseSquare::Scale(*this, transform);
}

int RolloverObject::Render(VorelGDI::CRenderContextStack& context)
{
    const CRect box = GetBBox(true);
    const VorelGDI::CFillNone none;
    const VorelGDI::CFill* brush = GetBrushFill();
    // A missing brush is replaced by the empty fill, so there is always one push to match the pop
    // below.
    context.PushBrush(brush ? *brush : static_cast<const VorelGDI::CFill&>(none));
    DrawResource(context, m_Images[m_nDrawState].get(), box);
    context.PopBrush();
    RenderFormMarker(context);
    return 0;
}

const CRuntimeClass* RolloverObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::WebObjectEditTool);
}

DrawObject* RolloverObject::Clone() const
{
    return new RolloverObject(*this);
}

void RolloverObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    // The picture has no line or border reaching past its frame, so all four boxes are the same
    // mapped square. They are set after the base class's calculation because they overwrite its
    // results.
    m_rcBBox = m_rcPathBBox = m_rcBaseBBox = m_rcVisibleBBox = BaseSquare::MappedBox(*this);
    m_bBoundsValid = true;
}

void RolloverObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    if (ar.IsLoading())
        RecalcWrapOutline();
}

bool RolloverObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsStoring()) {
        // Writes an element for every state, even one without a picture, because reading matches
        // elements to states by position. Were the Over element left out, the Down picture would
        // come back as Over.
        for (int state = 0; state < StateCount; ++state) {
            IClassProperty* element = node->AddChild(u"State");
            if (m_Images[state])
                WriteResourceProperty(element, u"Image", m_Images[state].get());
            WriteEmbeddedProperties(element, &m_ExportInfo[state], u"ImageExportInfo");
        }
        return true;
    }
    QVector<IClassProperty*> elements;
    node->GetChildren(u"State", elements);
    for (int state = 0; state < StateCount; ++state) {
        // Resets the state before checking for its element, so a form with two elements leaves
        // Down and DownOver empty with default settings rather than with whatever the object held
        // before.
        m_Images[state] = nullptr;
        m_ExportInfo[state] = WebExportInfo();
        if (state >= elements.size())
            continue;
        Kernel::CPtr<VorelGDI::DocResource> read;
        if (ReadResourceProperty(elements[state], u"Image", read))
            m_Images[state] = read;
        if (elements[state]->FindChild(u"ImageExportInfo"))
            ReadEmbeddedProperties(elements[state], &m_ExportInfo[state], u"ImageExportInfo");
    }
    // The outline and ports are worked out last, when the rows and pictures are in place.
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}
