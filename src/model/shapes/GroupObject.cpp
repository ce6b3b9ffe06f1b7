/*
 * Treats a set of child drawables as one: questions are answered by polling the members,
 * attributes are stored on the group and then handed down, and geometry is gathered from the
 * members into the group's coordinates. Nested groups work by recursion, since the calls on a
 * child are virtual. Boxes, outlines and ports each cross one local transform per level. Drawing
 * runs from Render through RenderContent to the base drawing, with the decorations outside the
 * clip area.
 */
#include "model/shapes/GroupObject.h"

#include <memory>

#include "model/Border.h"
#include "model/DrawObjectInternal.h"
#include "model/PropertyFunctions.h"
#include "model/connect/Port.h"
#include "model/kinds/KindCapabilities.h"
#include "model/settings/ObjectPosition.h"
#include "model/visitors/HTMLExportGroupCheckVisitor.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/geom/V2DShapeMan.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"

using DrawObjectInternal::ForEachChildDrawObject;

IMPLEMENT_SERIAL(GroupObject, DrawObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(GroupObject, .IsGroup = Yes, .IsDeletedWhenEmpty = Yes, .CanHaveHyperlink = Yes,
                          .ExportPrefixId = GroupObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(GroupObject)

namespace {

constexpr int kSchema = 0;
constexpr int kUnion = 3;
constexpr int kIntersection = 1;

} // namespace

GroupObject::GroupObject() = default;

// Written by hand, so a new field must be added to this list or Clone loses it.
GroupObject::GroupObject(const GroupObject& other) : DrawObject(other), m_bCombined(other.m_bCombined)
{
}

GroupObject::~GroupObject() = default;

// The walk does not stop early, but after the first false answer the test is no longer called.
// With no member the result is true, which callers needing a member must exclude themselves.
template <typename Test> bool GroupObject::AllMembers(Test test) const
{
    bool all = true;
    ForEachChildDrawObject(const_cast<GroupObject*>(this),
                           [&](DrawObject* child) { all = all && test(*child); });
    return all;
}

// "Not all members lack it" means at least one has it, so an empty group gives false. A nested
// group with one capable and one incapable member counts here, though its CapabilityO is false.
bool GroupObject::HasCapabilityOMember() const
{
    return !AllMembers([](DrawObject& child) {
        auto* group = dynamic_cast<GroupObject*>(&child);
        return !(group ? group->HasCapabilityOMember() : child.CapabilityO());
    });
}

GroupObject* GroupObject::GetGroupForMember(DrawObject*)
{
    return this;
}

bool GroupObject::IsMemberOfSpecialGroup(DrawObject*) const
{
    return false;
}

// With the box corner at (10, 20) the transform becomes a shift by (10, 20) and each member is
// shifted by (-10, -20). The old transform is replaced, not combined. The box is copied first so
// that both shifts use the same corner.
void GroupObject::SetOriginToBBox()
{
    const VCRect box = GetBBox();
    SetTransform(V2DLtGeneral(V2DLtTranslate(box.left, box.top)));
    InvalidateBounds(InvalidateDelay);
    const V2DLtGeneral back(V2DLtTranslate(-box.left, -box.top));
    ForEachChildDrawObject(this, [&back](DrawObject* child) { child->ApplyTransform(back, 0); });
}

void GroupObject::NormaliseOrigin()
{
    const VCRect box = GetBBox(true);
    if (box.left == 0 && box.top == 0)
        return;
    // The shift comes before the existing transform, so it cancels the members' opposite shift
    // before any rotation or flip applies.
    SetTransform(V2DLtTranslate(box.left, box.top) + GetTransform());
    const V2DLtGeneral back(V2DLtTranslate(-box.left, -box.top));
    ForEachChildDrawObject(this, [&back](DrawObject* child) { child->ApplyTransform(back, 0); });
    InvalidateBounds(InvalidateDelay);
}

// ---------------------------------------------------------------- stored forms

void GroupObject::Serialize(CArchive& ar)
{
    // The order schema, drawable part, flag is the stored layout; reading and writing share this
    // code, so changing the order makes existing data unreadable.
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    DrawObject::Serialize(ar);
    VCFF::SerializeAsBool(ar, m_bCombined);
}

bool GroupObject::ExchangeGroupProperties(PropertyExchange& ex)
{
    Exchange(ex, u"Combined", m_bCombined, false);
    return true;
}

bool GroupObject::ExchangeProperties(PropertyExchange& ex)
{
    // The group's keys are read even when the drawable's part is refused.
    DrawObject::ExchangeProperties(ex);
    if (ex.IsStoring())
        return ExchangeGroupProperties(ex);
    // Ports are rebuilt after loading, when all properties have been read; storing changes nothing
    // and returns before this.
    ExchangeGroupProperties(ex);
    RebuildPorts();
    return true;
}

// ---------------------------------------------------------------- questions

bool GroupObject::CanCrop() const
{
    return AllMembers([](DrawObject& child) { return child.CanCrop(); });
}

// Members are asked with false whatever the caller passed.
bool GroupObject::IsClosedShape(bool) const
{
    return AllMembers([](DrawObject& child) { return child.IsClosedShape(false); });
}

bool GroupObject::CanHaveLayerEffects() const
{
    return AllMembers([](DrawObject& child) { return child.CanHaveLayerEffects(); });
}

bool GroupObject::IsEmpty() const
{
    return GetFirstChild() == nullptr;
}

bool GroupObject::SuitsFixedGraphic() const
{
    HTMLExportGroupCheckVisitor check(true, false);
    return check.Check(const_cast<GroupObject*>(this));
}

bool GroupObject::CapabilityC() const
{
    HTMLExportGroupCheckVisitor check(false, true);
    return check.Check(const_cast<GroupObject*>(this));
}

// True as soon as one member has text, at any depth of nested groups; false for an empty group.
bool GroupObject::HasText() const
{
    return !AllMembers([](DrawObject& child) { return !child.HasText(); });
}

void GroupObject::RestorePosition(const ObjectPosition& position, bool refresh)
{
    DrawObject::RestorePosition(position, refresh);
    if (!position.IsFull())
        return;
    // Member snapshots are children of the group's snapshot. They must run after the base restore,
    // whose attribute setters would otherwise overwrite the members' own values.
    for (Tree* child = const_cast<ObjectPosition&>(position).GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* snapshot = dynamic_cast<ObjectPosition*>(child))
            snapshot->Restore(refresh);
    }
}

CString GroupObject::GetDescription() const
{
    // Counts direct children, so a nested group adds one, however many members it holds.
    int count = 0;
    for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling())
        ++count;
    CString text;
    text.Format(LoadResString(IdsDescription), count);
    return text;
}

