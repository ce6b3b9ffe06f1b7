/*
 * Keeps a piece of HTML as the text of one annotation and draws it as a framed box with a bold
 * title over a tidied copy. The code has no member of its own: GetCode, SetCode and the readers of
 * older archives all go through the body placement, and the attribute table keeps just the raw
 * flag as a field. Loading runs the base class first, then resets the table's rows, reads them,
 * and last recalculates what hangs on the result.
 */
#include "web/objects/HTMLFragmentObject.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/BaseSquare.h"

IMPLEMENT_SERIAL(HTMLFragmentObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1962;
constexpr UINT kExportPrefix = 3243;
constexpr UINT kTitle = 3208;
// Both gaps are in device pixels and become logical units only while drawing, so they look the
// same at each zoom.
constexpr int kInsetPixels = 5;
constexpr int kTitleGapPixels = 5;
} // namespace

TESSARY_KIND_CAPABILITIES(HTMLFragmentObject, .CanHaveLayerEffects = No, .SuitsFixedGraphic = No,
                          .CapabilityC = No, .CanHaveFill = No, .CanRotate = No, .CapabilityI = No,
                          .CanHaveLineAndBorder = No, .CanHaveBorder = No, .CanHaveLineStyle = No,
                          .CapabilityN = No, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(HTMLFragmentObject)

HTMLFragmentObject::HTMLFragmentObject()
{
    ResetFragmentAnnotations();
}

// The base is built empty and then filled by its CopyFrom. The reset after it adds the body
// placement only if the copied annotations lack one.
HTMLFragmentObject::HTMLFragmentObject(const HTMLFragmentObject& other) : DrawObject()
{
    DrawObject::CopyFrom(&other);
    ResetFragmentAnnotations();
    Attributes::Copy(GetAttributeTable(), *this, other);
}

const AttributeTable<HTMLFragmentObject>& HTMLFragmentObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = HTMLFragmentObject;
    // Built once, on the first call. The steps serve schemas from their first number up to but not
    // including 3: an archive of schema 1 holds the code, then the header and files, and no raw
    // flag, which comes with schema 2.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(HTMLFragmentObject), &DrawObject::GetAttributeTable(),
        Step<Self>(u"OldCode", 0, 3, &Self::ReadOldCode),
        Step<Self>(u"OldHeaderAndFiles", 1, 3, &Self::ReadOldHeaderAndFiles),
        Field(&Self::m_bInsertRaw, u"InsertRaw", Bool{}, false, Stored).Stored(2));
    return table;
}

void HTMLFragmentObject::ReadOldCode(CArchive& ar, HTMLFragmentObject& fragment, int)
{
    CString code;
    VCFF::Serialize(ar, code);
    fragment.SetCode(code);
}

void HTMLFragmentObject::ReadOldHeaderAndFiles(CArchive& ar, HTMLFragmentObject& fragment, int)
{
    CString header;
    VCFF::Serialize(ar, header);
    fragment.SetPlacementText(kHeadPlacement, header);
    LONG count = 0;
    VCFF::Serialize(ar, count);
    // Bounds the loop before anything is read. With 10 left in the archive a count of 11 is
    // refused, as is a negative one, so a damaged count cannot drive a long run of reads.
    if (count < 0 || static_cast<ULONGLONG>(count) > ar.GetRemaining())
        throw CArchiveException(CArchiveException::badIndex);
    // Comes after the check, so a refused count leaves the resources as they were, though the
    // header text is already set by then.
    fragment.GetAnnotationPart().ClearResources();
    for (LONG i = 0; i < count; ++i) {
        Kernel::CPtr<VorelGDI::DocResource> resource;
        ReadResourceRef(ar, resource);
        fragment.GetAnnotationPart().AddResource(resource, nullptr);
    }
}

HTMLFragmentObject::~HTMLFragmentObject() = default;

