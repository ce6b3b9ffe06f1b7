/*
 * Implements the base picture in a document: its attributes, crop, placement, stored forms, merge
 * step, drawing, traced outline, bounds and ports. The base supplies no picture data: its resource
 * hooks answer null and its RenderPicture draws a placeholder, so derived kinds plug in by
 * overriding those. Size and m_Scale give the content rectangle, which drives drawing, tracing,
 * the crop clip and the path box. Code that changes the size or scale must therefore rebuild the
 * clip afterwards, as FitToRect and Transform do. Render goes through RenderContent, which sets up
 * the colour, transparency and clip state around the RenderPicture call. One attribute table
 * serves both the archive and the new-object defaults.
 */
#include "model/pictures/PictureObject.h"

#include <cmath>
#include <memory>

#include "model/Border.h"
#include "model/DrawingDefaultAttribute.h"
#include "model/FrameContentFit.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/connect/Port.h"
#include "model/kinds/KindCapabilities.h"
#include "model/shapes/ShapeParts.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CVectorRC.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

// VERSIONABLE_SCHEMA lets the archive hand over objects stored under another class schema instead
// of rejecting them. This number is separate from kSchema, which Serialize writes itself.
IMPLEMENT_SERIAL(PictureObject, DrawObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(PictureObject, .CanCrop = Yes, .CanHaveHyperlink = Yes, .CanStoreDefaults = Yes);

TESSARY_VISIT_ACCEPT(PictureObject)

namespace {

constexpr int kSchema = 2;

// An owned object of the archive, written as an archive object; a read
// replaces the held one, with null where none is stored.
template <typename T> void ArchiveOwned(CArchive& ar, std::unique_ptr<T>& field)
{
    if (ar.IsStoring()) {
        ar.WriteObject(field.get());
        return;
    }
    // The old object goes first, so a read that throws leaves the field empty rather than holding
    // a stale object.
    field.reset();
    T* read = nullptr;
    ar >> read;
    field.reset(read);
}
// The drawable schema that added "scale to fit max".
constexpr int kFitMaxSchema = 27;
// CreatePorts puts a port on clip curve points of this type and passes over the others.
constexpr WORD kPortPointType = 16;
// ApplyTransform must invert the scale it finds. At 1e-308 the inverse is 1e308, still just inside
// the range of a double; much smaller values would overflow to infinity.
constexpr double kCollapsedScale = 1e-308;
constexpr UINT kPlaceholderIcon = 15390;
constexpr int kPlaceholderGrey = 109;
constexpr int kHighlightGrey = 224;
constexpr int kHighlightTransparency = 75;
// In a LOGFONT a negative height asks for the character height, without the internal leading that
// a positive cell height includes.
constexpr LONG kLabelHeight = -16000;
// Centred on the point both ways.
constexpr int kLabelAlignment = 36;
constexpr DWORD kTraceBackground = 0x00FFFFFF;
constexpr const char* kPictureTool = "ImageSelectTool";

const CString kTransparencyKey(u"TransparencyAttributes");
const CString kColourMapperKey(u"ColourMapper");

// The photo icon, loaded on the first placeholder that shows it and kept.
VorelGDI::BitmapResource* PlaceholderIcon()
{
    // The static lambda runs once, on the first call; later calls reuse the same bitmap. The
    // static keeps the reference, so callers get a borrowed pointer and must not release it.
    static const Kernel::CPtr<VorelGDI::BitmapResource> icon = [] {
        Kernel::CPtr<VorelGDI::BitmapResource> loaded(new VorelGDI::BitmapResource());
        loaded->Load(int(kPlaceholderIcon), CString(u"png"), CString());
        return loaded;
    }();
    return icon.get();
}

// The largest rectangle of that aspect ratio centred in the box.
CRect KeepAspectRatio(const CRect& box, const CSize& aspect)
{
    // An empty or inverted box, or an aspect without extent, comes back as the unchanged box; this
    // also keeps the divisions below away from zero.
    if (aspect.cx <= 0 || aspect.cy <= 0 || box.Width() <= 0 || box.Height() <= 0)
        return box;
    // The smaller ratio wins so that both sides fit. A box of 400 by 300 with an aspect of 200 by
    // 100 gives min(2, 3) = 2, so the result is 400 by 200, moved down by 50 to be centred.
    const double scale = std::min(double(box.Width()) / aspect.cx, double(box.Height()) / aspect.cy);
    const LONG w = LONG(std::lround(aspect.cx * scale));
    const LONG h = LONG(std::lround(aspect.cy * scale));
    const LONG left = box.left + (box.Width() - w) / 2;
    const LONG top = box.top + (box.Height() - h) / 2;
    return CRect(left, top, left + w, top + h);
}

// The lengths of the transform's two columns: its x and y scale.
void ColumnScale(const V2DLtGeneral& transform, double& sx, double& sy)
{
    // Lengths carry no sign or angle: a quarter turn gives 1 and 1, and a mirror gives the same
    // scale as the unmirrored transform. Callers keep rotation and mirroring in the transform
    // itself.
    const V2DLtBase::Matrix m = transform.GetMatrix();
    sx = std::hypot(m.m11, m.m21);
    sy = std::hypot(m.m12, m.m22);
}

// A null fill and a fill of the "none" kind both count as not shown.
bool IsShown(const VorelGDI::CFill* fill)
{
    return fill && !fill->IsNone();
}

} // namespace

PictureObject::PictureObject() = default;

// The bases start from their default state, and CopyFromPicture then brings over the content.
// Virtual calls made during this constructor still reach the PictureObject versions, not those of
// a derived kind.
PictureObject::PictureObject(const PictureObject& other) : DrawObject(), BitmapPolyFilter()
{
    CopyFromPicture(&other);
}

PictureObject::~PictureObject()
{
    m_pCropShape.reset();
    m_pTransparencyAttributes.reset();
    m_pColourMapper.reset();
}

// ---------------------------------------------------------------- what the kinds give

const VorelGDI::CColourAttributes* PictureObject::GetColourAttributes() const
{
    return nullptr;
}

VorelGDI::CGDIMetafile* PictureObject::GetMetafile()
{
    return nullptr;
}

VorelGDI::CGDIMetafile* PictureObject::GetSMetafile()
{
    return nullptr;
}

void PictureObject::ReleaseMetafile(VorelGDI::CGDIMetafile*) {}

// Null means there is nothing to fit: FitToFrame returns early on it. A kind with picture data has
// to override this for its content to be fitted to the frame.
VorelGDI::DocResource* PictureObject::GetResource() const
{
    return nullptr;
}

void PictureObject::OnPictureHook(int) {}

void PictureObject::DetachResource() {}

// False tells EnsureColourMapper that there is nothing to store, so a plain picture stays without
// a mapper.
bool PictureObject::FillColourMapper(VorelGDI::CColourMapper&)
{
    return false;
}

int PictureObject::GetPlayMetafileAs() const
{
    return -1;
}

void PictureObject::CopyFromPicture(const PictureObject* source)
{
    // Copying from itself would replace the attributes with a copy of themselves, so it is left
    // out along with a null source.
    if (!source || source == this)
        return;
    DrawObject::CopyFrom(source);
    if (source->m_pTransparencyAttributes)
        SetTransparencyAttributes(*source->m_pTransparencyAttributes);
    // The crop shape has a single owner, so the copy needs its own clone; sharing the pointer
    // would delete it twice.
    m_pCropShape.reset(source->m_pCropShape ? source->m_pCropShape->Clone() : nullptr);
    m_bLegacyFit = source->m_bLegacyFit;
}

void PictureObject::CopyFrom(const DrawObject* other)
{
    // Any picture kind takes the picture path. Another object, or null, fails the cast and goes to
    // the base copy, which leaves the picture members alone.
    if (const auto* picture = dynamic_cast<const PictureObject*>(other))
        CopyFromPicture(picture);
    else
        DrawObject::CopyFrom(other);
}

// Derived kinds must override this, or their copies would come out as plain pictures.
DrawObject* PictureObject::Clone() const
{
    return new PictureObject(*this);
}

// ---------------------------------------------------------------- attributes

void PictureObject::SetTransparencyAttributes(const VorelGDI::CTransparencyAttributes& attributes)
{
    m_pTransparencyAttributes.reset();
    m_pTransparencyAttributes = std::make_unique<VorelGDI::CTransparencyAttributes>();
    *m_pTransparencyAttributes = attributes;
    InvalidateBounds(InvalidateDelay);
}

void PictureObject::ClearTransparencyAttributes()
{
    m_pTransparencyAttributes.reset();
    InvalidateBounds(InvalidateDelay);
}

// The mapper is cloned, so the caller keeps its own object; null clears the held one. The returned
// pointer belongs to this picture and is valid until the next change of mapper.
VorelGDI::CColourMapper* PictureObject::SetColourMapper(const VorelGDI::CColourMapper* mapper)
{
    m_pColourMapper.reset(mapper ? mapper->Clone() : nullptr);
    return m_pColourMapper.get();
}

// Fills the mapper on demand. An existing one is kept, even if it is empty, so settings already
// made are not overwritten.
void PictureObject::EnsureColourMapper()
{
    if (m_pColourMapper)
        return;
    VorelGDI::CColourMapper filled;
    if (FillColourMapper(filled))
        SetColourMapper(&filled);
}

void PictureObject::SetCropShape(V2DQuickShape* shape)
{
    // The picture takes ownership of the shape. Passing the shape it already holds must not reset
    // the pointer, since that would delete the object still in use; the clip is rebuilt in that
    // case too, which picks up a shape edited in place.
    if (shape != m_pCropShape.get())
        m_pCropShape.reset(shape);
    RecomputeCropClip();
}

void PictureObject::RecomputeCropClip()
{
    // Without a crop shape the clip area is left as it is, so a clip that came from elsewhere
    // survives resizing calls.
    if (!m_pCropShape)
        return;
    V2DPolyCurve outline;
    // The outline is laid over the content rectangle of this moment. The clip does not follow
    // later size or scale changes by itself.
    m_pCropShape->GetOutline(outline, GetContentRect());
    SetClipArea(outline, true);
}

CRect PictureObject::GetContentRect() const
{
    // The rectangle starts at the origin in the picture's own coordinates. A size of 1000 by 800
    // with a scale of 0.5 both ways gives 0, 0, 500, 400; position and rotation live in the
    // transform.
    RECT rect{0, 0, m_Size.cx, m_Size.cy};
    m_Scale.ApplyTo(rect);
    return CRect(rect);
}

bool PictureObject::IsPlaceholderLabel() const
{
    // The label is compared with the strings as they are loaded now, so a label stored under other
    // resource strings does not match.
    const CString& label = GetLabel();
    return label == LoadResString(3991) || label == LoadResString(3990);
}

// True as soon as one attribute would change how the bare picture looks: fill, line, brush
// transparency, border, effects, clip, colour mapper or transparency. An empty mapper and
// attributes that are not transparent do not count.
bool PictureObject::NeedsAttributeRendering() const
{
    if (IsShown(GetBrushFill()) || !GetEffectiveLineFill().IsNone() || IsShown(GetBrushTransparency()))
        return true;
    if (const Border* border = GetBorder(); border && border->IsVisible())
        return true;
    if (HasEnabledEffects() || HasClipArea())
        return true;
    if (m_pColourMapper && !m_pColourMapper->IsEmpty())
        return true;
    return m_pTransparencyAttributes && m_pTransparencyAttributes->IsTransparent();
}

// ---------------------------------------------------------------- kind

bool PictureObject::IsClosedShape(bool) const
{
    // The test is for the exact class: a plain picture answers false, while a derived kind answers
    // true unless it overrides this.
    return GetRuntimeClass() != RUNTIME_CLASS(PictureObject);
}

CString PictureObject::GetDescription() const
{
    return LoadResString(1971);
}

const CRuntimeClass* PictureObject::GetEditToolClass() const
{
    return ToolClasses::Find(kPictureTool);
}

bool PictureObject::IsFrameObject() const
{
    // A clip area makes a frame of the picture even when the flag is off, so a cropped picture is
    // fitted by FitToFrame as well.
    return HasClipArea() || m_bIsFrameObject;
}

void PictureObject::OnDrawObjectSchemaRead(int schema)
{
    // Schema 26 sets the flag and schema 27 clears it, because from 27 on the drawable stores
    // "scale to fit max" itself.
    m_bLegacyFit = schema < kFitMaxSchema;
}

// ---------------------------------------------------------------- stored forms

void PictureObject::Serialize(CArchive& ar)
{
    // The schema comes first in the stream, then the base part, then the table's steps, which
    // receive the schema. Reading and writing share this one path, so changing the order would
    // make stored documents unreadable.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool PictureObject::ExchangeProperties(PropertyExchange& ex)
{
    // The base goes first, and its failure ends the exchange before any picture property is read
    // or written.
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        WriteObjectProperty(node, kTransparencyKey, m_pTransparencyAttributes.get());
        WriteObjectProperty(node, kColourMapperKey, m_pColourMapper.get());
        return true;
    }
    // A property that is not there leaves the held object in place, unlike the archive read, where
    // a stored null clears it. The found flag is needed for the calls but is not consulted.
    bool found = false;
    if (auto attributes = Kernel::Props::ReadOwnedObject<VorelGDI::CTransparencyAttributes>(node, kTransparencyKey,
                                                                                            found))
        m_pTransparencyAttributes = std::move(attributes);
    if (auto mapper = Kernel::Props::ReadOwnedObject<VorelGDI::CColourMapper>(node, kColourMapperKey, found))
        m_pColourMapper = std::move(mapper);
    // Ports are rebuilt after the loaded values are in; storing returned earlier and leaves them
    // untouched.
    RebuildPorts();
    return true;
}

// ---------------------------------------------------------------- placing

void PictureObject::FitToRect(const CRect& rect, bool applyDefaults)
{
    // The defaults must come before the inset, because they can change the line style whose width
    // is used below.
    if (applyDefaults) {
        if (IDornelDoc* document = GetDocument())
            ApplyDefaultAttributes(document->GetAttributesMgr(), rect);
    }
    CRect box = rect;
    const VorelGDI::CLineStyle& line = GetEffectiveLineStyle();
    const int inset = line.IsNone() ? 0 : line.GetWidth() / 2;
    box.DeflateRect(inset, inset);
    SetSize(CSize(box.Width(), box.Height()));
    SetTransform(V2DLtGeneral(V2DLtTranslate(box.left, box.top)));
    // The clip depends on the size just set, so it is rebuilt last.
    RecomputeCropClip();
}

void PictureObject::Transform(const V2DLtGeneral& transform)
{
    double sx = 0;
    double sy = 0;
    // The scale part goes into the picture's own scale, so that the content rectangle grows with
    // it, before the base handles the whole transform. The clip follows once both are done.
    ColumnScale(transform, sx, sy);
    ApplyScale(V2DLtScale(sx, sy));
    DrawObject::Transform(transform);
    RecomputeCropClip();
}

void PictureObject::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    // An identity would change nothing, and returning here also spares the children and the
    // repaint.
    if (transform.IsIdentity())
        return;
    // Splits the combined transform into a scale, taken up by the picture, and a remainder that is
    // stored. If local and new transform together scale by 2 and 3, Transform gets (2, 3) and the
    // stored one starts with (1/2, 1/3), so its columns end up with length 1 while rotation,
    // mirroring and offset stay in it.
    V2DLtGeneral composed = GetLocalTransform();
    composed += transform;
    double sx = 0;
    double sy = 0;
    ColumnScale(composed, sx, sy);
    // A collapsed axis has no usable inverse, so the call gives up before anything has been
    // changed.
    if (sx <= kCollapsedScale || sy <= kCollapsedScale)
        return;
    const V2DLtScale scale(sx, sy);
    Transform(V2DLtGeneral(scale));
    V2DLtGeneral stored(scale.GetInverse());
    stored += composed;
    // The local transform carries a bottom offset that the stored one must
    // not get twice.
    if (GetLocalTransform() != m_Transform)
        stored += V2DLtTranslate(0, -GetBottomOffset());
    SetTransform(stored);
    // Fitting reads the path box, so it comes after the new scale and transform are set.
    FitToFrame();
    TransformPorts(transform);
    if (DrawObject* parent = GetParentDrawObject())
        parent->InvalidateBounds(InvalidateDelay);
    else
        InvalidateBounds(InvalidateDelay);
    // Children receive just the scale, since they sit in this picture's coordinates and its stored
    // transform already carries the rotation and offset.
    const V2DLtGeneral childScale(scale);
    for (Tree* node = GetFirstChild(); node;) {
        // The next sibling is fetched before the call, so the walk does not depend on the node's
        // links afterwards.
        Tree* next = node->GetNextSibling();
        if (node->IsKindOf(RUNTIME_CLASS(DrawObject)))
            static_cast<DrawObject*>(node)->ApplyTransform(childScale, flags);
        node = next;
    }
}

