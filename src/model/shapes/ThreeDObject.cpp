/*
 * Shows a content object as a rendered 3-D bitmap. InvalidatePreview marks the effects stale; a
 * later UpdatePreview has UpdateEffects record the content's drawing, flatten it to polygons and
 * hand these, with their fills and the scaled lengths, to the effects. Render then draws the image
 * the effects make, stretched over the box GetBBox takes from them. Two flags steer this:
 * m_bEffectsCurrent says the effects were fed since the last invalidation, m_bParametersSet that
 * parameters came in since the last feed. Text, links, anchors and merge fields are passed through
 * to the content when there is one.
 */
#include "model/shapes/ThreeDObject.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "model/IDornelDoc.h"
#include "model/ModelClock.h"
#include "model/ModelServices.h"
#include "model/kinds/KindCapabilities.h"
#include "model/pictures/PictureFieldObject.h"
#include "model/pictures/PictureObject.h"
#include "model/settings/DornelVectorRC.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/render/CVectorRC.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DOutline.h"
#include "platform/geom/V2DPolyPolyCurve.h"
#include "platform/geom/V2DPolyPolygon.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/threed/Effects.h"

IMPLEMENT_SERIAL(ThreeDObject, DrawObject, VERSIONABLE_SCHEMA | 10)
TESSARY_VISIT_ACCEPT(ThreeDObject)

namespace {

// Schema 1 ends after the effect parameters; schema 2 adds the resolution as a word behind them.
constexpr int kSchema = 2;
constexpr int kDescriptionId = 1064;
constexpr int kExportPrefixId = 3315;
// At 96 dots per inch one pixel is thus 750 units.
constexpr int kUnitsPerInch = 72000;
constexpr int kHighQualityResolution = 300;
// Update hints of the document (the object changes; a merge record changed it).
constexpr LONG kHintObjectChanges = 8;
constexpr LONG kHintMergeChanged = 21;
// The selection's outline of the content: within a unit, dark blue.
constexpr double kOutlineTolerance = 1.0;
// Blue sits in the third byte: 0xB4 is 180, with green and red at 0.
constexpr DWORD kOutlineColour = 0xB40000;
// Fully transparent white: what the traced bitmap's background becomes.
constexpr DWORD kTransparentWhite = 0x00FFFFFF;

int ReadSetting(const char16_t* key, int fallback)
{
    int value = fallback;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(key), value);
    return value;
}

bool IsPicture(const DrawObject* object)
{
    return object && object->IsKindOf(RUNTIME_CLASS(PictureObject));
}

// The content drawn into the program's recording context, placed as it
// stands in the 3-D object: its shapes in drawing order with their brushes.
std::vector<VorelGDI::CVectorRC::Shape> RecordContent(DrawObject& content, IDornelDoc* document)
{
    DornelVectorRC recorder(document);
    recorder.PushWorldTransform(content.GetLocalTransform());
    content.RenderContent(recorder);
    recorder.PopWorldTransform();
    return recorder.GetShapes();
}