// Adds the placement only when it is missing, so repeated calls neither double it nor empty code
// already there.
void HTMLFragmentObject::ResetFragmentAnnotations()
{
    if (!GetAnnotationPart().FindAnnotation(kBodyPlacement))
        GetAnnotationPart().AddAnnotation(kBodyPlacement);
}

void HTMLFragmentObject::SetPlacementText(int placement, const CString& text)
{
    if (!GetAnnotationPart().FindAnnotation(placement))
        GetAnnotationPart().AddAnnotation(placement);
    // Looked up afresh, since the item may have been added just above; if there is still none, the
    // text is dropped.
    if (CString* item = GetAnnotationPart().FindAnnotation(placement))
        *item = text;
}

// Gives a copy, and an empty string when the placement has no item, so a caller cannot tell
// missing code from empty code.
CString HTMLFragmentObject::GetCode() const
{
    const CString* code = GetAnnotationPart().FindAnnotation(kBodyPlacement);
    return code ? *code : CString();
}

void HTMLFragmentObject::SetCode(const CString& code)
{
    SetPlacementText(kBodyPlacement, code);
}

// The order of the passes matters: tabs must be spaces before runs are collapsed, and line starts
// are trimmed last. An a, a tab, a space, a b, a line feed, a tab and a c become "a", five spaces,
// "b", line feed, four spaces, "c"; then one space in each place; then "a b" and "c" on two lines.
CString HTMLFragmentObject::TidyCode(const CString& code)
{
    // One pass each, so that long runs of blanks cost no more than short.
    CString spaced;
    for (int i = 0; i < code.GetLength(); ++i) {
        if (code[i] == u'\t')
            spaced += u"    ";
        else
            spaced += code[i];
    }
    CString collapsed;
    for (int i = 0; i < spaced.GetLength(); ++i) {
        const char16_t c = spaced[i];
        // Compares with the last character kept, not the last one read, so the first space of a
        // run stays and the rest go.
        if (c == u' ' && !collapsed.IsEmpty() && collapsed[collapsed.GetLength() - 1] == u' ')
            continue;
        collapsed += c;
    }
    CString tidied;
    for (int i = 0; i < collapsed.GetLength(); ++i) {
        const char16_t c = collapsed[i];
        if (c == u' ' && !tidied.IsEmpty() && tidied[tidied.GetLength() - 1] == u'\n')
            continue;
        tidied += c;
    }
    return tidied;
}

void HTMLFragmentObject::FitToRect(const CRect& rect, bool)
{
    BaseSquare::FitToRect(*this, rect);
}

CString HTMLFragmentObject::GetDescription() const
{
    return LoadResString(kDescription);
}

// The argument must not be null, as it is dereferenced after the base copy. It may be another kind
// of object, hence the copy that asks for the same class, unlike the constructor's.
void HTMLFragmentObject::CopyFrom(const DrawObject* other)
{
    if (other == this)
        return;
    DrawObject::CopyFrom(other);
    Attributes::CopyWhenSameClass(GetAttributeTable(), *this, *other);
}

void HTMLFragmentObject::Transform(const V2DLtGeneral& transform)
{
    BaseSquare::Scale(*this, transform);
}

CRect HTMLFragmentObject::RenderPlaceholderFrame(VorelGDI::CRenderContextStack& context, const CRect& box,
                                                const VorelGDI::CSurfacePen& pen)
{
    context.PushPen(pen);
    context.PushBrush(VorelGDI::CSurfaceBrush(VorelGDI::MakeColourWord(255, 255, 255)));
    context.Rectangle(box);
    context.PopBrush();
    context.PopPen();
    const CSize inset = context.DPtoLP(CSize(kInsetPixels, kInsetPixels));
    CRect text = box;
    // The conversion can give negative sizes when an axis is flipped, hence the absolute values.
    // At one unit a pixel, a box 8 wide ends with its left at 5 and its right at 3, which counts
    // as empty.
    text.DeflateRect(std::abs(inset.cx), std::abs(inset.cy));
    return text.IsRectEmpty() ? CRect() : text;
}