void PictureObject::FitToFrame()
{
    // Pictures that are not frames, and frames without a resource, keep their scale. The modes
    // below are tried in order: no scale wins over everything, stretch applies when neither min
    // nor max is set, and max wins when both are. With no mode set, the picture is just aligned.
    if (!IsFrameObject() || !GetResource())
        return;
    const CRect frame = GetPathBBox(true);
    // The fitting helpers keep the Scale when the frame or the content has
    // no width or height: a zero scale could never be undone.
    if (GetNoScale())
        FitPictureNoScale(this, frame);
    else if (GetStretchToFit() && !GetScaleToFitMin() && !GetScaleToFitMax())
        FitPictureStretch(this, frame);
    else if (GetScaleToFitMin() || GetScaleToFitMax())
        FitPictureProportional(this, frame, GetScaleToFitMax());
    // Alignment comes last because it places the content at the size the fitting has given it.
    AlignPictureInFrame(this, frame, AlignmentIndexToFlags(GetFrameAlignment()));
}

// ---------------------------------------------------------------- defaults

void PictureObject::StoreDefaultAttributes(VCAttributesMgr* attributes)
{
    if (!attributes)
        return;
    ShapeParts::StoreWrapDefaults(*this, *attributes);
    Attributes::StoreNewObjectDefaults(GetAttributeTable(), *this, *attributes, ShapeParts::ControlFrame(*this));
}

