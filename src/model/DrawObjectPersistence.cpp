// The drawable's archive and property forms, and its copying operations.

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "model/AttributeRows.h"
#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/DrawObjectInternal.h"
#include "model/FrameContentFit.h"
#include "model/Hyperlink.h"
#include "model/PropertyFunctions.h"
#include "model/Selection.h"
#include "model/TreeChanges.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/styles/ObStyle.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/threads/OrderedParallelBuild.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCryptoID.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/fills/LoseShadeFill.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CArray.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CException.h"
#include "platform/raster/CLayerEffects.h"

using DrawObjectInternal::AsDrawObject;

namespace {

constexpr int kDrawObjectSchema = 32;
constexpr UINT kUnnamedLabelId = 1904;
constexpr int kTranslateAnchorName = 16;

const CString& UnnamedLabel()
{
    static const CString text = LoadResString(kUnnamedLabelId);
    return text;
}

// Reads an archive object of the expected family for a field that owns it;
// the class is checked before anything is made, and a back reference, which
// would give one object two owners, is refused.
template <typename T> std::unique_ptr<T> ReadTyped(CArchive& ar)
{
    return std::unique_ptr<T>(static_cast<T*>(ar.ReadNewObject(RUNTIME_CLASS(T))));
}

// The archive tells objects apart by address, and a shared value (a
// default) is held by many objects: each writes a copy of its own, kept
// alive with the archive so that no address comes back, and the bytes are
// those of objects that each own their values.
template <typename T> class ArchivedCopy : public CArchiveKeeper
{
public:
    explicit ArchivedCopy(T* copy) : m_pCopy(copy) {}
    const T* Get() const { return m_pCopy.get(); }

private:
    std::unique_ptr<T> m_pCopy;
};

template <typename T> void WriteHeld(CArchive& ar, const Kernel::CowPtr<T>& field)
{
    if (!field.IsShared()) {
        ar.WriteObject(field.get());
        return;
    }
    auto copy = std::make_unique<ArchivedCopy<T>>(Kernel::CowPtr<T>::CloneOf(field.get()));
    ar.WriteObject(copy->Get());
    ar.Keep(std::move(copy));
}

void SerializeFill(CArchive& ar, Kernel::CowPtr<VorelGDI::CFill>& field, bool transparency)
{
    if (ar.IsStoring()) {
        WriteHeld(ar, field);
        return;
    }
    std::unique_ptr<VorelGDI::CFill> fill = ReadTyped<VorelGDI::CFill>(ar);
    // A null stored fill is the none kind: every holder keeps a fill.
    if (!fill)
        fill.reset(transparency ? static_cast<VorelGDI::CFill*>(new VorelGDI::CTransparencyNone)
                                : new VorelGDI::CFillNone);
    field.reset(fill.release());
}

void SerializeLineStyle(CArchive& ar, Kernel::CowPtr<VorelGDI::CLineStyle>& field)
{
    if (ar.IsStoring()) {
        WriteHeld(ar, field);
        return;
    }
    std::unique_ptr<VorelGDI::CLineStyle> style = ReadTyped<VorelGDI::CLineStyle>(ar);
    if (!style)
        style.reset(new VorelGDI::CLineStyleNone);
    field.reset(style.release());
}

template <typename T> void SerializeOwned(CArchive& ar, Kernel::ClonePtr<T>& field)
{
    if (ar.IsStoring())
        ar.WriteObject(field.get());
    else
        field.reset(ReadTyped<T>(ar).release());
}

// A brush fill of a kind that carries a shade loses it, as every reader does.
void LoseShade(Kernel::CowPtr<VorelGDI::CFill>& fill)
{
    // A fill that keeps its value stays shared.
    if (fill && fill->GetShade() == std::clamp(fill->GetShade(), VorelGDI::CFill::MinShade, VorelGDI::CFill::MaxShade))
        return;
    VorelGDI::CFill* held = fill.release();
    VorelGDI::LoseShadeFill(held);
    fill.reset(held);
}

void SerializeFlag(CArchive& ar, bool& value)
{
    VCFF::SerializeAsBool(ar, value);
}

// The object of the key, written unless it is none (or null) and not
// asked for. Read: a new object of the family replaces the field; a null
// stored object gives the none kind; anything unreadable keeps it.
template <typename T, typename None>
void ExchangeAttribute(PropertyExchange& ex, const char16_t* key, Kernel::CowPtr<T>& field,
                       bool writeNone = false)
{
    if (ex.IsStoring()) {
        // Writing only reads the object, but the handler interface is not
        // const; a shared value is safe to hand over.
        if ((field && !field->IsNone()) || writeNone)
            WriteObjectProperty(ex.GetNode(), key, const_cast<T*>(field.get()));
        return;
    }
    // Read on its own, so that a shared old value is not cloned only to be
    // dropped.
    T* value = nullptr;
    ReadObjectProperty(ex.GetNode(), key, value);
    if (value)
        field.reset(value);
    else if (!field)
        // No object at all and no old one: the field holds the none kind.
        field.reset(new None);
}

// A value stored as one variant, written when `write` says so. Read back
// through `fromVariant`, whose false refuses the whole read; a missing key
// runs `missing`.
template <typename ToVariant, typename FromVariant, typename Missing>
bool ExchangeVariant(PropertyExchange& ex, const char16_t* key, bool write, ToVariant&& toVariant,
                     FromVariant&& fromVariant, Missing&& missing)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        if (write)
            node->SetValue(key, toVariant());
        return true;
    }
    CVariant value;
    if (node->GetValue(key, value))
        return fromVariant(value);
    missing();
    return true;
}

