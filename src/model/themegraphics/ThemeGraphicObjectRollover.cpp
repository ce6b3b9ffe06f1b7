/*
 * Reserves room for a theme graphic in every mouse state, so its bounds do not change with the
 * state shown. Regenerate builds a temporary sibling, gives it each "$MouseState" value in turn
 * and unites its boxes in m_rcStates, then builds the object's own drawing. RecalcBoundingBoxes
 * answers from those boxes and not from the children, so they are only as current as the last
 * Regenerate. Both stored forms add the Over picture's export settings to the base object's data.
 */
#include "model/themegraphics/ThemeGraphicObjectRollover.h"

#include "model/AttributeRows.h"
#include "model/kinds/KindCapabilities.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/visitors/VisitAccept.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ThemeGraphicObjectRollover, ThemeGraphicObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr UINT kDescription = 1989;
constexpr const char16_t* kMouseState = u"$MouseState";

// An empty box adds nothing, and an empty target takes the box as it is, so the origin is not
// drawn in. Uniting (5,5,20,12) into (0,0,10,10) gives (0,0,20,12).
void Unite(CRect& into, const CRect& box)
{
    if (into.IsRectEmpty())
        into = box;
    else if (!box.IsRectEmpty())
        ::UnionRect(into, into, box);
}
} // namespace

TESSARY_KIND_CAPABILITIES(ThemeGraphicObjectRollover, .CanCrop = No);

TESSARY_VISIT_ACCEPT(ThemeGraphicObjectRollover)

ThemeGraphicObjectRollover::ThemeGraphicObjectRollover() : m_pOverWebExportInfo(std::make_unique<WebExportInfo>()) {}

ThemeGraphicObjectRollover::ThemeGraphicObjectRollover(ThemeGraphic* definition, bool countsUse)
    : ThemeGraphicObject(definition, countsUse), m_pOverWebExportInfo(std::make_unique<WebExportInfo>())
{
}

// The state boxes are not copied; they stay empty until the copy is regenerated, which its cleared
// flag brings about.
ThemeGraphicObjectRollover::ThemeGraphicObjectRollover(const ThemeGraphicObjectRollover& other)
    : ThemeGraphicObject(other),
      m_pOverWebExportInfo(other.m_pOverWebExportInfo ? std::make_unique<WebExportInfo>(*other.m_pOverWebExportInfo)
                                                      : std::make_unique<WebExportInfo>())
{
}

ThemeGraphicObjectRollover::~ThemeGraphicObjectRollover() = default;

const AttributeTable<ThemeGraphicObjectRollover>& ThemeGraphicObjectRollover::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicObjectRollover;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicObjectRollover), &ThemeGraphicObject::GetAttributeTable(),
        Step<Self>(u"OverWebExportInfo", 1, [](CArchive& ar, Self& rollover, int) {
            if (ar.IsStoring()) {
                // Created on demand, because CopyFrom can leave the pointer null and the archive
                // needs a block in any case.
                rollover.GetOverWebExportInfo(true)->Serialize(ar);
                return;
            }
            // Read into a new object first, so that an exception while reading leaves the present
            // settings in place.
            auto info = std::make_unique<WebExportInfo>();
            info->Serialize(ar);
            rollover.m_pOverWebExportInfo = std::move(info);
        }));
    return table;
}

CString ThemeGraphicObjectRollover::GetCaption()
{
    // The parameter's name is a translated text.
    constexpr UINT kTextParameter = 5707;
    CString text;
    GetParams().LookupText(LoadResString(kTextParameter), text, true);
    return text;
}

// Any number but 1 and 2 counts as "Off", so 0 does too.
CString ThemeGraphicObjectRollover::GetMouseStateName(int state)
{
    switch (state) {
    case 1:
        return u"Over";
    case 2:
        return u"Down";
    default:
        return u"Off";
    }
}

WebExportInfo* ThemeGraphicObjectRollover::GetOverWebExportInfo(bool create)
{
    if (!m_pOverWebExportInfo && create)
        m_pOverWebExportInfo = std::make_unique<WebExportInfo>();
    return m_pOverWebExportInfo.get();
}

UINT ThemeGraphicObjectRollover::GetDescriptionId() const
{
    return kDescription;
}