void PictureObject::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect)
{
    if (!attributes)
        return;
    m_WrapOutline.LoadWrapDefaults(*attributes, WrapOutline::ShapeDefaults);
    Attributes::LoadNewObjectDefaults(GetAttributeTable(), *this, *attributes, ShapeParts::DefaultsFrame(*this, rect));
}

// Serialize, StoreDefaultAttributes and ApplyDefaultAttributes all work from this table, which
// continues that of DrawObject. It is built on the first call and shared by all pictures.
const AttributeTable<PictureObject>& PictureObject::GetAttributeTable()
{
    using namespace DrawingDefaults;
    using Self = PictureObject;
    // The pen is taken only under the line the defaults gave.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(PictureObject), &DrawObject::GetAttributeTable(), BrushFill<Self>(kPictureKeys.brushFill),
        BrushTransparency<Self>(kPictureKeys.brushTransparency), LineStyle<Self>(kPictureKeys.lineStyle),
        PenFill<Self>(kPictureKeys.penFill, WhenLined<Self, VorelGDI::CFill>),
        PenTransparency<Self>(kPictureKeys.penTransparency, WhenLined<Self, VorelGDI::CFill>),
        Attr::Step<Self>(u"TransparencyAttributes", 1,
                         [](CArchive& ar, Self& o, int) { ArchiveOwned(ar, o.m_pTransparencyAttributes); }),
        Attr::Step<Self>(u"ColourMapper", 2, [](CArchive& ar, Self& o, int) { ArchiveOwned(ar, o.m_pColourMapper); }));
    return table;
}