// A copy made through the property form of the document's pass; null when
// nothing was read back.
DrawObject* CopyThroughProperties(IDornelDoc* document, const DrawObject* object)
{
    Selection copies;
    Selection(document, const_cast<DrawObject*>(object)).CopyPropertiesInto(copies);
    // Anything past the first would be left without an owner.
    for (int i = 1; i < copies.GetCount(); ++i)
        delete copies.GetAt(i);
    return copies.GetAt(0);
}

bool IsAnimatedGif(const VorelGDI::DocResource* resource)
{
    return resource && resource->IsKindOf(RUNTIME_CLASS(AnimatedGIFResource));
}

// The class name of the picture kind that shows the resource, or null. The
// picture kinds register themselves by name when they are linked in.
const char* PictureKindFor(const VorelGDI::DocResource* resource)
{
    if (resource->IsKindOf(RUNTIME_CLASS(VorelGDI::MetafileResource)))
        return "MetaFileObject";
    if (resource->IsKindOf(RUNTIME_CLASS(VorelGDI::BitmapResource)))
        return "BitmapObject";
    if (resource->IsKindOf(RUNTIME_CLASS(VorelGDI::EPSResource)))
        return "EPSObject";
    if (IsAnimatedGif(resource))
        return "AnimatedGIFObject";
    if (resource->IsKindOf(RUNTIME_CLASS(VorelGDI::SMetaFileResource)))
        return "SMetaFileObject";
    return nullptr;
}

// A new drawable of the registered class of that name; the picture kinds
// register themselves, so one not linked in gives null.
DrawObject* NewPictureKind(const char* className)
{
    const CRuntimeClass* cls = className ? CRuntimeClass::FromName(className) : nullptr;
    if (!cls || !cls->IsDerivedFrom(RUNTIME_CLASS(DrawObject)))
        return nullptr;
    std::unique_ptr<CObject> made(cls->CreateObject());
    auto* picture = dynamic_cast<DrawObject*>(made.get());
    if (picture)
        made.release();
    return picture;
}

// The document of an archive or pass, as the kernel's document interface.
IDocument* AsPassDocument(CDocument* document)
{
    return dynamic_cast<IDocument*>(document);
}

// Records a read object with the document's export-name registry, when the
// document offers one.
void RecordExportName(IDocument* document, const DrawObject* object)
{
    if (!document)
        return;
    // An object built on another thread is recorded as its list is taken,
    // by its name: a list that fails may be gone by then.
    OrderedParallelBuild::DoInOrder(
        [document, name = object->GetObjectID(), prefix = LoadResString(object->GetExportPrefixId())] {
            if (auto* names = static_cast<HtmlIdAllocator*>(document->QueryService(IDocument::ExportNameRegistry)))
                names->RecordExportName(name, prefix);
        });
}

// The wrap outline as one value of the drawable, compared and varied
// through its own table.
struct WrapValue : Attr::PlainValue<WrapOutline>
{
    bool Equal(const WrapOutline& a, const WrapOutline& b) const
    {
        return WrapOutline::GetAttributeTable().Equal(a, b, Attr::Copied);
    }
    WrapOutline Other(const WrapOutline&, int seed) const
    {
        WrapOutline outline;
        const auto& table = WrapOutline::GetAttributeTable();
        for (std::size_t row = 0; row < table.GetCount(); ++row)
            table.SetOther(outline, row, seed);
        return outline;
    }
};

} // namespace

// The runs of the drawable's table that the property form writes between
// its hand-written keys, in the form's order, each named by the key of its
// first row. A run ends where the next begins, the last at the table's end
// (rows kept in memory only are not written), so a row added inside a run
// needs no other change.
namespace DrawObjectRows {
enum Run : std::size_t
{
    WrapFlags,
    Clip,
    Label,
    Anchor,
    Fitting,
    Ids,
    RunCount
};
constexpr const char16_t* kRunStarts[RunCount] = {u"IsCustomWrapOutline", u"ClipFeather", u"Label",
                                                   u"Locked", u"IsMergeField", u"ObjectID"};

struct Bounds
{
    std::size_t begin = 0, end = 0;
};

// Where each run stands in the table, found once.
const std::array<Bounds, RunCount>& RunBounds(const AttributeTable<DrawObject>& table)
{
    static const std::array<Bounds, RunCount> bounds = [&table] {
        std::array<Bounds, RunCount> found{};
        const auto& rows = table.Rows();
        std::size_t next = 0;
        for (std::size_t run = 0; run < RunCount; ++run) {
            while (next < rows.size() && std::u16string_view(rows[next]->Key()) != kRunStarts[run])
                ++next;
            // A start missing or out of order, or a row of the form before
            // the first run, would leave rows out of the form.
            Q_ASSERT(next < rows.size());
            for (std::size_t before = 0; run == 0 && before < next; ++before)
                Q_ASSERT(!rows[before]->Has(Attr::Property));
            found[run].begin = next;
            if (run > 0)
                found[run - 1].end = next;
        }
        found[RunCount - 1].end = rows.size();
        return found;
    }();
    return bounds;
}

bool Exchange(const AttributeTable<DrawObject>& table, PropertyExchange& ex, DrawObject& object, Run run)
{
    const Bounds& bounds = RunBounds(table)[run];
    return Attributes::Exchange(table, ex, object, bounds.begin, bounds.end);
}
} // namespace DrawObjectRows