// The picture flattened onto transparent white: partly transparent pixels
// blended over white and made opaque, fully transparent ones the
// background value itself; without an alpha channel, all white.
QImage FlattenOntoWhite(const QImage& source)
{
    // Straight alpha is needed here: in a premultiplied format the colours would already be scaled
    // by alpha, and the blend below would apply it twice.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const bool hasAlpha = source.hasAlphaChannel();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (!hasAlpha)
                line[x] = qRgba(255, 255, 255, 255);
            else if (a == 0)
                line[x] = kTransparentWhite;
            else if (a < 255) {
                // Adding 127 before dividing rounds to the nearest value: c = 100 at a = 128 gives
                // (12800 + 32385 + 127) / 255 = 177.
                auto over = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
                line[x] = qRgba(over(qRed(line[x])), over(qGreen(line[x])), over(qBlue(line[x])), 255);
            }
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

TESSARY_KIND_CAPABILITIES(ThreeDObject, .HasOnlyUnrotatedContent = No, .ExportPrefixId = kExportPrefixId);

ThreeDObject::ThreeDObject() : m_pEffects(std::make_unique<V3dApplet::Effects>())
{
    // The lengths start from the effects' own defaults, so an UpdateEffects before any
    // SetParameters does not set them to 0.
    m_scaleFreeLengths = {m_pEffects->GetParameters().GetLength(0), m_pEffects->GetParameters().GetLength(1),
                          m_pEffects->GetParameters().GetLength(2), m_pEffects->GetParameters().GetLength(3)};
}

ThreeDObject::ThreeDObject(const ThreeDObject& other)
    : ContentHolderObject(other), BitmapPolyFilter(other), m_pEffects(std::make_unique<V3dApplet::Effects>())
{
    CopyFromThreeD(other);
}

// Defined here, where Effects is a complete type; the header merely declares it, and unique_ptr
// cannot delete an incomplete one.
ThreeDObject::~ThreeDObject()
{
    m_pEffects.reset();
}

// Four steps to a pixel: 96 dots per inch give 72000 / 384 = 187.5, floored to 187, and 300 give
// 60. The lower limit of 1 keeps a resolution of 0 from dividing by zero.
double ThreeDObject::FlatteningTolerance(int resolution)
{
    // Whole units, as the curves are.
    return std::floor(kUnitsPerInch / (std::max(resolution, 1) * 4.0));
}

// Stores the value alone; curves already handed to the effects keep the tolerance they were
// flattened with until UpdateEffects runs again.
bool ThreeDObject::Set3dResolution(int resolution)
{
    if (resolution < 1)
        return false;
    m_nResolution = resolution;
    return true;
}

// The value waits for the next Render, which moves it into m_nResolution and sets this back to 0.
void ThreeDObject::Set3dPendingResolution(int resolution)
{
    if (resolution == 0 || resolution >= 1)
        m_nPendingResolution = resolution;
}

// ---------------------------------------------------------------- effects

void ThreeDObject::SetContentMergeField(const CString& text)
{
    if (DrawObject* content = GetContentObject())
        content->SetMergeField(text);
}

// The lengths given count as right at the present size, so the scale gathered by Transform is
// reset with them; otherwise the next UpdateEffects would multiply it in again. The flag lets
// GetBBox ask the effects for a box before that update.
void ThreeDObject::SetParameters(const V3dApplet::Parameters& parameters)
{
    m_pEffects->SetParameters(parameters);
    for (int i = 0; i < V3dApplet::Parameters::LengthCount; ++i)
        m_scaleFreeLengths[std::size_t(i)] = parameters.GetLength(i);
    ResetScale();
    m_bParametersSet = true;
}

const V3dApplet::Parameters& ThreeDObject::GetParameters() const
{
    return m_pEffects->GetParameters();
}

const V3dApplet::BaseEffects& ThreeDObject::GetEffects() const
{
    return *m_pEffects;
}

// Without content the effects keep what they had, but they still count as current afterwards.
void ThreeDObject::UpdateEffects(DrawObject* content, IDornelDoc* document)
{
    if (content) {
        std::vector<VorelGDI::CVectorRC::Shape> shapes = RecordContent(*content, document);
        // A picture gives only its bitmap-filled shape, when it has one.
        if (IsPicture(content)) {
            // The first bitmap-filled shape is taken; if there is none, all recorded shapes stay.
            auto bitmap = std::find_if(shapes.begin(), shapes.end(), [](const VorelGDI::CVectorRC::Shape& shape) {
                return shape.brush && shape.brush->GetFill().GetKind() == VorelGDI::CFill::Kind::Bitmap;
            });
            if (bitmap != shapes.end()) {
                // Moved out first, because clear destroys the element the iterator points to.
                VorelGDI::CVectorRC::Shape kept = std::move(*bitmap);
                shapes.clear();
                shapes.push_back(std::move(kept));
            }
        }
        const double tolerance = FlatteningTolerance(m_nResolution);
        std::vector<V2DOutline> outlines;
        std::vector<CRect> boxes;
        // These point into the brushes of shapes, so that vector has to outlive the calls that
        // pass them on. A skipped shape is left out of all four lists, which keeps entry i of each
        // belonging to the same shape.
        std::vector<const VorelGDI::CFill*> fills, transparencies;
        for (const VorelGDI::CVectorRC::Shape& shape : shapes) {
            // Lines a pen alone drew have no face to extrude.
            if (!shape.brush || !shape.curves.HasPoints())
                continue;
            V2DPolyPolygon polygons;
            shape.curves.ExpandAdaptive(polygons, tolerance);
            V2DOutline outline;
            outline.Add(polygons, shape.curves.IsClosed());
            boxes.push_back(outline.GetBBox());
            outlines.push_back(std::move(outline));
            fills.push_back(&shape.brush->GetFill());
            transparencies.push_back(&shape.brush->GetTransparency());
        }
        m_pEffects->SetObjectCount(int(outlines.size()));
        m_pEffects->SetOutlines(outlines, boxes);
        m_pEffects->SetFills(fills);
        m_pEffects->SetTransparencies(transparencies);
        V3dApplet::Parameters parameters = m_pEffects->GetParameters();
        // A fixed quality is left alone; otherwise 300 dots per inch and more get 3, less gets 2.
        // RenderContent may still replace it with the setting for the draw mode.
        if (parameters.GetQuality() != V3dApplet::Parameters::FixedQuality)
            parameters.SetQuality(m_nResolution >= kHighQualityResolution ? 3 : 2);
        const double scales[4] = {GetScale().GetX(), GetScale().GetX(), GetScale().GetX(), GetScale().GetX()};
        // Worked out from the kept unscaled lengths, not the effects' current ones, so repeated
        // updates do not compound the scale: 500 at a scale of 1.5 gives 750 each time.
        for (int i = 0; i < V3dApplet::Parameters::LengthCount; ++i)
            parameters.SetLength(i,
                                 int(std::lround(std::clamp(m_scaleFreeLengths[std::size_t(i)] * scales[i],
                                                            0.0, double(V3dApplet::Parameters::MaxLength)))));
        m_pEffects->SetParameters(parameters);
        InvalidateBounds(InvalidateDelay);
    }
    m_bEffectsCurrent = true;
    m_bParametersSet = false;
}

// Once fed, the source's effect lengths carry its scale, and SetParameters takes them as unscaled
// ones and resets the scale: 500 at a scale of 2 arrives as 1000. The effects are fed from the
// source's content, not this object's, and the resolution is copied before that because it decides
// the flattening.
void ThreeDObject::CopyFromThreeD(const ThreeDObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    m_bEffectsCurrent = other.m_bEffectsCurrent;
    m_bParametersSet = other.m_bParametersSet;
    m_scaleFreeLengths = other.m_scaleFreeLengths;
    m_nResolution = other.m_nResolution;
    m_nPendingResolution = other.m_nPendingResolution;
    SetParameters(other.GetParameters());
    UpdateEffects(const_cast<ThreeDObject&>(other).GetContentObject());
}

// The calls qualified with DrawObject store the values in this object itself; the
// SetWrapOutlineRect override, for one, would pass them back to the content.
void ThreeDObject::TakeContentAttributes()
{
    DrawObject* content = GetContentObject();
    if (!content)
        return;
    DrawObject::SetWrapOutlineRect(content->GetWrapOutline().GetBorders(),
                                   content->GetWrapOutline().GetWrapStyle(),
                                   content->GetWrapOutline().GetWrapToSide());
    DrawObject::SetPenFill(&content->GetEffectiveLineFill());
    DrawObject::SetPenTransparency(content->GetPenTransparency());
    DrawObject::SetBrushFill(content->GetBrushFill());
    DrawObject::SetBrushTransparency(content->GetBrushTransparency());
    DrawObject::SetLineStyle(&content->GetEffectiveLineStyle());
    DrawObject::SetBorder(content->GetBorder());
    SetObjectStyle(content->GetObjectStyle());
}

void ThreeDObject::OnColourSchemeChanged()
{
    m_pEffects->OnColourSchemeChanged();
}

// No brush is asked for, so shapes drawn with a pen alone count here, unlike in UpdateEffects.
void ThreeDObject::RecordContentOutline(DrawObject& content, V2DOutline& outline)
{
    DornelVectorRC recorder(content.GetDocument());
    content.RenderContent(recorder);
    outline.DeleteAll();
    for (const VorelGDI::CVectorRC::Shape& shape : recorder.GetShapes()) {
        V2DPolyPolygon polygons;
        shape.curves.ExpandAdaptive(polygons, kOutlineTolerance);
        outline.Add(polygons, shape.curves.IsClosed());
    }
}

void ThreeDObject::DrawContentOutline(VorelGDI::CRenderContextStack& context)
{
    DrawObject* content = GetContentObject();
    if (!content)
        return;
    V2DOutline outline;
    RecordContentOutline(*content, outline);
    context.PushWorldTransform(content->GetWorldTransform());
    context.PushPen(VorelGDI::CSurfacePen::Device(kOutlineColour));
    context.PushBrush(VorelGDI::CSurfaceBrush());
    for (int i = 0; i < outline.GetCount(); ++i) {
        const V2DPolyPolygon& polygons = outline.GetPolygons(i);
        for (int k = 0; k < polygons.GetCount(); ++k) {
            V2DArrayPoint points = polygons.GetPolygon(k);
            // Polyline does not join its ends, so a closed polygon gets its first point again: a
            // triangle is drawn with 4 points.
            if (outline.IsClosed(i) && !points.IsEmpty())
                points.Add(points[0]);
            context.Polyline(points.GetData(), points.GetSize());
        }
    }
    context.PopBrush();
    context.PopPen();
    context.PopWorldTransform();
}

void ThreeDObject::GetTracedOutline(V2DCurve& curve)
{
    // Emptied first, so that the early returns below do not leave the caller's old points in
    // place.
    curve.RemoveAll();
    int renderer = 0, quality = 0;
    // Tracing goes by the screen renderer, whatever the outline is wanted for.
    ReadRenderSettings(false, renderer, quality);
    const QImage* drawing = m_pEffects->Draw(m_nResolution, renderer);
    if (!drawing)
        return;
    const VorelGDI::CLtBitmap bitmap(FlattenOntoWhite(*drawing));
    const int width = drawing->width(), height = drawing->height();
    V2DArrayPoint points;
    TracePolygon(points, bitmap, width, height, kTransparentWhite);
    if (points.IsEmpty())
        return;
    // The bitmap's pixel rectangle onto the effects' box.
    const V2DLtGeneral toBox(m_pEffects->GetBBox(), CRect(0, 0, width, height));
    // A point at pixel 100 of a bitmap 200 wide lands halfway across the box, whatever the
    // resolution.
    toBox.ApplyTo(points);
    curve.StartCurve(points[0]);
    for (int i = 1; i < points.GetSize(); ++i)
        curve.AddLine(points[i]);
    curve.AddClose();
}

// ---------------------------------------------------------------- storing

void ThreeDObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 1 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    // The base part comes first, so that content it loads can be fed to the effects further down.
    DrawObject::Serialize(ar);
    if (ar.IsStoring()) {
        // The lengths stored are the effects' own, with the scale worked in once they were fed;
        // SetParameters resets the scale on loading, so it is not applied twice.
        V3dApplet::Parameters parameters = GetParameters();
        parameters.Serialize(ar);
        int resolution = m_nResolution;
        VCFF::SerializeAsWord(ar, resolution);
        return;
    }
    V3dApplet::Parameters parameters;
    parameters.Serialize(ar);
    SetParameters(parameters);
    if (DrawObject* content = GetContentObject())
        UpdateEffects(content, GetDocument());
    // A schema 1 stream holds no resolution, and reading one would eat into whatever follows; the
    // object then keeps the value it has.
    if (schema >= 2) {
        int resolution = DefaultResolution;
        VCFF::SerializeAsWord(ar, resolution);
        Set3dResolution(resolution);
    }
}