// ---------------------------------------------------------------- merge

bool PictureObject::GetMergeRecordPicture(Kernel::CPtr<VorelGDI::DocResource>& resource)
{
    // The result is cleared first, so a false return never leaves an old picture with the caller.
    // True says that a merge field and a source exist; the imported resource is passed on without
    // a null check.
    resource = nullptr;
    if (!IsMergeField())
        return false;
    IDornelDoc* document = GetDocument();
    Story::CMailMergeProvider* source = document ? document->GetMergeSource() : nullptr;
    if (!source)
        return false;
    resource = ImportMergeFieldPicture(document->GetResourceManager(), source);
    return true;
}

DrawObject* PictureObject::ApplyMergeRecord(bool)
{
    Kernel::CPtr<VorelGDI::DocResource> resource;
    if (!GetMergeRecordPicture(resource))
        return this;
    // ReplaceResource may answer another object. Callers must go on with the returned pointer
    // rather than the one they called; without a replacement that is this object.
    DrawObject* replacement = ReplaceResource(resource.get());
    return replacement ? replacement : this;
}

// ---------------------------------------------------------------- drawing

int PictureObject::Render(VorelGDI::CRenderContextStack& context)
{
    // A result of 2 skips the guide and the normal content. The form marker is drawn in either
    // case.
    if (RenderEffects(context) != 2) {
        RenderFrameGuide(context);
        RenderContent(context);
    }
    RenderFormMarker(context);
    return 0;
}

