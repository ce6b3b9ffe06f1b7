/*
 * Keeps one story, one column and one layout together as a drawable object and carries them
 * through editing, scaling, drawing and storing. CreateStory builds the three parts, while
 * Serialize and ExchangeProperties read them into locals and join them with Reconnect. Copies
 * share the parts, so the layout's owner and the column's frame tell which object may detach them,
 * and Release tests both. Composition is often left pending: measuring, hit testing and drawing
 * compose the column first when needed. A scaling is split between the point sizes of the text and
 * the object's Scale, which bounds and drawing then apply to column coordinates.
 */
#include "model/text/arttext/ArtTextObject.h"

#include <algorithm>
#include <cmath>

#include "model/ColourScheme.h"
#include "model/DrawingDefaultAttribute.h"
#include "model/IDornelDoc.h"
#include "model/NumberDefaultAttribute.h"
#include "model/PropertyFunctions.h"
#include "model/commands/ArtTextConnection.h"
#include "model/connect/Port.h"
#include "model/kinds/KindCapabilities.h"
#include "model/shapes/ToolClasses.h"
#include "model/text/CStoryProxy.h"
#include "model/text/ITextLoadContext.h"
#include "model/text/PointSizeScaleChecker.h"
#include "model/text/PointSizeScaler.h"
#include "model/text/StoryClipboardSession.h"
#include "model/text/StoryDefaults.h"
#include "model/text/TextHitTest.h"
#include "model/text/TextStoryFactory.h"
#include "model/text/arttext/ArtTextBBox.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObjectPosition.h"
#include "model/text/arttext/ArtTextRenderCheck.h"
#include "model/text/arttext/ArtTextRenderer.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/ExtentUnion.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IDocument.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_SERIAL(ArtTextObject, TextObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(ArtTextObject, .CanCrop = Yes, .IsClosedShape = Yes, .CapabilityE = Yes,
                          .CanStoreDefaults = Yes, .CanHaveBorder = No, .CanHaveLineStyle = No,
                          .CapabilityN = No, .ScalesChildren = No, .ExportPrefixId = 3215);
TESSARY_VISIT_ACCEPT(ArtTextObject)

namespace {

constexpr int kDescription = 1940;
constexpr int kTypeName = 3849;
// The context flag that leaves the text out.
constexpr DWORD kNoTextFlag = 8;
constexpr int kDisplayNameLength = 26;

// Takes the embedded object of the child key when it is of the class.
template <typename T> Kernel::CPtr<T> TakeEmbedded(IClassProperty* node, const char16_t* key)
{
    // A missing child, a failed read and an object of another class all end in null, so callers
    // have one case to handle. The class is tested again with dynamic_cast after the read, and an
    // object that does not match is handed back to the node to discard.
    IClassProperty* child = node->FindChild(CString(key));
    IPropHandler* object = nullptr;
    if (!child || !child->TakeObject(object, RUNTIME_CLASS(T)) || !object)
        return nullptr;
    auto* typed = dynamic_cast<T*>(object);
    if (!typed) {
        child->DiscardObject(object);
        return nullptr;
    }
    return Kernel::CPtr<T>(typed);
}

// The story root of the document being read, if any.
Story::CRoot* LoadingRoot(IClassProperty* node)
{
    // Each step may be missing: the node, its session, or a document that is a text load context.
    // Any gap gives null, and the caller then leaves the story without a root.
    VCClassPropertySession* session = node ? node->GetSession() : nullptr;
    auto* context = dynamic_cast<ITextLoadContext*>(session ? session->GetDocument() : nullptr);
    return context ? context->GetLoadingStoryRoot() : nullptr;
}

void PutEmbedded(IClassProperty* node, const char16_t* key, VCObject* object)
{
    // A null object writes no child at all, which TakeEmbedded reads back as null.
    if (object)
        node->AddChild(CString(key))->PutObject(object->GetOutputRuntimeClassName(), object);
}

} // namespace

ArtTextObject::ArtTextObject() = default;