bool ThreeDObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        Kernel::Props::WriteInt(node, u"DPI_3d", m_nResolution, DrawEffect::GetResolution());
        IClassProperty* child = node->AddChild(u"Params");
        if (!child)
            return false;
        V3dApplet::Parameters parameters = GetParameters();
        return parameters.GetProperties(child);
    }
    // Absent, the layer effects' resolution; below 1, refused.
    int resolution = DrawEffect::GetResolution();
    Kernel::Props::ReadInt(node, u"DPI_3d", resolution, DrawEffect::GetResolution());
    Set3dResolution(resolution);
    // Missing or unreadable parameters leave the present ones in force, and the exchange still
    // succeeds.
    if (IClassProperty* child = node->FindChild(u"Params")) {
        V3dApplet::Parameters parameters;
        if (parameters.SetProperties(child))
            SetParameters(parameters);
    }
    // Comes after the resolution and the parameters, since the tolerance and the lengths depend on
    // them.
    if (DrawObject* content = GetContentObject())
        UpdateEffects(content, GetDocument());
    RebuildPorts();
    return true;
}

// ---------------------------------------------------------------- content

DrawObject* ThreeDObject::GetContentObject()
{
    // Null both without children and when the first child is no DrawObject, so the callers here
    // check before they pass anything on.
    return dynamic_cast<DrawObject*>(GetFirstChild());
}