bool GroupObject::CapabilityO() const
{
    // The first test is needed because AllMembers is true for an empty group.
    return GetFirstChild() != nullptr && AllMembers([](DrawObject& child) { return child.CapabilityO(); });
}

const CRuntimeClass* GroupObject::GetEditToolClass() const
{
    // Tools live above the model; null until they are registered.
    return CRuntimeClass::FromName(HasText() ? "MultiTextTool" : "SelectTool");
}

// ---------------------------------------------------------------- attributes

void GroupObject::PropagateFill(const VorelGDI::CFill* fill,
                                void (DrawObject::*setter)(const VorelGDI::CFill*))
{
    // Measured once, so that the members share one fill origin. For a group starting at x = 100
    // and a member at x = 130 the fill moves by -30 in the member, back to the group's edge.
    const CRect groupBox = GetWorldBBox();
    ForEachChildDrawObject(this, [&](DrawObject* child) {
        if (!fill) {
            (child->*setter)(nullptr);
            return;
        }
        const CRect childBox = child->GetWorldBBox();
        // Each member gets its own shifted clone, which dies at the end of the step; the setter
        // must not keep the pointer.
        const std::unique_ptr<VorelGDI::CFill> moved(fill->Clone());
        moved->Transform(
            V2DLtGeneral(V2DLtTranslate(groupBox.left - childBox.left, groupBox.top - childBox.top)));
        (child->*setter)(moved.get());
    });
}

void GroupObject::SetPenFill(const VorelGDI::CFill* fill)
{
    DrawObject::SetPenFill(fill);
    // The effective fill is passed on, not the argument, so after a null argument the members
    // still receive what the group resolves to.
    PropagateFill(&GetEffectiveLineFill(), &DrawObject::SetPenFill);
}

void GroupObject::SetPenTransparency(const VorelGDI::CFill* transparency)
{
    DrawObject::SetPenTransparency(transparency);
    PropagateFill(GetPenTransparency(), &DrawObject::SetPenTransparency);
}

void GroupObject::SetBrushFill(const VorelGDI::CFill* fill)
{
    DrawObject::SetBrushFill(fill);
    PropagateFill(DrawObject::GetBrushFill(), &DrawObject::SetBrushFill);
}

void GroupObject::SetBrushTransparency(const VorelGDI::CFill* transparency)
{
    DrawObject::SetBrushTransparency(transparency);
    PropagateFill(GetBrushTransparency(), &DrawObject::SetBrushTransparency);
}

void GroupObject::SetLineStyle(const VorelGDI::CLineStyle* lineStyle)
{
    DrawObject::SetLineStyle(lineStyle);
    const VorelGDI::CLineStyle& effective = GetEffectiveLineStyle();
    ForEachChildDrawObject(this, [&effective](DrawObject* child) { child->SetLineStyle(&effective); });
}

void GroupObject::SetBorder(const Border* border)
{
    DrawObject::SetBorder(border);
    const Border* own = GetBorder();
    ForEachChildDrawObject(this, [own](DrawObject* child) { child->SetBorder(own); });
}

void GroupObject::OnTextHook1(int param1, int param2)
{
    ForEachChildDrawObject(this, [=](DrawObject* child) { child->OnTextHook1(param1, param2); });
}

// ---------------------------------------------------------------- hit tests