// Paints from back to front: back decoration, border behind, picture, outline, border in front,
// front decoration. The state pushed for the picture is popped in exactly the reverse order, so a
// new push needs its pop at the mirrored place.
int PictureObject::RenderContent(VorelGDI::CRenderContextStack& context)
{
    auto renderDecoration = [&](DrawObject* decoration) {
        if (!decoration)
            return;
        context.PushWorldTransform(decoration->GetLocalTransform());
        decoration->Render(context);
        context.PopWorldTransform();
    };
    auto renderBorder = [&](bool behind) {
        const Border* border = GetBorder();
        if (border && border->IsDrawnBeforeFill() == behind)
            border->Render(context, GetPathBBox(true));
    };
    renderDecoration(GetBackDecoration());
    renderBorder(true);

    const VorelGDI::CFill& noTransparency = VorelGDI::CTransparency::GetNull();
    const VorelGDI::CFill* fill = GetBrushFill();
    const VorelGDI::CFill& brushFill = fill ? *fill : VorelGDI::CFill::GetNull();
    const VorelGDI::CFill& brushTransparency = GetBrushTransparency() ? *GetBrushTransparency() : noTransparency;

    // A solid fill recolours the picture with its tinted colour; a "none" fill with a shade other
    // than 0 shades it instead. The two exclude each other, so at most one of these pushes
    // happens.
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(&brushFill);
    const bool shaded = !solid && dynamic_cast<const VorelGDI::CFillNone*>(&brushFill) && brushFill.GetShade() != 0;
    if (solid)
        context.PushReColour(solid->GetColour().GetTintedRGB());
    else if (shaded)
        context.PushShade(brushFill.GetShade());
    if (m_pColourMapper)
        context.PushColourMapper(*m_pColourMapper);
    context.PushBrush(brushFill, brushTransparency);
    const VorelGDI::CColourAttributes* colourAttributes = GetColourAttributes();
    if (colourAttributes)
        context.PushColourAttributes(*colourAttributes);
    if (m_pTransparencyAttributes)
        context.PushTransparencyAttributes(*m_pTransparencyAttributes);
    // Asked once and kept, so that the push and the pop agree whatever the drawing in between
    // does.
    const bool clipped = HasClipArea();
    if (clipped)
        context.PushClipCurveAreaFeather(m_ClipArea, m_nClipFeather);

    RenderPicture(context, GetContentRect());

    if (clipped)
        context.PopClipArea();
    if (m_pTransparencyAttributes)
        context.PopTransparencyAttributes();
    if (colourAttributes)
        context.PopColourAttributes();
    context.PopBrush();
    if (m_pColourMapper)
        context.PopColourMapper();
    if (shaded)
        context.PopShade();
    if (solid)
        context.PopReColour();

    // Our line styles have no draw-behind setting: the outline goes on top.
    const VorelGDI::CLineStyle& line = GetEffectiveLineStyle();
    if (!line.IsNone()) {
        context.PushPen(GetEffectiveLineFill(), GetPenTransparency() ? *GetPenTransparency() : noTransparency, line);
        // The null brush leaves the inside unfilled, so the outline does not cover the picture.
        // The clip has already been popped, which lets the stroke show at full width on both sides
        // of the clip curve.
        context.PushBrush(VorelGDI::CFill::GetNull());
        if (clipped)
            context.DrawPolyCurve(m_ClipArea);
        else
            RenderOutline(context);
        context.PopBrush();
        context.PopPen();
    }

    renderBorder(false);
    renderDecoration(GetFrontDecoration());
    return 0;
}