int HTMLFragmentObject::Render(VorelGDI::CRenderContextStack& context)
{
    return RenderCodePlaceholder(context, LoadResString(kTitle), GetCode());
}

int HTMLFragmentObject::RenderCodePlaceholder(VorelGDI::CRenderContextStack& context, const CString& title,
                                              const CString& shownCode)
{
    const CRect box = GetBBox(true);
    if (box.IsRectEmpty())
        return 0;
    CRect text = RenderPlaceholderFrame(
        context, box, VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Dot, 1, VorelGDI::MakeColourWord(117, 142, 217)));
    // The frame is drawn by now, so a box too small for text still shows its outline.
    if (text.IsRectEmpty())
        return 0;
    // Cuts off long lines and a last line that only partly fits. Clip, brush and font are popped
    // in the reverse order below.
    context.PushClipArea(text);
    context.PushBrush(VorelGDI::CFillSolid(VorelGDI::MakeColourWord(0, 0, 0)));
    LOGFONT bold = GetDefaultGuiFont();
    bold.lfWeight = FW_BOLD;
    context.PushFont(bold);
    context.TextOutW(text.TopLeft(), title);
    // Measured while the bold font is still pushed; after the pop it would be the height of the
    // plain font.
    const int titleHeight = context.GetTextExtent(title).cy;
    context.PopFont();
    text.top += titleHeight + std::abs(context.DPtoLP(CSize(0, kTitleGapPixels)).cy);
    context.PushFont(GetDefaultGuiFont());
    // One height for all lines, so blank lines take as much room as full ones.
    const int lineHeight = context.GetTextExtent(CString(u"Ag")).cy;
    const CString code = TidyCode(shownCode);
    int top = text.top;
    int start = 0;
    // For two letters with a line feed between them, start goes 0, 2, 4 and the loop ends past the
    // length of 3. Empty code makes one pass that draws nothing. Lines below the box are not
    // visited.
    while (start <= code.GetLength() && top < text.bottom) {
        int end = code.Find(u'\n', start);
        if (end < 0)
            end = code.GetLength();
        CString line = code.Mid(start, end - start);
        line.Remove(u'\r');
        if (!line.IsEmpty())
            context.TextOutW(CPoint(text.left, top), line);
        top += lineHeight;
        start = end + 1;
    }
    context.PopFont();
    context.PopBrush();
    context.PopClipArea();
    // Drawn after the clip is popped, so it is not cut to the text area.
    RenderFormMarker(context);
    return 0;
}

const CRuntimeClass* HTMLFragmentObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::WebObjectEditTool);
}

DrawObject* HTMLFragmentObject::Clone() const
{
    return new HTMLFragmentObject(*this);
}

void HTMLFragmentObject::RecalcBoundingBoxes()
{
    // Runs first, so that the boxes set below have the last word.
    DrawObject::RecalcBoundingBoxes();
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = BaseSquare::MappedBox(*this);
    m_bBoundsValid = true;
}

void HTMLFragmentObject::Serialize(CArchive& ar)
{
    DrawObject::Serialize(ar);
    // The number stands between the base object's data and the table's rows and decides which rows
    // are read, so this order must be the same for storing and loading.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    const AttributeTable<HTMLFragmentObject>& table = GetAttributeTable();
    if (ar.IsStoring()) {
        Attributes::Serialize(table, ar, *this, schema);
        return;
    }
    // What an older schema leaves out takes its default.
    Attributes::Reset(table, *this);
    Attributes::Serialize(table, ar, *this, schema);
    RecalcWrapOutline();
}

bool HTMLFragmentObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    const AttributeTable<HTMLFragmentObject>& table = GetAttributeTable();
    if (ex.IsStoring()) {
        Attributes::Exchange(table, ex, *this);
        return true;
    }
    // A key that is absent then leaves its row at the default, not at the value the object had
    // before.
    Attributes::Reset(table, *this);
    Attributes::Exchange(table, ex, *this);
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}