bool GroupObject::HitTestRect(const CRect&, int, int, int* result)
{
    // Cleared so that the caller does not read a stale value after a miss.
    if (result)
        *result = 0;
    return false;
}

bool GroupObject::HitTest(const CPoint&, int, int)
{
    return false;
}

// ---------------------------------------------------------------- geometry

void GroupObject::GetOutlineCurves(V2DPolyCurve& out)
{
    ForEachChildDrawObject(this, [&out](DrawObject* child) {
        V2DPolyCurve shape;
        child->GetOutlineCurves(shape);
        // Brings the member's outline into the group's coordinates before it is compared with what
        // has been gathered.
        shape.Transform(child->GetLocalTransform());
        if (shape.GetCount() == 0)
            return;
        CRect overlap;
        // Outlines whose boxes do not overlap are appended with their curves intact. Otherwise
        // everything gathered so far is flattened to polygons and united with the new shape, so a
        // later overlap also flattens earlier, separate members.
        if (out.GetCount() == 0 || !overlap.IntersectRect(out.GetBBox(), shape.GetBBox())) {
            out.AddCurves(shape);
            return;
        }
        V2DPolyPolygon flatOut;
        V2DPolyPolygon flatShape;
        out.ExpandAdaptive(flatOut, 1);
        shape.ExpandAdaptive(flatShape, 1);
        V2DPolyPolygon united;
        V2DShapeMan::GpcPolygonClip(flatOut, flatShape, united, kUnion);
        out.DeleteAll();
        out.AddCurves(united);
    });
    if (HasClipArea()) {
        V2DCurve rect;
        // The cut is made to the group's box as a rectangle, not to the clip curve itself.
        rect.AddRect(GetBBox(true));
        V2DPolyCurve box;
        box.AddCurve(rect);
        V2DPolyCurve clipped;
        V2DShapeMan::GpcPolycurveClip(out, box, clipped, kIntersection);
        out = clipped;
    }
}

void GroupObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    if (HasClipArea()) {
        // The clip box replaces the members' box instead of joining it. A clip from 0 to 100 with
        // a feather of 5 gives -5 to 105; normalising comes first because inflating a reversed
        // rectangle would shrink it.
        VCRect clip(m_ClipArea.GetBBox());
        clip.NormalizeRect();
        clip.InflateRect(m_nClipFeather, m_nClipFeather);
        m_rcPathBBox = clip;
        m_rcBBox = m_rcPathBBox;
    }
    DrawObject* decoration = GetFrontDecoration() ? GetFrontDecoration() : GetBackDecoration();
    if (decoration) {
        // The decoration is fitted to the box before that box grows to include it. Its own box is
        // then mapped into the group's coordinates and normalised, as a flip can swap the edges.
        decoration->FitToRect(m_rcBBox, true);
        RECT box = decoration->GetBBox();
        decoration->GetLocalTransform().ApplyTo(box);
        m_rcBBox.Union(VCRect(box).Normalized());
    }
    m_rcVisibleBBox.Union(m_rcBBox);
}

void GroupObject::CreatePorts(PortArray& ports)
{
    ForEachChildDrawObject(this, [&](DrawObject* child) {
        PortArray childPorts;
        child->CreatePorts(childPorts);
        const V2DLtGeneral local = child->GetLocalTransform();
        // The member's ports are temporary: each is replaced by one owned by the group at the
        // mapped position, then deleted. Nested groups repeat this level by level.
        for (Port* port : childPorts) {
            CPoint at = port->GetPosition();
            local.ApplyTo(at);
            ports.append(new Port(this, at));
            delete port;
        }
    });
}

// ---------------------------------------------------------------- drawing

int GroupObject::Render(VorelGDI::CRenderContextStack& context)
{
    int result = RenderEffects(context);
    // A result of 2 from the effects skips the content and is returned as it is; any other is
    // replaced by the content's result. The form marker is drawn either way.
    if (result != 2)
        result = RenderContent(context);
    RenderFormMarker(context);
    return result;
}

int GroupObject::RenderContent(VorelGDI::CRenderContextStack& context)
{
    // Decorations are drawn outside the clip, since their art may reach beyond it.
    auto renderDecoration = [&context](DrawObject* decoration) {
        if (!decoration)
            return;
        context.PushWorldTransform(decoration->GetLocalTransform());
        decoration->Render(context);
        context.PopWorldTransform();
    };
    renderDecoration(GetBackDecoration());
    const bool clipped = HasClipArea();
    if (clipped)
        context.PushClipCurveAreaFeather(m_ClipArea, m_nClipFeather);
    // The qualified call matters: the virtual Render would come back here without end.
    const int result = DrawObject::Render(context);
    if (clipped)
        context.PopClipArea();
    renderDecoration(GetFrontDecoration());
    return result;
}

bool GroupObject::DrawFeedbackOutline(VorelGDI::CRenderContextStack& context)
{
    context.PushWorldTransform(GetLocalTransform());
    DrawObject::DrawFeedbackOutline(context);
    context.PopWorldTransform();
    return true;
}

DrawObject* GroupObject::Clone() const
{
    return new GroupObject(*this);
}