const DrawObject* ThreeDObject::GetContentObject() const
{
    return dynamic_cast<const DrawObject*>(GetFirstChild());
}

bool ThreeDObject::IsClosedShape(bool allowThreeD) const
{
    // The content is not asked, so an open line and a closed shape give the same answer.
    return allowThreeD;
}

bool ThreeDObject::IsEmpty() const
{
    const DrawObject* content = GetContentObject();
    return content ? content->IsEmpty() : true;
}

CString ThreeDObject::GetText() const
{
    const DrawObject* content = GetContentObject();
    return content ? content->GetText() : CString();
}

Hyperlink* ThreeDObject::GetHyperlink() const
{
    const DrawObject* content = GetContentObject();
    return content ? content->GetHyperlink() : nullptr;
}

bool ThreeDObject::CanHaveHyperlink() const
{
    const DrawObject* content = GetContentObject();
    return content && content->CanHaveHyperlink();
}

CString ThreeDObject::GetDescription() const
{
    return LoadResString(kDescriptionId);
}

void ThreeDObject::OnContentAttributeSet()
{
    // Clears m_bEffectsCurrent, so that UpdatePreview records the content anew.
    InvalidatePreview(0);
}

void ThreeDObject::OnContentLinkSet()
{
    InvalidatePreview(0);
}