const AttributeTable<DrawObject>& DrawObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = DrawObject;
    constexpr unsigned Form = Property | Copied;
    constexpr unsigned Kept = Form | Archive;
    // The rows stand in the property form's order; each archive schema
    // appended its values.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(DrawObject), nullptr, ArchiveBySchema{},
        // The archive's opening: the tree, the geometry and the painting
        // attributes, each in a form of its own.
        Step<Self>(u"Tree", 0, [](CArchive& ar, Self& o, int) { o.Tree::Serialize(ar); }),
        Step<Self>(u"Bounds", 0, [](CArchive& ar, Self& o, int schema) { o.SerializeBounds(ar, schema); }),
        Step<Self>(u"Transform", 0, [](CArchive& ar, Self& o, int) { o.m_Transform.Serialize(ar); }),
        Step<Self>(u"Scale", 0, [](CArchive& ar, Self& o, int) { o.m_Scale.Serialize(ar); }),
        Step<Self>(u"Size", 0, [](CArchive& ar, Self& o, int) { VCFF::Serialize(ar, static_cast<SIZE&>(o.m_Size)); }),
        Step<Self>(u"BrushFill", 0,
                   [](CArchive& ar, Self& o, int) {
                       SerializeFill(ar, o.m_Attributes.m_pBrushFill, false);
                       LoseShade(o.m_Attributes.m_pBrushFill);
                   }),
        Step<Self>(u"BrushTransparency", 0,
                   [](CArchive& ar, Self& o, int) { SerializeFill(ar, o.m_Attributes.m_pBrushTransparency, true); }),
        Step<Self>(u"PenFill", 0,
                   [](CArchive& ar, Self& o, int) { SerializeFill(ar, o.m_Attributes.m_pPenFill, false); }),
        Step<Self>(u"PenTransparency", 0,
                   [](CArchive& ar, Self& o, int) { SerializeFill(ar, o.m_Attributes.m_pPenTransparency, true); }),
        Step<Self>(u"LineStyle", 0,
                   [](CArchive& ar, Self& o, int) { SerializeLineStyle(ar, o.m_Attributes.m_pLineStyle); }),
        Step<Self>(u"WrapOutline", 0, [](CArchive& ar, Self& o, int) { o.m_WrapOutline.Serialize(ar); }),
        // Wrap flags.
        Field(&Self::m_bCustomWrapOutline, u"IsCustomWrapOutline", Bool{}, false, Kept),
        Field(&Self::m_bCropToWrap, u"IsCropToWrap", Bool{}, false, Kept),
        Step<Self>(u"Hyperlink", 0, [](CArchive& ar, Self& o, int) { SerializeOwned(ar, o.m_pHyperlink); }),
        Step<Self>(u"ClipArea", 0, [](CArchive& ar, Self& o, int schema) { o.SerializeClipArea(ar, schema); }),
        // Clip.
        FieldSetBy(&Self::m_nClipFeather, &Self::SetClipFeather, u"ClipFeather", Int{}, 0, Form | SnapshotFull),
        // Web export.
        Step<Self>(u"WebExportInfo", 0, [](CArchive& ar, Self& o, int) { SerializeOwned(ar, o.m_pWebExportInfo); }),
        Field(&Self::m_strLabel, u"Label", String{}, UnnamedLabel(), Kept),
        Step<Self>(u"Effects", 7, [](CArchive& ar, Self& o, int) { o.SerializeEffects(ar); }),
        Step<Self>(u"Border", 8, [](CArchive& ar, Self& o, int) { SerializeOwned(ar, o.m_Attributes.m_pBorder); }),
        Step<Self>(u"ObsoleteText", 9, 13,
                   [](CArchive& ar, Self&, int) {
                       CString obsolete;
                       VCFF::Serialize(ar, obsolete);
                   }),
        Field(&Self::m_bLocked, u"Locked", Bool{}, false, Kept).Stored(10),
        Field(&Self::m_strAnchorName, u"AnchorName", String{}, CString(), Kept).Stored(12),
        Step<Self>(u"ObStyleId", 13, [](CArchive& ar, Self& o, int schema) { o.SerializeStyleId(ar, schema); }),
        Step<Self>(u"HiddenObject", 14, [](CArchive& ar, Self& o, int) { o.SerializeHiddenObject(ar); }),
        // Data merge and frame fitting.
        Field(&Self::m_bIsMergeField, u"IsMergeField", Bool{}, false, Kept).Stored(17),
        Field(&Self::m_bIsFrameObject, u"IsFrameObject", Bool{}, false, Kept).Stored(17),
        Field(&Self::m_bNoScale, u"NoScale", Bool{}, false, Kept | SnapshotFull).Stored(31),
        Field(&Self::m_bStretchToFit, u"StretchToFit", Bool{}, false, Kept | SnapshotFull).Stored(17),
        Field(&Self::m_bScaleToFitMin, u"ScaleToFitMin", Bool{}, false, Kept | SnapshotFull).Stored(17),
        Field(&Self::m_bScaleToFitMax, u"ScaleToFitMax", Bool{}, true, Kept | SnapshotFull).Stored(27),
        // Older schemas knew no fit to the maximum.
        Step<Self>(u"NoScaleToFitMax", 0, 27, [](CArchive&, Self& o, int) { o.m_bScaleToFitMax = false; }),
        Field(&Self::m_nFrameAlignment, u"FrameAlignment", Long{}, 4, Kept | SnapshotFull).Stored(17),
        Field(&Self::m_nOutlineApply, u"OutlineApply", Long{}, 15, Kept).Stored(18),
        Step<Self>(u"Annotations", 20, [](CArchive& ar, Self& o, int) { o.m_pAnnotations->SerializeAnnotations(ar); }),
        Step<Self>(u"ObsoleteFlag", 21, 23,
                   [](CArchive& ar, Self&, int) {
                       bool obsolete = false;
                       VCFF::Serialize(ar, obsolete);
                   }),
        Step<Self>(u"ObsoleteFlagAndLong", 22, 23,
                   [](CArchive& ar, Self&, int) {
                       bool obsoleteFlag = false;
                       LONG obsoleteLong = 0;
                       VCFF::Serialize(ar, obsoleteFlag);
                       VCFF::Serialize(ar, obsoleteLong);
                   }),
        Step<Self>(u"WebFormObjectInfo", 23, [](CArchive& ar, Self& o, int) { o.SerializeWebFormInfo(ar); }),
        Field(&Self::m_bAttachedToBottom, u"IsAttachedToBottom", Bool{}, false, Kept).Stored(25),
        Step<Self>(u"Connections", 28, [](CArchive& ar, Self& o, int) { o.Connectable::Serialize(ar); }),
        FieldSetBy(&Self::m_nPossStickiness, &Self::SetPossStickiness, u"PossStickiness", Byte{}, BYTE(0),
                   Kept | Snapshot)
            .Stored(29),
        FieldSetBy(&Self::m_nStickiness, &Self::SetStickiness, u"Stickiness", Byte{}, BYTE(0), Kept | Snapshot)
            .Stored(29),
        Field(&Self::m_strMergeField, u"MergeField", String{}, CString(), Kept).Stored(17),
        // Export names.
        Field(&Self::m_strObjectID, u"ObjectID", String{}, CString(), Kept).Stored(24),
        Field(&Self::m_nWriteIdObject, u"WriteIdObject", Long{}, 0, Kept).Stored(26),
        Field(&Self::m_nWriteIdColumn, u"WriteIdColumn", Long{}, 0, Kept).Stored(26),
        Field(&Self::m_nWriteIdRow, u"WriteIdRow", Long{}, 0, Kept).Stored(26),
        Field(&Self::m_nWriteIdCell, u"WriteIdCell", Long{}, 0, Kept).Stored(26),
        Step<Self>(u"AnchorInfo", 32, [](CArchive& ar, Self& o, int) { o.SerializeAnchorInfo(ar); }),
        // Kept in memory only.
        Field(&Self::m_bClipFromWrap, u"ClipFromWrap", Attr::Kept<bool>{}, false, Copied),
        Field(&Self::m_bDropHighlight, u"DropHighlight", Attr::Kept<bool>{}, false, Copied),
        Field(&Self::m_nBottomOffset, u"BottomOffset", Attr::Kept<int>{}, 0, Copied),
        Field(&Self::m_bHasRotationCentre, u"HasRotationCentre", Attr::Kept<bool>{}, false, Copied),
        Field(&Self::m_ptRotationCentre, u"RotationCentre", Attr::Kept<CPoint>{}, CPoint(), Copied),
        // Its own property form is written by hand, as a child.
        Field(&Self::m_WrapOutline, u"WrapOutline", WrapValue{}, WrapOutline(), Copied | SnapshotFull));
    return table;
}