// Puts the state into a local copy of the values, so the object's own never hold "$MouseState"
// from here. The measuring copy is not given this object's scale, which is why the boxes are
// unscaled.
void ThemeGraphicObjectRollover::MeasureState(ThemeGraphicObject& copy, int state)
{
    ThemeGraphicParams values = GetParams();
    values.GetTextMap()[kMouseState] = GetMouseStateName(state);
    copy.SetParams(values);
    copy.Regenerate();
    Unite(m_rcStates[0], copy.GetBBox(true));
    Unite(m_rcStates[1], copy.GetVisibleBBox(true));
    Unite(m_rcStates[2], copy.GetBaseBBox(true));
    Unite(m_rcStates[3], copy.GetPathBBox(true));
}

bool ThemeGraphicObjectRollover::Regenerate()
{
    // Emptied first, since Unite can only enlarge a box and a smaller drawing would keep its old
    // room.
    for (CRect& box : m_rcStates)
        box = CRect();
    if (ThemeGraphic* definition = GetThemeGraphic()) {
        // A plain tree insertion: no use is counted for the measuring copy.
        auto* copy = new ThemeGraphicObject(definition, false);
        copy->SetStretchSizes(GetStretchSizes());
        // As a sibling the copy has the same parent, so inside a bar its values fall back on that
        // bar just as this object's do.
        InsertAfter(copy);
        // Rules that depend on the mouse state need three passes, 0 to 2 for Off, Over and Down;
        // without them one pass gives the room for all.
        if (definition->GetRules().DependsOnMouseState(false)) {
            for (int state = 0; state < 3; ++state)
                MeasureState(*copy, state);
        } else {
            // Must be set before MeasureState, which regenerates the copy, for it to apply to the
            // drawing measured.
            copy->SetSuppressHiding(true);
            MeasureState(*copy, 0);
            copy->SetSuppressHiding(false);
        }
        // The copy is gone before the real drawing is built, so it never stays in the tree.
        copy->DisconnectAndDelete();
    }
    return ThemeGraphicObject::Regenerate();
}

void ThemeGraphicObjectRollover::RecalcBoundingBoxes()
{
    // Every state's room, under the object's own scale.
    const V2DLtGeneral scale(GetScale());
    // The order must match the indexes MeasureState fills: bounding, visible, base, path. A box 40
    // wide under a scale of 2 becomes 80 wide.
    VCRect* boxes[4] = {&m_rcBBox, &m_rcVisibleBBox, &m_rcBaseBBox, &m_rcPathBBox};
    for (int i = 0; i < 4; ++i) {
        RECT box = m_rcStates[i];
        scale.ApplyTo(box);
        *boxes[i] = VCRect(box);
    }
    // Set by hand because the base version, which works from the children, is not called.
    m_bBoundsValid = true;
}

void ThemeGraphicObjectRollover::CopyFrom(const DrawObject* other)
{
    ThemeGraphicObject::CopyFrom(other);
    // A source without settings leaves this one null too; GetOverWebExportInfo(true) makes them
    // when they are needed.
    if (const auto* same = dynamic_cast<const ThemeGraphicObjectRollover*>(other); same && same != this)
        m_pOverWebExportInfo = same->m_pOverWebExportInfo ? std::make_unique<WebExportInfo>(*same->m_pOverWebExportInfo)
                                                          : nullptr;
}

DrawObject* ThemeGraphicObjectRollover::Clone() const
{
    return new ThemeGraphicObjectRollover(*this);
}

// Writes this class's schema, then the whole base block with its own schema, then the rows added
// here. Kept apart from the virtual Serialize so that a derived class can embed the block in its
// own.
void ThemeGraphicObjectRollover::SerializeRollover(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    SerializeObject(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

void ThemeGraphicObjectRollover::Serialize(CArchive& ar)
{
    SerializeRollover(ar);
}

bool ThemeGraphicObjectRollover::ExchangeRolloverProperties(PropertyExchange& ex)
{
    const bool object = ExchangeObjectProperties(ex);
    if (ex.IsStoring()) {
        WriteObjectProperty(ex.GetNode(), u"OverWebExportInfo", GetOverWebExportInfo(true));
        return object;
    }
    WebExportInfo* info = nullptr;
    // Settings that are absent or unreadable leave the present ones in place; those read become
    // the object's property.
    if (ReadObjectProperty(ex.GetNode(), u"OverWebExportInfo", info) && info)
        m_pOverWebExportInfo.reset(info);
    return object;
}

bool ThemeGraphicObjectRollover::ExchangeProperties(PropertyExchange& ex)
{
    return ExchangeRolloverProperties(ex);
}