// Placeholder and label help on screen but must not appear on paper, so print mode and a printer
// context return early. A vector context passes the printer test even if it reports a printer.
void PictureObject::RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect)
{
    const int mode = context.GetDrawMode();
    if (mode == VorelGDI::CRenderContext::DrawModePrint || mode == 4)
        return;
    if (!dynamic_cast<VorelGDI::CVectorRC*>(&context) && context.IsPrinterDC())
        return;
    RenderPlaceholder(context, rect);
    DrawMergeLabel(context);
}

void PictureObject::RenderPlaceholder(VorelGDI::CRenderContextStack& context, const CRect& rect)
{
    const VorelGDI::CFillSolid grey(VorelGDI::MakeColourWord(kPlaceholderGrey, kPlaceholderGrey, kPlaceholderGrey));
    const VorelGDI::CFillSolid white(VorelGDI::MakeColourWord(255, 255, 255));
    context.PushPen(grey, VorelGDI::CTransparency::GetNull(), VorelGDI::CLineStyleSolid(PlaceholderInset));
    context.PushBrush(white, VorelGDI::CTransparency::GetNull());
    CRect box = rect;
    box.NormalizeRect();
    // The pen is as wide as the inset, so half of it reaches back out over the box and the stroke
    // still stays inside the rectangle.
    box.DeflateRect(PlaceholderInset, PlaceholderInset);
    // A clipped picture shows its clip outline and spans its path box.
    if (context.IsClipped() && HasClipArea()) {
        context.DrawPolyCurve(m_ClipArea);
        box = CRect(GetPathBBox(true));
    } else {
        context.Rectangle(box);
    }
    const POINT falling[2] = {{box.left, box.top}, {box.right, box.bottom}};
    const POINT rising[2] = {{box.right, box.top}, {box.left, box.bottom}};
    context.Polyline(falling, 2);
    context.Polyline(rising, 2);
    if (IsPlaceholderLabel()) {
        VorelGDI::BitmapResource* icon = PlaceholderIcon();
        // The context is shared with whatever is drawn next, so smoothing and fast blending are
        // saved here and put back after the icon.
        const int smoothing = context.GetBitmapSmoothing();
        const bool fastBlend = context.GetAllowFastBitmapBlend();
        context.SetBitmapSmoothing(1);
        context.SetAllowFastBitmapBlend(true);
        context.DrawBitmapResource(*icon, KeepAspectRatio(box, icon->GetOriginalSize()));
        context.SetBitmapSmoothing(smoothing);
        context.SetAllowFastBitmapBlend(fastBlend);
    }
    context.PopBrush();
    context.PopPen();
}