// ---------------------------------------------------------------- archive form

void DrawObject::Serialize(CArchive& ar)
{
    int schema = kDrawObjectSchema;
    VCFF::SerializeSchema(ar, schema);
    const bool storing = ar.IsStoring();
    if (!storing && (schema < 0 || schema > kDrawObjectSchema))
        throw CArchiveException(CArchiveException::badSchema);
    if (storing && !m_bBoundsValid)
        GetBBox();

    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);

    if (!storing) {
        VCTranslate::Translate(m_strLabel, VCTranslate::ObjectLabel);
        if (schema >= 12)
            VCTranslate::Translate(m_strAnchorName, kTranslateAnchorName);
        // Before anchor records, the anchor's name was its title.
        if (schema < 32)
            SetAnchorInfo(new AnchorInfo(true, m_strAnchorName, false, false, CString()), true);
        OnDrawObjectSchemaRead(schema);
        ReapplyFitFlags();
        RecordExportName(AsPassDocument(ar.m_pDocument), this);
    }
    if (IDocument* document = AsPassDocument(ar.m_pDocument))
        document->StepProgress();
}

void DrawObject::SerializeBounds(CArchive& ar, int schema)
{
    const bool storing = ar.IsStoring();
    RECT box = m_rcBBox;
    VCFF::Serialize(ar, box);
    // Boxes an older schema lacks start as the bounding box; the bounds are
    // recomputed before anything uses them.
    RECT pathBox = storing ? RECT(m_rcPathBBox) : box;
    RECT visibleBox = storing ? RECT(m_rcVisibleBBox) : box;
    RECT baseBox = storing ? RECT(m_rcBaseBBox) : box;
    if (schema >= 30)
        VCFF::Serialize(ar, pathBox);
    if (schema >= 7)
        VCFF::Serialize(ar, visibleBox);
    if (schema >= 11)
        VCFF::Serialize(ar, baseBox);
    if (!storing) {
        m_rcBBox = box;
        m_rcPathBBox = pathBox;
        m_rcVisibleBBox = visibleBox;
        m_rcBaseBBox = baseBox;
        m_bBoundsValid = schema >= 30;
    }
}