const CString& ThreeDObject::GetAnchorName() const
{
    const DrawObject* content = GetContentObject();
    return content ? content->GetAnchorName() : DrawObject::GetAnchorName();
}

void ThreeDObject::SetAnchorName(const CString& name)
{
    // The name goes to both, so GetAnchorName still finds it here when there is no content any
    // more.
    if (DrawObject* content = GetContentObject())
        content->SetAnchorName(name);
    DrawObject::SetAnchorName(name);
    InvalidatePreview(0);
}

AnchorInfo* ThreeDObject::GetAnchorInfo() const
{
    const DrawObject* content = GetContentObject();
    return content ? content->GetAnchorInfo() : DrawObject::GetAnchorInfo();
}

AnchorInfo* ThreeDObject::GetAnchorInfo(bool create)
{
    DrawObject* content = GetContentObject();
    return content ? content->GetAnchorInfo(create) : DrawObject::GetAnchorInfo(create);
}

// Unlike the name, the pointer goes to a single holder, the content or else this object, so that
// the two do not share one info.
AnchorInfo* ThreeDObject::SetAnchorInfo(AnchorInfo* info, bool deleteOld)
{
    DrawObject* content = GetContentObject();
    AnchorInfo* answer =
        content ? content->SetAnchorInfo(info, deleteOld) : DrawObject::SetAnchorInfo(info, deleteOld);
    InvalidatePreview(0);
    return answer;
}

bool ThreeDObject::IsMergeField() const
{
    const DrawObject* content = GetContentObject();
    return content && content->IsMergeField();
}

void ThreeDObject::SetIsMergeField(bool isMergeField)
{
    if (DrawObject* content = GetContentObject())
        content->SetIsMergeField(isMergeField);
}

const CString& ThreeDObject::GetMergeField() const
{
    // Static, because the reference returned must outlive the call.
    static const CString empty;
    const DrawObject* content = GetContentObject();
    return content ? content->GetMergeField() : empty;
}

bool ThreeDObject::IsInPhotoEditor() const
{
    const DrawObject* content = GetContentObject();
    return content ? content->IsInPhotoEditor() : DrawObject::IsInPhotoEditor();
}

// Returns this object in every case; a change in the content shows in the view update instead.
// Nothing is applied unless the content is a merge field and the document has its merge data
// active.
DrawObject* ThreeDObject::ApplyMergeRecord(bool notify)
{
    IDornelDoc* document = GetDocument();
    DrawObject* content = GetContentObject();
    if (!content || !IsMergeField() || !document || !document->IsMergeDataActive())
        return this;
    if (content->ApplyMergeRecord(notify))
        document->UpdateAllViews(nullptr, kHintMergeChanged, nullptr);
    return this;
}