// Only the pointers are copied. The layout's owner and the column's frame still name the original,
// so the copy must not count as the one that shows the text.
ArtTextObject::ArtTextObject(const ArtTextObject& other)
    : TextObject(other), m_origin(other.m_origin), m_vAlign(other.m_vAlign), m_story(other.m_story),
      m_column(other.m_column), m_layout(other.m_layout)
{
}

ArtTextObject::~ArtTextObject()
{
    Release();
}

void ArtTextObject::Release()
{
    // Only the object the layout shows detaches: a discarded copy that
    // shares the text must leave the original its text.
    if (m_layout && m_layout->GetOwner() == this) {
        // The column leaves the layout and the owner is cleared while the members still hold
        // references; these are dropped only at the end.
        if (m_column)
            m_layout->Remove(m_column.get());
        m_layout->SetOwner(nullptr);
        if (m_story && m_story->GetRoot())
            m_story->RemoveFromRoot();
    }
    // The frame is tested apart from the layout's owner, because a column can be present without a
    // layout. A frame that names another object is left alone.
    if (m_column && m_column->GetFrame() == this)
        m_column->SetFrame(nullptr);
    m_layout = nullptr;
    m_column = nullptr;
    m_story = nullptr;
}

void ArtTextObject::CopyArtTextData(const ArtTextObject& other)
{
    // Without this test, copying an object onto itself would release the story, column and layout
    // before they could be taken over.
    if (&other == this)
        return;
    Release();
    m_origin = other.m_origin;
    m_vAlign = other.m_vAlign;
    m_story = other.m_story;
    m_column = other.m_column;
    m_layout = other.m_layout;
}

// ---------------------------------------------------------------- the text

void ArtTextObject::SetOrigin(const CPoint& origin)
{
    // The origin is kept here as well as in the column, so that CreateStory and Reconnect can hand
    // it to a column that arrives later.
    m_origin = origin;
    if (m_column)
        m_column->SetArtisticOrigin(origin);
}

void ArtTextObject::ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta)
{
    // The loop ends at the first index without a story. GetStory is virtual, so a derived object
    // with several stories has the delta applied to each of them, provided its indexes have no
    // gaps.
    for (int index = 0; Story::CStory* story = GetStory(index); ++index)
        story->ApplyDelta(delta);
    Compose();
    // The text's box changes with its attributes.
    InvalidateBounds(InvalidateDelay);
}

void ArtTextObject::SetTextSize(int size)
{
    ApplyGlyphDelta(*Story::Delta(Story::GlyphInt::Size, size));
}

void ArtTextObject::SetComposeTarget(Story::ComposeTarget::Type target)
{
    if (m_layout)
        m_layout->SetComposeTarget(target, 0);
}

void ArtTextObject::CreateStory(Story::CRoot* root)
{
    // Any earlier text is let go first, so the object never holds parts of two different texts.
    Release();
    m_story = GetTextStoryFactory()->NewStory();
    // A null root is allowed; the story then simply belongs to no root yet.
    if (root)
        root->Append(m_story);
    m_story->SetDoesStyleExcludeSize(true);
    m_column = GetTextStoryFactory()->NewColumn();
    // Origin and frame are set before the column joins the layout, and composing comes last, when
    // story, layout and column are all connected.
    m_column->SetArtisticOrigin(m_origin);
    m_column->SetFrame(this);
    m_layout = Kernel::CPtr<ArtTextLayout>(new ArtTextLayout(this));
    m_layout->SetIsArtistic(true);
    m_layout->SetArtisticAlignOveridesPara(false);
    m_layout->AttachToStory(m_story.get());
    m_layout->Insert(0, m_column.get());
    m_column->Compose(true);
    InvalidateBounds(InvalidateDelay);
}