void DrawObject::SerializeClipArea(CArchive& ar, int schema)
{
    if (schema >= 15 || ar.IsStoring()) {
        m_ClipArea.Serialize(ar);
    } else if (schema >= 6) {
        V2DCurve curve;
        curve.Serialize(ar);
        m_ClipArea.DeleteAll();
        if (curve.GetPointCount() > 0)
            m_ClipArea.AddCurve(curve);
    } else {
        CArray<CPoint> points;
        points.Serialize(ar);
        m_ClipArea.DeleteAll();
        if (!points.IsEmpty()) {
            V2DCurve curve;
            curve.AddPolyline(points.GetData(), static_cast<int>(points.GetSize()));
            m_ClipArea.AddCurve(curve);
        }
    }
}

void DrawObject::SerializeStyleId(CArchive& ar, int schema)
{
    VCCryptoID id = m_pObjectStyle ? m_pObjectStyle->GetId() : VCCryptoID();
    if (schema >= 16)
        id.Serialize(ar);
    else
        id.SerializeFromDWORD(ar);
    if (ar.IsLoading() && !id.IsNull() && !m_pObjectStyle) {
        auto* style = new ObStyle;
        style->SetId(id);
        SetObjectStyle(style);
    }
}

void DrawObject::SerializeHiddenObject(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteObject(m_pHiddenObject);
        return;
    }
    std::unique_ptr<DrawObject> hidden;
    {
        // Hidden objects nest as children do.
        const CArchiveNesting level(ar, RUNTIME_CLASS(Tree), kMaxArchiveDepth);
        hidden = ReadTyped<DrawObject>(ar);
    }
    SetHiddenObject(hidden.release());
    if (m_pHiddenObject)
        m_pHiddenObject->RelinkChildren();
}

void DrawObject::SerializeWebFormInfo(CArchive& ar)
{
    bool present = m_pWebFormObjectInfo != nullptr;
    VCFF::Serialize(ar, present);
    if (present)
        GetWebFormObjectInfo(true)->Serialize(ar);
}

void DrawObject::SerializeAnchorInfo(CArchive& ar)
{
    CString title = m_pAnchorInfo ? m_pAnchorInfo->GetAnchorTitle() : CString();
    bool include = m_pAnchorInfo && m_pAnchorInfo->GetIncludeAnchorInNav();
    VCFF::Serialize(ar, title);
    VCFF::Serialize(ar, include);
    if (ar.IsLoading()) {
        // Stored titles hold placeholder tokens, shown as the words.
        DecodeHtmlPlaceholders(title);
        SetAnchorInfo(include ? new AnchorInfo(true, title, false, false, CString()) : nullptr, true);
    }
}

void DrawObject::ReapplyFitFlags()
{
    // Read flags may break the rule that only one is set: the last set in
    // this order wins.
    const bool max = m_bScaleToFitMax;
    const bool min = m_bScaleToFitMin;
    const bool stretch = m_bStretchToFit;
    const bool noScale = m_bNoScale;
    SetScaleToFitMax(max);
    SetScaleToFitMin(min);
    SetStretchToFit(stretch);
    SetNoScale(noScale);
}

// ---------------------------------------------------------------- property form

bool DrawObject::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    const bool storing = ex.IsStoring();
    VCClassPropertySession* session = node->GetSession();
    if (storing) {
        const bool withChildren = !session || session->GetChildlessObject() != static_cast<const IPropHandler*>(this);
        if (withChildren)
            Tree::ExchangeProperties(ex);
        GetEffectProperties(node);
        m_pAnnotations->WriteAnnotationProperties(node);
        WriteUserPorts(node);
    } else {
        if (!Tree::ExchangeProperties(ex))
            return false;
        SetEffectProperties(node);
        if (!m_pAnnotations->ReadAnnotationProperties(node))
            return false;
        ReadUserPorts(node);
    }
    const bool read = ExchangeOwnKeys(ex);
    if (!storing && !read)
        return false;
    if (!storing) {
        LoseShade(m_Attributes.m_pBrushFill);
        VCTranslate::Translate(m_strLabel, VCTranslate::ObjectLabel);
        VCTranslate::Translate(m_strAnchorName, kTranslateAnchorName);
        if (m_pHiddenObject)
            m_pHiddenObject->RelinkChildren();
        ReapplyFitFlags();
        if (session)
            RecordExportName(session->GetDocument(), this);
    }
    if (session)
        session->StepProgress();
    return true;
}