void PictureObject::DrawMergeLabel(VorelGDI::CRenderContextStack& context)
{
    const CString& field = GetMergeField();
    if (field.IsEmpty())
        return;
    context.PushBrush(VorelGDI::CFillSolid(VorelGDI::MakeColourWord(0, 0, 0)), VorelGDI::CTransparency::GetNull());
    LOGFONT font = GetDefaultGuiFont();
    font.lfHeight = kLabelHeight;
    font.lfCharSet = DEFAULT_CHARSET;
    context.PushFont(font);
    // The text is centred in the bounding box and clipped to it, so a long field name cannot run
    // over neighbouring objects. A field called Photo shows as {MM:Photo}.
    const CRect box = GetBBox(true);
    context.PushClipArea(box);
    context.TextOutW(box.CenterPoint(), CString(u"{MM:") + field + CString(u"}"), kLabelAlignment);
    context.PopClipArea();
    context.PopFont();
    context.PopBrush();
}

// Lays a grey, partly transparent veil over the bounding box, cut to the clip area if there is
// one. It is a screen aid, so other draw modes get nothing.
void PictureObject::RenderHighlight(VorelGDI::CRenderContextStack& context)
{
    if (context.GetDrawMode() != VorelGDI::CRenderContext::DrawModeScreen)
        return;
    const VorelGDI::CFillSolid grey(VorelGDI::MakeColourWord(kHighlightGrey, kHighlightGrey, kHighlightGrey));
    context.PushPen(grey, VorelGDI::CTransparency::GetNull(), VorelGDI::CLineStyleNone());
    context.PushBrush(grey, VorelGDI::CTransparencyFlat(kHighlightTransparency));
    const bool clipped = HasClipArea();
    if (clipped)
        context.PushClipCurveAreaFeather(m_ClipArea, m_nClipFeather);
    context.Rectangle(GetBBox(true));
    if (clipped)
        context.PopClipArea();
    context.PopBrush();
    context.PopPen();
}

// ---------------------------------------------------------------- outline