void ArtTextObject::Reconnect(bool attachColumn)
{
    // Also called with some parts missing after a partial read. Story and column are prepared on
    // their own, and the layout is touched only when all three exist.
    if (m_story)
        m_story->SetDoesStyleExcludeSize(true);
    if (m_column) {
        m_column->SetFrame(this);
        // Sets the origin without uncomposing, as the layout is not connected yet; the Uncompose
        // at the end covers the whole layout once it is.
        m_column->SetArtisticOriginNoUncompose(m_origin);
    }
    if (!m_story || !m_column || !m_layout)
        return;
    m_layout->SetOwner(this);
    m_layout->SetIsArtistic(true);
    // A layout that already shows this story is not attached a second time.
    if (m_layout->GetStory() != m_story.get())
        m_layout->AttachToStory(m_story.get());
    // Serialize passes false because it has already checked that the layout holds the column.
    // ExchangeProperties passes true because it empties the layout's columns first. The Find test
    // keeps the column from being added twice.
    if (attachColumn && m_layout->Find(m_column.get()) < 0)
        m_layout->ClientAppend(m_column.get());
    // Nothing is composed here; the text is laid out when something first needs it.
    m_layout->Uncompose();
}

bool ArtTextObject::IsComposed() const
{
    // An object without a column has nothing to lay out and counts as composed.
    return !m_column || m_column->IsComposed();
}

Story::CStory* ArtTextObject::GetStory(int index) const
{
    return index == 0 ? m_story.get() : nullptr;
}

Story::CLayout* ArtTextObject::GetLayout(int index) const
{
    return index == 0 ? m_layout.get() : nullptr;
}

Story::CColumn* ArtTextObject::GetColumn(int index) const
{
    return index == 0 ? m_column.get() : nullptr;
}

CRect ArtTextObject::GetTextRect(const Story::CLayPos& pos, int kind, bool indented)
{
    // The object rectangle is the column's whole flow box, whatever position was given; the other
    // kinds go to the base class.
    if (kind == ObjectRect && m_column)
        return m_column->GetFlowBox();
    return TextObject::GetTextRect(pos, kind, indented);
}

void ArtTextObject::Compose()
{
    if (m_column)
        m_column->Compose(true);
}

void ArtTextObject::Uncompose()
{
    if (m_column)
        m_column->Uncompose(true);
}

Story::CLayPos ArtTextObject::HitTestText(const CPoint& point, bool extending, int strictness, int option)
{
    if (!m_column)
        return {};
    // Hits are found on laid out lines, so pending text is composed first.
    if (!m_column->IsComposed())
        m_column->Compose(true);
    TextHitTest hit(point, extending, nullptr);
    hit.SetStrictness(strictness);
    hit.SetPlaceholderHits(option != 0);
    hit.VisitColumn(*m_column);
    // A miss gives a default position, the same answer as for an object without a column.
    return hit.HadHit() ? hit.GetResult() : Story::CLayPos();
}

CRect ArtTextObject::GetRangeRect(const Story::CLogPos& start, const Story::CLogPos& end, Story::CLayout* layout)
{
    if (!layout)
        layout = m_layout.get();
    if (!layout)
        return CRect(0, 0, 0, 0);
    // Mapping a text position to a place needs composed lines.
    if (!layout->IsComposed())
        layout->Compose(true);
    CRect answer(0, 0, 0, 0);
    bool empty = true;
    auto include = [&](const CPoint& point) {
        // The first point sets the box. Starting from the zero rectangle instead would stretch
        // each answer to the coordinate origin.
        if (empty) {
            answer = CRect(point, point);
            empty = false;
            return;
        }
        answer.left = std::min(answer.left, point.x);
        answer.top = std::min(answer.top, point.y);
        answer.right = std::max(answer.right, point.x);
        answer.bottom = std::max(answer.bottom, point.y);
    };
    // Taken once as the fallback: an unmapped start gives its top left corner and an unmapped end
    // its bottom right, so with neither end mapped the answer is the whole box.
    const VCRect box = GetBBox(true);
    const Story::CLogPos* ends[] = {&start, &end};
    for (int which = 0; which < 2; ++which) {
        const Story::CLayPos pos = layout->MapToLayout(*ends[which]);
        if (!pos.HasPosition()) {
            include(which == 0 ? CPoint(box.left, box.top) : CPoint(box.right, box.bottom));
            continue;
        }
        const CPoint at = pos.GetPos();
        include(at);
        // The position lies on the baseline, so the line's height is added around it. With y at
        // 1000, an ascent of 800 and a descent of 200, the box reaches from 200 to 1200. When both
        // ends are the same position, the width stays 0.
        if (const Story::CLinePart* line = pos.GetLine()) {
            include(CPoint(at.x, at.y - line->GetAscent()));
            include(CPoint(at.x, at.y + line->GetDescent()));
        }
    }
    return answer;
}