void ThreeDObject::CopyFrom(const DrawObject* other)
{
    // A null pointer or an object of another class fails the cast, and this object stays as it is.
    if (const auto* threeD = dynamic_cast<const ThreeDObject*>(other))
        CopyFromThreeD(*threeD);
}

// Works on a copy, which the caller gets even if the content had nothing to replace.
DrawObject* ThreeDObject::ReplaceResource(VorelGDI::DocResource* resource)
{
    auto* copy = new ThreeDObject(*this);
    DrawObject* oldContent = copy->GetContentObject();
    DrawObject* answer = oldContent ? oldContent->ReplaceResource(resource) : nullptr;
    if (answer) {
        // The content may answer with itself and must then stay in place. A different answer takes
        // over, and the old content is unlinked before it is deleted so that the tree keeps no
        // pointer to it.
        if (answer != oldContent) {
            oldContent->Unlink();
            delete oldContent;
            copy->AppendChild(answer);
        }
        // If the answer holds content of its own, that inner object feeds the effects.
        copy->UpdateEffects(answer->GetContentObject() ? answer->GetContentObject() : answer);
    }
    copy->SetObjectID(GetObjectID());
    return copy;
}

void ThreeDObject::Transform(const V2DLtGeneral& transform)
{
    double sx = 1, sy = 1;
    transform.GetScale(sx, sy);
    // A plain move has factors of 1 by 1 and ends here, before the base class is called.
    if (!GetContentObject() || (sx == 1 && sy == 1))
        return;
    DrawObject::Transform(transform);
    // The factors are gathered in the scale and the kept lengths left alone; UpdateEffects
    // multiplies the two when it next runs.
    V2DLtScale scale = GetScale();
    scale += V2DLtScale(sx, sy);
    SetScale(scale);
    const V2DLtGeneral by(V2DLtScale(sx, sy));
    // The stored boxes follow at once, without waiting for the effects to be fed. Normalising
    // matters for a negative factor: edges 10 and 30 become -10 and -30 under -1 and are put back
    // in order.
    for (VCRect* box : {&m_rcBBox, &m_rcBaseBBox, &m_rcVisibleBBox}) {
        RECT mapped = *box;
        by.ApplyTo(mapped);
        *box = VCRect(mapped).Normalized();
    }
}

void ThreeDObject::SetWrapOutlineRect(const CRect& rect, LONG wrapStyle, LONG wrapToSide)
{
    if (DrawObject* content = GetContentObject())
        content->SetWrapOutlineRect(rect, wrapStyle, wrapToSide);
    DrawObject::SetWrapOutlineRect(rect, wrapStyle, wrapToSide);
    InvalidatePreview(0);
}

// Costs a drawing by the effects and a trace on each call, as the result is not kept.
void ThreeDObject::GetOutlineCurves(V2DPolyCurve& curves)
{
    curves.DeleteAll();
    V2DCurve traced;
    GetTracedOutline(traced);
    curves.AddCurve(traced);
}

// ---------------------------------------------------------------- bounds and drawing

VCRect ThreeDObject::GetBBox(bool normalise)
{
    // With neither flag set the effects lag behind the object, so the last box stands until they
    // are fed again.
    if (!AreBoundsValid() && (m_bEffectsCurrent || m_bParametersSet)) {
        if (GetContentObject()) {
            const VCRect box(m_pEffects->GetBBox());
            m_rcBBox = m_rcBaseBBox = m_rcPathBBox = box;
            // Set before the effect bounds are worked out, so a request for the box from in there
            // gets this one and does not start over.
            m_bBoundsValid = true;
            m_rcVisibleBBox = GetEffectBounds(box);
        } else {
            // The bounds are not marked valid here, so content added later gets its box worked
            // out.
            m_rcBBox = m_rcBaseBBox = m_rcPathBBox = m_rcVisibleBBox = VCRect(0, 0, 0, 0);
        }
    }
    return normalise ? m_rcBBox.Normalized() : m_rcBBox;
}

void ThreeDObject::InvalidatePreview(int delay)
{
    DrawObject::InvalidatePreview(delay);
    m_bEffectsCurrent = false;
}