void PictureObject::TraceOutline(V2DCurve* out)
{
    if (!out)
        return;
    const CRect content = GetContentRect();
    const CRect traced(0, 0, TraceSize - 1, TraceSize - 1);
    VorelGDI::CBitmapRC rc(TraceSize, TraceSize, 32, true);
    rc.SetMapMode(false);
    // Maps the content onto pixels 0 to TraceSize - 1. A content that is not square is distorted
    // on the way in, and the opposite mapping at the end undoes this.
    rc.PushWorldTransform(V2DLtGeneral(traced, content));
    // Transparency and clip are set up as in RenderContent, so they shape the traced outline.
    // Fill, recolouring, border and line are left out.
    if (m_pTransparencyAttributes)
        rc.PushTransparencyAttributes(*m_pTransparencyAttributes);
    const bool clipped = HasClipArea();
    if (clipped)
        rc.PushClipCurveAreaFeather(m_ClipArea, m_nClipFeather);
    rc.SetDrawMode(VorelGDI::CRenderContext::DrawModeImage);
    RenderPicture(rc, content);
    if (clipped)
        rc.PopClipArea();
    if (m_pTransparencyAttributes)
        rc.PopTransparencyAttributes();
    rc.PopWorldTransform();

    V2DArrayPoint points;
    // Without a bitmap the points come from the square's dimensions alone, so the caller still
    // receives a closed curve.
    if (const VorelGDI::CLtBitmap* bitmap = rc.GetBitmap())
        TracePolygon(points, *bitmap, TraceSize, TraceSize, kTraceBackground);
    else
        CompletePolygon(points, TraceSize, TraceSize, 0, 0);
    V2DCurve curve;
    curve.AddPolyline(points);
    curve.SetIsClosed(true);
    V2DLtGeneral(content, traced).ApplyTo(curve);
    *out = curve;
}

void PictureObject::GetOutlineCurves(V2DPolyCurve& curves)
{
    // Whatever the caller had in the curves is dropped; the result is a single closed curve.
    curves.DeleteAll();
    V2DCurve curve;
    TraceOutline(&curve);
    curves.AddCurve(curve);
}

void PictureObject::GetCurves(V2DPolyCurve& curves)
{
    GetOutlineCurves(curves);
}

// ---------------------------------------------------------------- bounds and ports

void PictureObject::RecalcBoundingBoxes()
{
    // The path box is the clip's or content's extent; the bounding box adds line, border and
    // decoration to it. The two stay separate because the border and the frame fitting work from
    // the path box alone.
    DrawObject::RecalcBoundingBoxes();
    const bool clipped = HasClipArea();
    VCRect path;
    if (clipped) {
        path = VCRect(m_ClipArea.GetBBox()).Normalized();
        // The feather softens the clip's edge over this width, so the box grows by it on every
        // side: a clip 1000 wide with a feather of 200 gives a path box 1400 wide.
        path.InflateRect(m_nClipFeather, m_nClipFeather);
    } else {
        path = VCRect(GetContentRect()).Normalized();
    }
    VCRect box = path;
    const VorelGDI::CLineStyle& line = GetEffectiveLineStyle();
    if (!line.IsNone()) {
        // The line's box is taken from the curve that is really stroked: the clip outline if there
        // is one, otherwise the path rectangle.
        CRect lined = clipped ? line.GetBBox(m_ClipArea) : line.GetBBox(RECT(path));
        if (clipped)
            lined.InflateRect(m_nClipFeather, m_nClipFeather);
        box = VCRect(lined).Normalized();
    }
    if (const Border* border = GetBorder()) {
        RECT grown = box;
        border->GetBounds(grown, true);
        box.Union(VCRect(grown).Normalized());
    }
    // One decoration counts, the front one before the back one. Its box is in its own coordinates
    // and must go through its local transform, the same one RenderContent pushes to draw it.
    DrawObject* decoration = GetFrontDecoration() ? GetFrontDecoration() : GetBackDecoration();
    if (decoration) {
        RECT decorated = decoration->GetBBox(true);
        decoration->GetLocalTransform().ApplyTo(decorated);
        box.Union(VCRect(decorated).Normalized());
    }
    m_rcPathBBox = path;
    SetBounds(box, path, box);
}

void PictureObject::CreatePorts(PortArray& ports)
{
    if (HasClipArea()) {
        // A clip area without a single point of the port type leaves this false, and the picture
        // then gets the base class's ports instead of none.
        bool made = false;
        for (int c = 0; c < m_ClipArea.GetCount(); ++c) {
            const V2DCurve& curve = m_ClipArea.GetCurve(c);
            for (int i = 0; i < curve.GetPointCount(); ++i)
                if (curve.GetType(i) == kPortPointType) {
                    ports.append(new Port(this, curve.GetPoint(i)));
                    made = true;
                }
        }
        if (made)
            return;
    }
    DrawObject::CreatePorts(ports);
}