// ---------------------------------------------------------------- the drawable

TreeConnection* ArtTextObject::Disconnect()
{
    // The record is allocated here, does the disconnecting itself and is passed to the caller.
    auto* record = new ArtTextConnection(this);
    record->Disconnect();
    return record;
}

void ArtTextObject::FitToRect(const CRect& rect, bool)
{
    // The rectangle's place goes into the transform, not the origin. For a rectangle from (100,
    // 200) to (400, 300) the size is 300 by 100, the origin is (0, 0) and the translation is (100,
    // 300), the lower left corner.
    SetSize(CSize(rect.right - rect.left, rect.bottom - rect.top));
    SetOrigin(CPoint(0, 0));
    SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.bottom)));
}

CSize ArtTextObject::GetDefaultSize() const
{
    if (!m_column)
        return DrawObject::GetDefaultSize();
    const CRect box = m_column->GetFlowBox();
    return CSize(box.Width(), box.Height());
}

bool ArtTextObject::HasText() const
{
    return m_story && !m_story->IsClientEmpty();
}

CString ArtTextObject::GetDescription() const
{
    CString text;
    // Without a story the name part is empty; otherwise it is the story's display name, limited by
    // kDisplayNameLength.
    text.Format(LoadResString(kDescription), m_story ? GetStoryDisplayName(m_story.get(), kDisplayNameLength) : CString());
    return text;
}

bool ArtTextObject::HasVisibleAttributes() const
{
    if (!m_column)
        return false;
    // Composing changes the column and the check takes a non-const object, although the question
    // itself is a const one.
    auto* self = const_cast<ArtTextObject*>(this);
    if (!m_column->IsComposed())
        m_column->Compose(true);
    ArtTextRenderCheck check(self);
    // Runs the normal column drawing through a checking renderer, so the answer follows from the
    // runs that would be drawn and not from the object's own attributes.
    check.RenderColumn(*m_column);
    return check.HasVisibleFill();
}

void ArtTextObject::SetBrushTransparency(const VorelGDI::CFill* transparency)
{
    const VorelGDI::CFill* current = GetBrushTransparency();
    // A null fill and a fill of kind none mean the same here. Changing one for the other, or
    // setting an equal fill, returns early and spares the text a new composition.
    const bool noneNow = !current || current->IsNone();
    const bool noneGiven = !transparency || transparency->IsNone();
    if ((noneNow && noneGiven) || (current && transparency && *current == *transparency))
        return;
    DrawObject::SetBrushTransparency(transparency);
    // The object's own value is set above, but the glyphs carry transparency as an attribute too.
    // A null fill becomes a default TransparencyAtt, so that an earlier value is overwritten.
    const Kernel::CPtr<const Story::CAtt> att(transparency ? new TransparencyAtt(*transparency)
                                                           : new TransparencyAtt());
    ApplyGlyphDelta(*Story::Delta(Story::GlyphAtt::Transparency, att));
}

CString ArtTextObject::GetTypeName() const
{
    return LoadResString(kTypeName);
}

bool ArtTextObject::CanHaveHyperlink() const
{
    // Depends only on the direct parent: without one, or inside any other kind of object, the
    // answer is no.
    const Tree* parent = GetParent();
    return parent && (IsKindOfNamed(parent, "ThreeDObject") || IsKindOfNamed(parent, "WarpObject"));
}

namespace {
constexpr const char16_t* kArtisticTextAtts = u"DefaultArtisticTextTextAtts";
} // namespace