DrawObject* ThreeDObject::UpdatePreview(int resolution, bool force)
{
    Set3dResolution(resolution);
    // A time of 0 means no waiting. The resolution above is taken over even if the call ends here.
    if (!force && GetPreviewNotBefore() != 0 && ModelClock::Now() < GetPreviewNotBefore())
        return nullptr;
    if (!IsPreviewUpToDate()) {
        // Children come first, since the effects are built from the content. Unforced, a call
        // handles one stale child and returns its answer; forced, it goes through them all and on
        // to this object.
        for (Tree* node = GetFirstChild(); node; node = node->GetNextSibling()) {
            auto* child = dynamic_cast<DrawObject*>(node);
            if (!child || child->IsPreviewUpToDate())
                continue;
            DrawObject* updated = child->UpdatePreview(resolution, force);
            if (!force)
                return updated;
        }
    }
    // Reached on a call after the one that fed the effects: the layer effects are left to do, and
    // the preview then counts as up to date. An object with stale effects so needs at least two
    // calls, forced or not.
    if (m_bEffectsCurrent) {
        const bool effects = UpdateEffectsPreview(resolution);
        m_bPreviewUpToDate = true;
        return effects ? this : nullptr;
    }
    if (IDornelDoc* document = GetDocument())
        document->UpdateAllViews(nullptr, kHintObjectChanges, this);
    DrawObject* content = GetContentObject();
    // A picture field is drawn as the picture it holds.
    if (auto* field = dynamic_cast<PictureFieldObject*>(content))
        content = field->GetInnerPicture();
    UpdateEffects(content, GetDocument());
    // Makes GetBBox fetch the box of the newly fed effects.
    m_bBoundsValid = false;
    return this;
}

// The fallbacks share renderer 1, but quality is 1 on screen and 4 in print.
void ThreeDObject::ReadRenderSettings(bool printing, int& renderer, int& quality)
{
    renderer = ReadSetting(printing ? u"Print Renderer" : u"Screen Renderer", 1);
    quality = ReadSetting(printing ? u"Print Quality" : u"Screen Quality", printing ? 4 : 1);
}

int ThreeDObject::Render(VorelGDI::CRenderContextStack& context)
{
    // Applied once, at the first drawing after it was set. The curves are not flattened again; the
    // bitmap alone gets the new resolution.
    if (m_nPendingResolution != 0) {
        Set3dResolution(m_nPendingResolution);
        m_nPendingResolution = 0;
    }
    if (HasEnabledEffects())
        RenderEffects(context);
    else
        RenderContent(context);
    RenderFormMarker(context);
    return 0;
}

int ThreeDObject::RenderContent(VorelGDI::CRenderContextStack& context)
{
    m_pEffects->SetFillsHaveTranslation();
    int renderer = 0, quality = 0;
    ReadRenderSettings(context.GetDrawMode() == VorelGDI::CRenderContext::DrawModePrint, renderer, quality);
    V3dApplet::Parameters parameters = m_pEffects->GetParameters();
    if (parameters.GetQuality() != V3dApplet::Parameters::FixedQuality &&
        parameters.GetQuality() != quality) {
        parameters.SetQuality(quality);
        // Goes to the effects directly: this class's own SetParameters would take the scaled
        // lengths as unscaled ones and reset the scale.
        m_pEffects->SetParameters(parameters);
    }
    if (const QImage* drawing = m_pEffects->Draw(m_nResolution, renderer)) {
        // The context goes on to draw other things, so both values are put back afterwards.
        const int oldQuality = context.GetDrawQuality();
        const int oldSmoothing = context.GetBitmapSmoothing();
        context.SetDrawQuality(1);
        context.SetBitmapSmoothing(ReadSetting(u"Effect Smoothing", 1) != 0 ? 1 : 0);
        // The image fills the whole box, so a higher resolution makes it finer, not larger.
        context.DrawBitmap(VorelGDI::CLtBitmap(*drawing), GetBBox());
        context.SetBitmapSmoothing(oldSmoothing);
        context.SetDrawQuality(oldQuality);
    }
    // Drawn even if the effects gave no image.
    RenderEditorMarker(context);
    return 0;
}

bool ThreeDObject::DrawFeedbackOutline(VorelGDI::CRenderContextStack&)
{
    return false;
}

const CRuntimeClass* ThreeDObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::ThreeDTool);
}

DrawObject* ThreeDObject::Clone() const
{
    return new ThreeDObject(*this);
}