bool DrawObject::ExchangeOwnKeys(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    const bool storing = ex.IsStoring();

    // Each box left out equals the one it defaults to.
    if (storing && !m_bBoundsValid)
        GetBBox();
    RECT box = m_rcBBox;
    Exchange(ex, u"BBox", box, RECT{0, 0, 0, 0});
    RECT pathBox = storing ? RECT(m_rcPathBBox) : box;
    Exchange(ex, u"PathBBox", pathBox, box);
    RECT baseBox = storing ? RECT(m_rcBaseBBox) : box;
    Exchange(ex, u"BaseBBox", baseBox, box);
    RECT visibleBox = storing ? RECT(m_rcVisibleBBox) : baseBox;
    Exchange(ex, u"VisibleBBox", visibleBox, baseBox);
    if (!storing) {
        m_rcBBox = box;
        m_rcPathBBox = pathBox;
        m_rcBaseBBox = baseBox;
        m_rcVisibleBBox = visibleBox;
        m_bBoundsValid = true;
    }

    // The transform and the size are left out at the identity and at zero.
    const bool fills = node->FillsDefaults();
    const bool all = node->WritesAllValues();
    if (!ExchangeVariant(
            ex, u"Transform", all || !m_Transform.IsIdentity(), [this] { return m_Transform.ToVariant(); },
            [this](const CVariant& value) { return m_Transform.FromVariant(value); },
            [this, fills] {
                if (fills)
                    m_Transform.SetToIdentity();
            }))
        return false;
    Exchange(ex, u"Scale", m_Scale);
    if (!ExchangeVariant(
            ex, u"Size", all || m_Size.cx != 0 || m_Size.cy != 0,
            [this] { return CVariant(static_cast<const SIZE&>(m_Size)); },
            [this](const CVariant& value) {
                SIZE size{};
                if (!value.ToSize(size))
                    return false;
                m_Size = size;
                return true;
            },
            [this, fills] {
                if (fills)
                    m_Size = CSize(0, 0);
            }))
        return false;

    // A brush fill of the none kind is still written when it carries a shade.
    ExchangeAttribute<VorelGDI::CFill, VorelGDI::CFillNone>(ex, u"BrushFill", m_Attributes.m_pBrushFill,
                                                            m_Attributes.m_pBrushFill &&
                                                                m_Attributes.m_pBrushFill->GetShade() != 0);
    ExchangeAttribute<VorelGDI::CFill, VorelGDI::CTransparencyNone>(ex, u"BrushTransparency",
                                                                    m_Attributes.m_pBrushTransparency);
    ExchangeAttribute<VorelGDI::CFill, VorelGDI::CFillNone>(ex, u"PenFill", m_Attributes.m_pPenFill);
    ExchangeAttribute<VorelGDI::CFill, VorelGDI::CTransparencyNone>(ex, u"PenTransparency",
                                                                    m_Attributes.m_pPenTransparency);
    // The line is written even when there is none: a new object has one,
    // which a missing key would leave in place.
    ExchangeAttribute<VorelGDI::CLineStyle, VorelGDI::CLineStyleNone>(ex, u"LineStyle", m_Attributes.m_pLineStyle,
                                                                      true);

    if (storing) {
        WriteEmbeddedProperties(node, &m_WrapOutline, u"WrapOutline");
    } else if (IClassProperty* wrap = node->FindChild(u"WrapOutline")) {
        if (!m_WrapOutline.SetProperties(wrap))
            return false;
    } else {
        m_WrapOutline.ResetWrapOutline();
    }
    const auto& table = GetAttributeTable();
    DrawObjectRows::Exchange(table, ex, *this, DrawObjectRows::WrapFlags);
    ExchangeObject(ex, u"Hyperlink", m_pHyperlink);
    if (storing) {
        if (m_ClipArea.GetCount() > 0)
            WriteEmbeddedProperties(node, &m_ClipArea, u"ClipArea");
    } else if (IClassProperty* clip = node->FindChild(u"ClipArea")) {
        if (!m_ClipArea.SetProperties(clip))
            return false;
    } else {
        m_ClipArea.DeleteAll();
    }
    DrawObjectRows::Exchange(table, ex, *this, DrawObjectRows::Clip);
    ExchangeObject(ex, u"WebExportInfo", m_pWebExportInfo);
    DrawObjectRows::Exchange(table, ex, *this, DrawObjectRows::Label);
    ExchangeObject(ex, u"Border", m_Attributes.m_pBorder);
    ExchangeObject(ex, u"FrontDecoration", m_Attributes.m_pFrontDecoration);
    ExchangeObject(ex, u"BackDecoration", m_Attributes.m_pBackDecoration);
    DrawObjectRows::Exchange(table, ex, *this, DrawObjectRows::Anchor);
    ExchangeObject(ex, u"AnchorInfo", m_pAnchorInfo);
    if (!storing && !m_pAnchorInfo) {
        // The keys of documents written before the anchor record existed.
        bool include = false;
        CString title;
        ReadBoolProperty(node, u"IncludeAnchorInNav", include, false);
        ReadStringProperty(node, u"AnchorTitle", title);
        if (include)
            m_pAnchorInfo = std::make_unique<AnchorInfo>(true, title, false, false, CString());
    }
    if (storing) {
        if (m_pObjectStyle) {
            VCCryptoID id = m_pObjectStyle->GetId();
            WriteEmbeddedProperties(node, &id, u"ObStyleId");
        }
    } else if (IClassProperty* styleNode = node->FindChild(u"ObStyleId")) {
        VCCryptoID id;
        if (!id.SetProperties(styleNode))
            return false;
        auto* style = new ObStyle;
        style->SetId(id);
        SetObjectStyle(style);
    }
    // Read apart so that the old chain goes as a whole.
    DrawObject* hidden = storing ? m_pHiddenObject : nullptr;
    if (ExchangeObject(ex, u"HiddenObject", hidden) && !storing)
        SetHiddenObject(hidden);
    DrawObjectRows::Exchange(table, ex, *this, DrawObjectRows::Fitting);
    // Left out when it is where the centre would be without it, whatever
    // the pass asks; a missing one means there is none.
    const bool ownCentre =
        m_bHasRotationCentre && m_ptRotationCentre != m_rcPathBBox.Normalized().CenterPoint();
    if (!ExchangeVariant(
            ex, u"RotationCentre", ownCentre,
            [this] { return CVariant(static_cast<const POINT&>(m_ptRotationCentre)); },
            [this](const CVariant& value) {
                POINT centre{};
                if (!value.ToPoint(centre))
                    return false;
                m_ptRotationCentre = centre;
                m_bHasRotationCentre = true;
                return true;
            },
            [this] { m_bHasRotationCentre = false; }))
        return false;
    if (storing) {
        if (m_pWebFormObjectInfo)
            WriteEmbeddedProperties(node, m_pWebFormObjectInfo.get(), u"WebFormObjectInfo");
    } else if (IClassProperty* form = node->FindChild(u"WebFormObjectInfo")) {
        if (!GetWebFormObjectInfo(true)->SetProperties(form))
            return false;
    }
    DrawObjectRows::Exchange(table, ex, *this, DrawObjectRows::Ids);
    return true;
}