const AttributeTable<ArtTextObject>& ArtTextObject::GetAttributeTable()
{
    // Built once, on the first call, and chained to DrawObject's table so that the rows of the
    // base are covered as well.
    static const AttributeTable<ArtTextObject> table(
        RUNTIME_CLASS(ArtTextObject), &DrawObject::GetAttributeTable(),
        NumberDefaultAttribute<ArtTextObject>(
            u"VAlign", u"DefaultArtisticTextVerticalAlign",
            [](const ArtTextObject& text) { return int(text.GetVAlign()); },
            [](ArtTextObject& text, int align) { text.SetVAlign(Story::VAlign::Type(align)); }, 0, 0, 3,
            NumberDefaultAttribute<ArtTextObject>::ReadAsMissing));
    return table;
}

void ArtTextObject::StoreDefaultAttributes(VCAttributesMgr* attributes)
{
    if (!attributes)
        return;
    TextObject::StoreDefaultAttributes(attributes);
    Attributes::StoreNewObjectDefaults(GetAttributeTable(), *this, *attributes, V2DLtGeneral());
    // Only the object's own story: path text, whose read-only story is
    // none, stores no text attributes here.
    const ArtTextObject& self = *this;
    // The test goes through the const reference to pick the const overload of GetArtStory, since
    // the two overloads may answer differently in a derived class. The formatting is taken at the
    // start of the story.
    if (self.GetArtStory())
        StoryDefaults::StoreFromPosition(*attributes, CString(kArtisticTextAtts), GetArtStory()->ToLogPos(0));
}

void ArtTextObject::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect)
{
    if (!attributes)
        return;
    TextObject::ApplyDefaultAttributes(attributes, rect);
    Attributes::LoadNewObjectDefaults(GetAttributeTable(), *this, *attributes, V2DLtGeneral());
    // Each story's base formatting, which the table does not hold.
    for (int i = 0; Story::CStory* story = GetStory(i); ++i)
        StoryDefaults::ApplyTo(*attributes, CString(kArtisticTextAtts), *story);
}

bool ArtTextObject::HasWidth()
{
    if (!m_column)
        return DrawObject::HasWidth();
    // The box is normalised first so that reversed edges do not give a negative width. A width of
    // 0 or 1 counts as none.
    return NormalRect(m_column->GetFlowBox()).Width() > 1;
}

bool ArtTextObject::GetContentSize(CSize& size) const
{
    if (!m_column)
        return false;
    // This is the column's bounding box, whereas GetDefaultSize answers with its flow box.
    const CRect box = m_column->GetBBox();
    size = CSize(box.Width(), box.Height());
    return true;
}

void ArtTextObject::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    DrawObject::ApplyTransform(transform, flags);
    // The base class applies the transform first; the text is composed again only for flags of 0
    // and a transform that changes something.
    if (flags == 0 && GetArtLayout() && !transform.IsIdentity())
        GetArtLayout()->Compose(true);
}

void ArtTextObject::Transform(const V2DLtGeneral& transform)
{
    // Only the diagonal of the matrix feeds the Scale; the whole transform still goes to the base
    // class at the end.
    const V2DLtGeneral::Matrix m = transform.GetMatrix();
    ApplyScale(V2DLtScale(m.m11, m.m22));
    const double sx = GetScale().GetX();
    const double sy = GetScale().GetY();
    // The smaller factor is the part both directions share. With a Scale of 2 by 3, f is 2: the
    // point sizes double and the Scale becomes 1 by 1.5. Absolute values keep a mirroring in the
    // Scale, so -2 by 3 leaves -1 by 1.5.
    const double f = std::min(std::fabs(sx), std::fabs(sy));
    // The uniform part goes into the sizes when every run can take it; the
    // rest stays in the Scale, by which the text is drawn stretched.
    if (f != 1.0 && f > 0 && m_story) {
        PointSizeScaleChecker checker;
        if (checker.Check(*m_story, f)) {
            SetScale(V2DLtScale(sx / f, sy / f));
            PointSizeScaler(f).Scale(*this);
        }
    }
    DrawObject::Transform(transform);
}

