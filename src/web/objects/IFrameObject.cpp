/*
 * Holds the settings of an inline frame and draws it as a captioned placeholder. One attribute
 * table drives the defaults, copying, the archive and the property form, so a row added there
 * reaches all four, and the row counts by schema must grow with it. The copy constructor and
 * CopyFrom share CopyIFrame, while Serialize and ExchangeProperties hand the frame's own part to
 * SerializeFrame and ExchangeFrameProperties.
 */
#include "web/objects/IFrameObject.h"

#include "model/Hyperlink.h"
#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/links/ILinkDocument.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/WebObjectPreviewDrawing.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/BaseSquare.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_SERIAL(IFrameObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1963;
constexpr UINT kTypeName = 3859;
constexpr UINT kExportPrefix = 3262;

constexpr Kernel::EnumName kScrollingNames[] = {
    {IFrameObject::ScrollAuto, u"Auto"},
    {IFrameObject::ScrollYes, u"Yes"},
    {IFrameObject::ScrollNo, u"No"},
};

// How many of the frame's rows each schema holds: the first none, the
// second the scrolling type and the border, each later one a row more.
constexpr std::size_t kRowsOfSchema[] = {0, 2, 3, 4};
// The table is indexed by schema number from 0 to kSchema, so raising kSchema without adding a
// count stops the build here.
static_assert(std::size(kRowsOfSchema) == IFrameObject::kSchema + 1);
} // namespace

TESSARY_KIND_CAPABILITIES(IFrameObject, .CanHaveLayerEffects = No, .SuitsFixedGraphic = No, .CapabilityC = No,
                          .CanHaveFill = No, .CanHaveTransparency = No, .CanHaveHyperlink = No,
                          .CanRotate = No, .CapabilityI = No, .CanHaveLineAndBorder = No, .CanHaveBorder = No,
                          .CanHaveLineStyle = No, .CapabilityN = No, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(IFrameObject)

IFrameObject::IFrameObject()
{
    // Takes the starting values from the table, the same ones a load falls back on: automatic
    // scrolling, a border, not transparent and not active.
    Attributes::Reset(GetAttributeTable(), *this);
}

const AttributeTable<IFrameObject>& IFrameObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = IFrameObject;
    Enum scrolling;
    scrolling.names = kScrollingNames;
    scrolling.missingIsDefault = true;
    scrolling.form = Enum::AsWord;
    // The order of the rows is part of the archive form. Older schemas read a number of rows
    // counted from the front, so a new row belongs at the end, with a new schema and a new count.
    static const AttributeTable<Self> table(RUNTIME_CLASS(IFrameObject), &DrawObject::GetAttributeTable(),
                                            Field(&Self::m_nScrollingType, u"ScrollingType", scrolling,
                                                  int(ScrollAuto), Stored),
                                            Field(&Self::m_bBorder, u"Border", Bool{}, true, Stored),
                                            Field(&Self::m_bTransparent, u"Transparent", Bool{}, false, Stored),
                                            Field(&Self::m_bActive, u"Active", Bool{}, false, Stored));
    return table;
}

IFrameObject::IFrameObject(const IFrameObject& other) : DrawObject()
{
    CopyIFrame(other);
}

IFrameObject::~IFrameObject() = default;

void IFrameObject::CopyIFrame(const IFrameObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

// Gives the description and the object's ID on two lines, and the link's text on a third only when
// the object has a link and its document is a link document. Without a document the cast gives
// null, and the caption stays at two lines.
CString IFrameObject::GetCaption()
{
    CString caption = GetDescription();
    caption += u"\r\n";
    caption += GetObjectID();
    const Hyperlink* link = GetHyperlink();
    if (const auto* document = dynamic_cast<const ILinkDocument*>(GetDocument()); document && link) {
        CString text;
        link->GetDescription(text, document, false);
        caption += u"\r\n";
        caption += text;
    }
    return caption;
}

void IFrameObject::FitToRect(const CRect& rect, bool)
{
    BaseSquare::FitToRect(*this, rect);
}

CString IFrameObject::GetDescription() const
{
    return LoadResString(kDescription);
}

CString IFrameObject::GetTypeName() const
{
    return LoadResString(kTypeName);
}

void IFrameObject::CopyFrom(const DrawObject* other)
{
    // A kind derived from the frame passes this cast too, and its frame settings are copied. From
    // any other object only the base part is taken, and this frame keeps its own settings.
    if (const auto* frame = dynamic_cast<const IFrameObject*>(other))
        CopyIFrame(*frame);
    else
        DrawObject::CopyFrom(other);
}

void IFrameObject::Transform(const V2DLtGeneral& transform)
{
    BaseSquare::Scale(*this, transform);
}

int IFrameObject::Render(VorelGDI::CRenderContextStack& context)
{
    WebObjectPreviewDrawing::DrawWebPlaceholder(*this, context, VorelGDI::MakeColourWord(0, 0, 0),
                                                VorelGDI::MakeColourWord(255, 255, 255), GetCaption());
    RenderFormMarker(context);
    return 0;
}

DrawObject* IFrameObject::Clone() const
{
    return new IFrameObject(*this);
}

void IFrameObject::RecalcBoundingBoxes()
{
    // The base goes first, so that the mapped box replaces whatever it set in all three boxes.
    DrawObject::RecalcBoundingBoxes();
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = BaseSquare::MappedBox(*this);
    m_bBoundsValid = true;
}

// The base object's data, the schema number and the rows follow one another in this order, in both
// directions.
void IFrameObject::SerializeFrame(CArchive& ar)
{
    DrawObject::Serialize(ar);
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    const AttributeTable<IFrameObject>& table = GetAttributeTable();
    // What an older schema leaves out takes its default.
    if (ar.IsLoading())
        Attributes::Reset(table, *this);
    // Schema 2 gives three rows: scrolling type, border and transparency are read, and the active
    // flag keeps the default set above. Schema 0 reads none. The clamp keeps the index inside the
    // table whatever number the archive holds.
    Attributes::Serialize(table, ar, *this, 0, kRowsOfSchema[std::clamp(schema, 0, kSchema)]);
}

void IFrameObject::Serialize(CArchive& ar)
{
    SerializeFrame(ar);
}

// Handles the frame's own keys alone; the base object's keys must have been exchanged before, as
// ExchangeProperties does.
void IFrameObject::ExchangeFrameProperties(PropertyExchange& ex)
{
    // A missing key stands for the row's default, which the writer left out,
    // whatever the kind starts from (a web service frame has no border).
    const AttributeTable<IFrameObject>& table = GetAttributeTable();
    if (ex.IsLoading())
        Attributes::Reset(table, *this);
    Attributes::Exchange(table, ex, *this);
}

bool IFrameObject::ExchangeProperties(PropertyExchange& ex)
{
    // When the base fails, the frame's settings are left untouched.
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    if (ex.IsStoring()) {
        ExchangeFrameProperties(ex);
        return true;
    }
    ExchangeFrameProperties(ex);
    // Needed only after loading, since storing changes nothing in the object.
    RebuildPorts();
    return true;
}