// ---------------------------------------------------------------- copying

DrawObject* DrawObject::Clone() const
{
    return new DrawObject(*this);
}

DrawObject* DrawObject::Duplicate(const DrawObject* object)
{
    if (!object)
        return nullptr;
    // A text kind's story travels only in its property form; a copy made
    // field by field would come without its text.
    // Text frames likewise: their clones are geometry snapshots without a
    // layout, columns or text.
    // Artistic text too: its clones share the original's text.
    if (object->HasText() || IsKindOfNamed(object, "Frame") || IsKindOfNamed(object, "ArtTextObject")) {
        std::unique_ptr<DrawObject> copy(CopyThroughProperties(nullptr, object));
        if (copy && copy->GetRuntimeClass() == object->GetRuntimeClass()) {
            copy->m_pObjectStyle = object->m_pObjectStyle;
            return copy.release();
        }
    }
    std::unique_ptr<DrawObject> clone(object->Clone());
    if (!clone || clone->GetRuntimeClass() == object->GetRuntimeClass())
        return clone.release();
    // The kind did not override Clone: a new object of its class copies it.
    const CRuntimeClass* cls = object->GetRuntimeClass();
    std::unique_ptr<CObject> made(cls->CreateObject());
    auto* copy = dynamic_cast<DrawObject*>(made.get());
    if (!copy)
        return clone.release();
    made.release();
    copy->CopyFrom(object);
    return copy;
}

DrawObject* DrawObject::DuplicateThroughDocument(IDornelDoc* document, const DrawObject* object)
{
    if (!object)
        return nullptr;
    if (!document)
        document = const_cast<IDornelDoc*>(object->GetDocument());
    if (!document)
        return nullptr;
    DrawObject* copy = CopyThroughProperties(document, object);
    if (!copy)
        AfxThrowInvalidArgException();
    return copy;
}

DrawObject* DrawObject::CopyDecoration(IDornelDoc* document, const DrawObject* decoration)
{
    // An object of no document yet, or a decoration the form cannot carry,
    // is copied by class: none is lost, and a copy constructor never throws
    // halfway.
    if (!decoration)
        return nullptr;
    if (document) {
        if (DrawObject* copy = CopyThroughProperties(document, decoration))
            return copy;
    }
    return Duplicate(decoration);
}

void DrawObject::CopyFrom(const DrawObject* other)
{
    if (!other || other == this)
        return;
    DrawEffect::CopyFrom(*other);
    m_pAnnotations->CopyAnnotationsFrom(*other->m_pAnnotations);
    CopyPortsFrom(*other);
    Attributes::Copy(GetAttributeTable(), *this, *other);

    m_ClipArea = other->m_ClipArea;
    m_rcBBox = other->m_rcBBox;
    m_rcPathBBox = other->m_rcPathBBox;
    m_rcBaseBBox = other->m_rcBaseBBox;
    m_rcVisibleBBox = other->m_rcVisibleBBox;
    m_bBoundsValid = other->m_bBoundsValid.load();
    m_Transform = other->m_Transform;
    TreeChanges::Note();
    m_Size = other->m_Size;
    m_Scale = other->m_Scale;
    m_pObjectStyle = other->m_pObjectStyle;

    m_pAnchorInfo.reset(other->m_pAnchorInfo ? new AnchorInfo(*other->m_pAnchorInfo) : nullptr);
    m_pWebExportInfo = other->m_pWebExportInfo;

    // Decorations go through the document's property form, this object's
    // or the other's.
    IDornelDoc* document = GetDocument();
    if (!document)
        document = const_cast<IDornelDoc*>(other->GetDocument());
    m_Attributes.CopyFrom(other->m_Attributes, document);

    m_pHyperlink = other->m_pHyperlink;

    DeleteHiddenChain();
    DrawObject* last = nullptr;
    for (const Tree* node = other->m_pHiddenObject; node; node = node->GetNextSibling()) {
        DrawObject* copy = Duplicate(AsDrawObject(node));
        if (!copy)
            continue;
        if (last)
            last->InsertAfter(copy);
        else
            m_pHiddenObject = copy;
        last = copy;
    }

    m_pWebFormObjectInfo.reset();
    if (other->m_pWebFormObjectInfo)
        *GetWebFormObjectInfo(true) = *other->m_pWebFormObjectInfo;
}

DrawObject* DrawObject::CreatePictureObjectForResource(VorelGDI::DocResource* resource)
{
    if (!resource)
        return nullptr;
    std::unique_ptr<DrawObject> picture(NewPictureKind(PictureKindFor(resource)));
    if (picture)
        picture->TakeResource(resource);
    return picture.release();
}

DrawObject* DrawObject::MakePictureObjectForResource(VorelGDI::DocResource* resource)
{
    std::unique_ptr<DrawObject> picture(
        NewPictureKind(resource ? PictureKindFor(resource) : "PictureObject"));
    if (!picture)
        return nullptr;
    picture->CopyFrom(this);
    if (auto* eps = dynamic_cast<VorelGDI::EPSResource*>(resource))
        eps->CreatePreview();
    if (resource)
        picture->TakeResource(resource);
    return picture.release();
}