void ArtTextObject::RecalcBoundingBoxes()
{
    // The boxes are read from the column, so it has to be composed first. A column without a
    // layout is composed each time, as there is no layout state to ask.
    if (m_column && (!m_layout || !m_layout->IsComposed()))
        m_column->Compose(true);
    DrawObject::RecalcBoundingBoxes();
    if (!m_column)
        return;
    // The flow box alone becomes the object's bounding box; what the drawing covers beyond it goes
    // into the base box.
    VCRect bbox = VCRect(m_column->GetFlowBox()).Normalized();
    ArtTextBBox measure(this);
    // Draws the column into a measuring renderer, which collects what outlined runs cover outside
    // the column's box.
    measure.RenderColumn(*m_column);
    ExtentUnion base;
    base.Add(VCRect(m_column->GetBBox()).Normalized());
    base.Add(VCRect(measure.GetBox()).Normalized());
    base.Add(bbox);
    RECT baseBox = base.Get();
    // Both boxes are still in column coordinates. With a flow box from 0 to 1000, an outline from
    // -20 to 1020 and a horizontal Scale of 2, the bounding box runs from 0 to 2000 and the base
    // box from -40 to 2040.
    GetScale().ApplyTo(baseBox);
    RECT box = bbox;
    GetScale().ApplyTo(box);
    m_rcBaseBBox = VCRect(baseBox).Normalized();
    m_rcBBox = VCRect(box).Normalized();
    // A clip area replaces the text's box. Its feather is added on each side, and the Scale is not
    // applied to it, as RenderText clips before it pushes the Scale.
    if (HasClipArea()) {
        VCRect path = VCRect(GetClipArea().GetBBox()).Normalized();
        path.InflateRect(GetClipFeather(), GetClipFeather());
        m_rcBBox = path;
        m_rcPathBBox = path;
    } else {
        m_rcPathBBox = m_rcBBox;
    }
    // The visible box starts from the base box, not the clipped one, and grows by what the effects
    // add to it.
    ExtentUnion visible;
    visible.Add(m_rcBaseBBox);
    visible.Add(GetEffectBounds(m_rcBaseBBox));
    m_rcVisibleBBox = visible.Get();
    m_bBoundsValid = true;
}

void ArtTextObject::RenderTextOnly(VorelGDI::CRenderContextStack& context)
{
    // The false leaves the highlight boxes out; the glyphs are drawn all the same.
    RenderText(context, false, true);
}

void ArtTextObject::RenderText(VorelGDI::CRenderContextStack& context, bool draw, bool)
{
    // The answer is kept so that the pop at the end matches the push. The clip goes on before the
    // Scale, so the clip area is not stretched with the text, and the two come off in reverse
    // order.
    const bool clipped = HasClipArea();
    if (clipped)
        context.PushClipCurveAreaFeather(GetClipArea(), GetClipFeather());
    context.PushWorldTransform(GetScale());
    // When the flag suppresses the text, the base class still draws below, inside the same clip
    // and Scale.
    if (m_column && !context.GetRCFlag(kNoTextFlag)) {
        if (!m_column->IsComposed())
            m_column->Compose(true);
        IDornelDoc* document = GetDocument();
        // The pointer holds the scheme while the text is drawn; without a document it is null.
        const Kernel::CPtr<ColourScheme> scheme(document ? document->GetColourScheme() : nullptr);
        ArtTextRenderer renderer(this, &context, scheme);
        // Text only leaves the highlight boxes out; the text itself is
        // always what this draws.
        renderer.drawHighlights = draw;
        renderer.RenderColumn(*m_column);
    }
    DrawObject::Render(context);
    context.PopWorldTransform();
    if (clipped)
        context.PopClipArea();
}

int ArtTextObject::Render(VorelGDI::CRenderContextStack& context)
{
    // The result 2 asks for the text without its highlight boxes; any other result draws it with
    // them. The form marker follows in both cases, outside the clip and Scale that RenderText has
    // already popped.
    if (RenderEffects(context) == 2)
        RenderTextOnly(context);
    else
        RenderText(context, true, true);
    RenderFormMarker(context);
    return 0;
}

int ArtTextObject::RenderContent(VorelGDI::CRenderContextStack& context)
{
    // Draws the text with its highlights but without the effects and the form marker that Render
    // adds.
    RenderText(context, true, false);
    return 0;
}

ObjectPosition* ArtTextObject::CreatePosition(int mode)
{
    return new ArtTextObjectPosition(this, mode);
}

const CRuntimeClass* ArtTextObject::GetEditToolClass() const
{
    return ToolClasses::Find("ArtTextEditTool");
}

void ArtTextObject::AddTextToSelection(Story::CSelection* selection, int flags)
{
    // Text is added only when the lowest bit of flags is set.
    if (!selection || !(flags & 1) || !m_story)
        return;
    // A selection that already has a layout keeps it; only one without gets this object's. The
    // range added is the whole story.
    if (!selection->GetLayout())
        selection->SetLayout(m_layout.get());
    selection->AddRange(m_story->GetAll());
}

DrawObject* ArtTextObject::Clone() const
{
    // The copy constructor shares the text, so changing the story through the clone changes it for
    // the original too.
    return new ArtTextObject(*this);
}

void ArtTextObject::CreatePorts(PortArray& ports)
{
    // GetBBox would rebuild the ports from inside their rebuilding.
    if (!AreBoundsValid())
        RecalcBoundingBoxes();
    const VCRect box = m_rcBBox.Normalized();
    const CPoint centre = box.CenterPoint();
    // One port lies at the middle of each side, in the order top, bottom, left, right. A box from
    // (0, 0) to (200, 100) gives (100, 0), (100, 100), (0, 50) and (200, 50).
    ports.append(new Port(this, CPoint(centre.x, box.top)));
    ports.append(new Port(this, CPoint(centre.x, box.bottom)));
    ports.append(new Port(this, CPoint(box.left, centre.y)));
    ports.append(new Port(this, CPoint(box.right, centre.y)));
}

// ---------------------------------------------------------------- archive

void ArtTextObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    // Schemas 1 and 2 can be read. The test comes before anything else is read, because the layout
    // of the remaining data depends on the schema.
    if (ar.IsLoading() && (schema < 1 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    DrawObject::Serialize(ar);
    StoryClipboardSession::ArtTextScope scope(ar);
    if (ar.IsStoring()) {
        // Story, layout, column, origin and alignment are written in the order in which the
        // loading part reads them.
        ar.WriteObject(m_story.get());
        // The stored layout belongs to the object stored with it, also when
        // this is a copy sharing another object's layout.
        ArtTextObject* owner = m_layout ? m_layout->GetOwner() : nullptr;
        // The layout writes its owner as a reference, and loading accepts only the object being
        // read. The owner is therefore changed for the write alone and put back afterwards, also
        // when writing throws; otherwise a copy would stay the owner of text it only shares.
        if (m_layout)
            m_layout->SetOwner(this);
        try {
            ar.WriteObject(m_layout.get());
        } catch (...) {
            if (m_layout)
                m_layout->SetOwner(owner);
            throw;
        }
        if (m_layout)
            m_layout->SetOwner(owner);
        ar.WriteObject(m_column.get());
        ar << LONG(m_origin.x) << LONG(m_origin.y);
        ar << BYTE(m_vAlign);
        return;
    }
    // The parts are read into locals, so a failed read or check leaves the object's present story,
    // layout and column in place.
    Kernel::CPtr<Story::CStory> story(static_cast<Story::CStory*>(ar.ReadObject(RUNTIME_CLASS(Story::CStory))));
    Kernel::CPtr<ArtTextLayout> layout(static_cast<ArtTextLayout*>(ar.ReadObject(RUNTIME_CLASS(ArtTextLayout))));
    Kernel::CPtr<Story::CColumn> column(static_cast<Story::CColumn*>(ar.ReadObject(RUNTIME_CLASS(Story::CColumn))));
    LONG x = 0;
    LONG y = 0;
    ar >> x >> y;
    // Schema 1 holds no alignment, so the value stays 0.
    BYTE align = 0;
    if (schema >= 2)
        ar >> align;
    // The layout shows this object's column, and no other object's.
    if (align > 3 || (layout && layout->GetOwner() && layout->GetOwner() != this) ||
        (layout && column && layout->Find(column.get()) < 0) || (column && column->GetLayout() != layout.get()))
        throw CArchiveException(CArchiveException::badIndex);
    // Reached only when the alignment is 0 to 3, the layout names no owner or this one, and layout
    // and column refer to each other. A column that names a layout when none was read is rejected
    // as well.
    Release();
    m_story = std::move(story);
    m_layout = std::move(layout);
    m_column = std::move(column);
    m_origin = CPoint(x, y);
    m_vAlign = Story::VAlign::Type(align);
    Reconnect(false);
}

// ---------------------------------------------------------------- properties

bool ArtTextObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!TextObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        // An origin of (0, 0) is left out unless all values are wanted; reading starts from the
        // same default, so nothing is lost.
        if (m_origin != CPoint(0, 0) || node->WritesAllValues())
            node->SetValue(CString(u"Origin"), CVariant(POINT(m_origin)));
        int align = m_vAlign;
        ExchangeEnumOrDefault(ex, u"VAlignType", align, 0, Kernel::EnumTraits<Story::VAlign::Type>::c_names);
        PutEmbedded(node, u"Story", m_story.get());
        PutEmbedded(node, u"Layout", m_layout.get());
        PutEmbedded(node, u"Column", m_column.get());
        return true;
    }
    // As in Serialize, values are gathered in locals, and the object's present text is replaced
    // only after the reading is done.
    CPoint origin(0, 0);
    CVariant value;
    POINT point{0, 0};
    if (node->GetValue(CString(u"Origin"), value) && value.ToPoint(point))
        origin = point;
    int align = 0;
    ExchangeEnumOrDefault(ex, u"VAlignType", align, 0, Kernel::EnumTraits<Story::VAlign::Type>::c_names);
    Kernel::CPtr<Story::CStory> story = TakeEmbedded<Story::CStory>(node, u"Story");
    Kernel::CPtr<ArtTextLayout> layout = TakeEmbedded<ArtTextLayout>(node, u"Layout");
    Kernel::CPtr<Story::CColumn> column = TakeEmbedded<Story::CColumn>(node, u"Column");
    // A story that arrives without a root joins the root of the document being loaded, if there is
    // one.
    if (story && !story->GetRoot())
        if (Story::CRoot* root = LoadingRoot(node))
            root->Append(story);
    // With no story of its own in the node, the object takes the one its layout already shows.
    if (!story && layout)
        story = Kernel::CPtr<Story::CStory>(layout->GetStory());
    // A layout read with columns of its own shows only this object's.
    if (layout && layout->GetColumnCount() > 0)
        layout->Remove(0, layout->GetColumnCount());
    // Still no story: the layout is asked to create one, and the next step picks it up. Without a
    // layout the object stays without a story.
    if (layout && !story)
        layout->EnsureStory(node);
    if (!story && layout)
        story = Kernel::CPtr<Story::CStory>(layout->GetStory());
    // The old text must be detached before the members are overwritten, since Release works on
    // what they hold.
    Release();
    m_origin = origin;
    // A value out of range is brought to the nearest end, so 7 becomes 3 and -1 becomes 0, whereas
    // Serialize rejects the archive.
    m_vAlign = Story::VAlign::Type(std::clamp(align, 0, 3));
    m_story = std::move(story);
    m_layout = std::move(layout);
    m_column = std::move(column);
    // The layout's columns were removed above, so the object's column has to be appended again.
    Reconnect(true);
    RebuildPorts();
    InvalidateBounds(InvalidateDelay);
    return true;
}