DrawObject* DrawObject::ReplaceResource(VorelGDI::DocResource* resource)
{
    if (IsFrameObject() && IsAnimatedGif(resource))
        return nullptr;
    return TransferPlacement(MakePictureObjectForResource(resource));
}

DrawObject* DrawObject::TransferPlacement(DrawObject* n)
{
    if (!n)
        return nullptr;

    // Lines and borders would widen the boxes the placement is taken from.
    std::unique_ptr<VorelGDI::CLineStyle> keptLine;
    // Taking the line off and back on files the current line and pen as the
    // saved ones; both objects get their own saved ones back afterwards.
    Kernel::CowPtr<VorelGDI::CLineStyle> savedLines[2];
    Kernel::CowPtr<VorelGDI::CFill> savedPens[2];
    DrawObject* const lined[2] = {this, n};
    if (!GetEffectiveLineStyle().IsNone()) {
        keptLine.reset(m_Attributes.m_pLineStyle->Clone());
        for (int i = 0; i < 2; ++i) {
            savedLines[i] = lined[i]->m_Attributes.m_pSavedLineStyle;
            savedPens[i] = lined[i]->m_Attributes.m_pSavedPenFill;
        }
        SetLineStyle(nullptr);
        n->SetLineStyle(nullptr);
    }
    std::unique_ptr<Border> keptBorder;
    if (m_Attributes.m_pBorder) {
        keptBorder.reset(m_Attributes.m_pBorder->Clone());
        SetBorder(nullptr);
        n->SetBorder(nullptr);
    }
    n->SetFrontDecoration(nullptr);
    n->SetBackDecoration(nullptr);
    DrawObject* front = nullptr;
    DrawObject* back = nullptr;
    ExtractDecorationCopies(front, back);
    std::unique_ptr<DrawObject> frontCopy(front);
    std::unique_ptr<DrawObject> backCopy(back);

    const V2DPolyCurve keptClip = m_ClipArea;
    const bool frame = n->IsFrameObject();
    if (!frame) {
        SetClipArea(V2DPolyCurve(), true);
        n->SetClipArea(V2DPolyCurve(), true);
        InvalidateBounds(InvalidateDelay);
    }
    n->InvalidateBounds(InvalidateDelay);

    const V2DLtGeneral local = GetLocalTransform();
    V2DLtTranslate translation;
    V2DLtScale scale;
    V2DLtRotate rotation;
    double shear = 0;
    local.Decompose(translation, scale, rotation, shear);

    n->SetScale(m_Scale);
    const VCRect b = GetBBox(true);
    const VCRect r = n->GetBaseBBox(true);
    const V2DLtGeneral g(b, r);
    n->SetTransform(V2DLtGeneral());
    n->ApplyTransform(g, 0);
    n->ApplyTransform(local, 0);

    if (frame) {
        if (!n->GetNoScale() && !n->GetStretchToFit() && !n->GetScaleToFitMin() && !n->GetScaleToFitMax())
            n->SetScaleToFitMax(true);
        const CRect box = n->GetBBox(true);
        const bool scaled = n->GetScaleToFitMin() || n->GetScaleToFitMax();
        if (scaled)
            FitPictureProportional(n, box, n->GetScaleToFitMax());
        else if (n->GetStretchToFit())
            FitPictureStretch(n, box);
        else
            FitPictureNoScale(n, box);
        if (n->GetFrameAlignment() == -1)
            n->SetFrameAlignment(4);
        AlignPictureInFrame(n, box, AlignmentIndexToFlags(n->GetFrameAlignment()));
    }

    if (!n->CanRotate() && !rotation.IsIdentity()) {
        const CPoint centre = n->GetWorldBBox().CenterPoint();
        V2DLtGeneral unrotate(V2DLtTranslate(-centre.x, -centre.y));
        unrotate += V2DLtRotate(-rotation.GetAngle());
        unrotate += V2DLtTranslate(centre.x, centre.y);
        n->ApplyTransform(unrotate, 0);
    }

    n->TransformAttributes(g.GetInverse());

    if (!frame) {
        SetClipArea(keptClip, true);
        if (n->CanCrop())
            n->SetClipArea(keptClip, true);
    }

    if (keptLine) {
        SetLineStyle(keptLine.get());
        n->SetLineStyle(keptLine.get());
        n->InvalidateBounds(InvalidateDelay);
        for (int i = 0; i < 2; ++i) {
            lined[i]->m_Attributes.m_pSavedLineStyle = std::move(savedLines[i]);
            lined[i]->m_Attributes.m_pSavedPenFill = std::move(savedPens[i]);
        }
    }
    if (keptBorder) {
        SetBorder(keptBorder.get());
        n->SetBorder(keptBorder.get());
        n->InvalidateBounds(InvalidateDelay);
    }

    n->RestoreDecorations(Duplicate(frontCopy.get()), Duplicate(backCopy.get()));
    RestoreDecorations(frontCopy.release(), backCopy.release());

    if (HasEffectsObject() && !n->HasEffectsObject())
        *n->GetEffects(true) = *GetEffects();

    n->SetWrapOutlineRect(m_WrapOutline.GetBorders(), m_WrapOutline.GetWrapStyle(),
                          m_WrapOutline.GetWrapToSide());
    n->SetCropToWrap(m_bCropToWrap);

    n->SetObjectID(m_strObjectID);
    n->SetAnchorName(m_strAnchorName);
    if (m_pAnchorInfo)
        *n->GetAnchorInfo(true) = *m_pAnchorInfo;
    return n;
}
