// The defaults of new objects, registered by AppAttributesMgr.
#include "settings/AppAttributesMgr.h"

#include <utility>

#include "model/DrawingDefaultKeys.h"
#include "model/WrapOutline.h"
#include "model/settings/Layout.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/settings/PageSize.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CRect.h"

namespace {

// The store copies what it is given; the shared objects are only read.
IPropHandler* Shared(const IPropHandler& object)
{
    // AddObjectDefault takes a non-const pointer, while the null fill, transparency and line style
    // arrive here as const references; the cast bridges that difference.
    return const_cast<IPropHandler*>(&object);
}

// Three millimetres in the program's length unit, rounded.
constexpr int kColumnGap = (300 * 72000 + 1270) / 2540;
// At 72000 units to the inch this is 1/96 inch, one pixel on the scale used for the page size
// below.
constexpr int kSolidLineWidth = 750;
// 1/16 inch on the same scale, applied to all four sides of a wrap outline.
constexpr int kWrapBorder = 4500;
// 750 by 1000 pixels at 96 pixels per inch.
constexpr LONG kPageWidth = 562500;
// One pixel is 72000 / 96 = 750 units, so 1000 pixels make 750000.
constexpr LONG kPageHeight = 750000;

// What a new print-settings record holds: the starting values of the print
// keys until a print job remembers others.
struct PrintDefault
{
    const char16_t* key;
    // Its type is also the one a source's value is converted to, so false and 0 are not
    // interchangeable here.
    CVariant value;
};

// The array is static and built on the first call, so the returned pointer stays valid and must
// not be freed. The auto-fit, transparent resolution, clip transparent and image stripping keys
// are also in GetOptionDefaults with the same values. Change them in both places: when a store is
// its own source, the value registered first stays.
const PrintDefault* PrintDefaults(size_t& count)
{
    static const PrintDefault defaults[] = {
        {u"Print Job Info", false},
        {u"Print Colour Bar ON", false},
        {u"Print Shade Bar ON", false},
        {u"Print Reg Marks", false},
        {u"Print Reg Marks Negative", false},
        {u"Print Reg Mark Style", 0},
        {u"Print OPI ON", false},
        {u"Print Suppress Image ON", false},
        {u"Print Trap ON", false},
        {u"Print Auto Margin ON", true},
        {u"Print Trap Graphic PC", 0},
        {u"Print Trap Graphic MAX", 0},
        {u"Print Trap Text Value", 0},
        {u"Print Trap Text Thresh", 0},
        {u"Print Seps Paper", CString()},
        {u"Print Bleed Distance", 0},
        {u"Print Bleed ON", false},
        {u"Print Auto-Fit", true},
        {u"Print All As Bitmap", false},
        {u"Print Transparent Res", 300},
        {u"Print Clip Transparent", false},
        {u"Print Image Stripping", 1},
        {u"Print Multi Style", 0},
        {u"Print Crop Style", 0},
    };
    count = std::size(defaults);
    return defaults;
}

} // namespace

// With the target as its own source, as in SetDefaults, the keys passed to AddDefault and
// AddObjectDefault are only filled where missing. With another store or null as source they are
// overwritten, so whatever the target held under them is lost.
void AppAttributesMgr::AddObjectDefaults(VCAttributesMgr& target, const VCAttributesMgr* source,
                                         const Story::CStyleSheet* styleSheet)
{
    // These objects live only until the function returns. That is enough because the store keeps
    // copies, and it lets one object serve several keys.
    VorelGDI::CFillSolid white(VorelGDI::MakeColourWord(255, 255, 255), LoadResString(1800));
    VorelGDI::CFillSolid black(VorelGDI::MakeColourWord(0, 0, 0), LoadResString(1758));
    VorelGDI::CLineStyleSolid solidLine(kSolidLineWidth);
    VorelGDI::CMargins margins;
    IPropHandler* noFill = Shared(VorelGDI::CFill::GetNull());
    IPropHandler* noTransparency = Shared(VorelGDI::CTransparency::GetNull());
    IPropHandler* noLine = Shared(VorelGDI::CLineStyle::GetNull());

    auto object = [&](const char16_t* key, IPropHandler* value) { AddObjectDefault(target, source, key, value); };
    // The literal at the call picks the variant's type: 0 registers an int, 0.0 a double and false
    // a bool.
    auto plain = [&](const CString& key, const CVariant& value) { AddDefault(target, source, key, value); };
    // One number serves all four sides: 4500 is stored as "4500,4500,4500,4500".
    auto rect = [&](const CString& key, int side) {
        AddRectDefault(target, source, key, CRect(side, side, side, side));
    };

    const DrawingDefaultKeys& shape = DrawingDefaults::kShapeKeys;
    object(shape.brushFill, &white);
    object(shape.brushTransparency, noTransparency);
    object(shape.penFill, &black);
    object(shape.penTransparency, noTransparency);
    object(shape.lineStyle, &solidLine);
    const DrawingDefaultKeys& picture = DrawingDefaults::kPictureKeys;
    object(picture.brushFill, noFill);
    object(picture.brushTransparency, noTransparency);
    object(picture.penFill, noFill);
    object(picture.penTransparency, noTransparency);
    object(picture.lineStyle, noLine);
    plain(u"DefaultFrameNumColumns", 1);
    plain(u"DefaultFrameColumnGap", kColumnGap);
    plain(u"DefaultFrameLeftMargin", 0);
    plain(u"DefaultFrameRightMargin", 0);
    const DrawingDefaultKeys& frame = DrawingDefaults::kFrameKeys;
    const DrawingDefaultKeys& shapedFrame = DrawingDefaults::kShapedFrameKeys;
    object(frame.brushFill, noFill);
    object(frame.brushTransparency, noTransparency);
    object(frame.penFill, noFill);
    // The pen is where the two kinds of frame part: a plain frame has a null pen fill, a shaped
    // one a black pen. Both are given the same solid line style.
    object(shapedFrame.penFill, &black);
    object(frame.penTransparency, noTransparency);
    object(frame.lineStyle, &solidLine);
    object(u"DefaultFrameMargins", &margins);
    plain(u"DefaultFrameTopMargin", 0);
    plain(u"DefaultFrameBottomMargin", 0);
    plain(u"DefaultFrameVerticalAlign", 0);
    plain(u"DefaultShapedFrameVerticalAlign", 0);
    plain(u"DefaultFrameAutoFit", 0);
    plain(u"DefaultShapedFrameAutoFit", 0);
    const DrawingDefaultKeys& htmlFrame = DrawingDefaults::kHtmlFrameKeys;
    object(htmlFrame.brushFill, noFill);
    object(htmlFrame.brushTransparency, noTransparency);
    object(htmlFrame.penFill, noFill);
    object(htmlFrame.penTransparency, noTransparency);
    object(htmlFrame.lineStyle, &solidLine);
    object(u"DefaultHTMLFrameMargins", &margins);
    plain(u"DefaultArtisticTextVerticalAlign", 0);
    plain(u"DefaultPathTextAutoFit", 0);
    plain(u"DefaultOrientation", 1);
    object(shapedFrame.lineStyle, &solidLine);
    plain(u"DefaultLanguage", LoadResString(3560));
    PageSize pageSize(PageSizeResource{PageSize::kCustomNameId, kPageWidth, kPageHeight});
    object(u"DefaultPageSizeObj", &pageSize);
    Layout layout;
    object(u"DefaultLayout", &layout);
    plain(u"AnchoredObject Is Floating", true);
    plain(u"AnchoredObject Inline Align", 0);
    plain(u"AnchoredObject Inline Offset", 0.0);
    plain(u"AnchoredObject Inline Is Scale", false);
    plain(u"AnchoredObject Inline Scale", 100.0);
    plain(u"AnchoredObject Collision Rule", 0);
    plain(u"AnchoredObject H Align", 2);
    plain(u"AnchoredObject H Area", 2);
    plain(u"AnchoredObject H Keep Within", true);
    plain(u"AnchoredObject H Is Rel", false);
    // Relative offsets are doubles and absolute ones ints, here and in the vertical set, so the .0
    // has to stay.
    plain(u"AnchoredObject H Rel Offset", 0.0);
    plain(u"AnchoredObject H Abs Offset", 0);
    plain(u"AnchoredObject Is Mirror", false);
    plain(u"AnchoredObject V Align", 2);
    plain(u"AnchoredObject V Area", 0);
    plain(u"AnchoredObject V Keep Within", true);
    plain(u"AnchoredObject V Is Rel", false);
    plain(u"AnchoredObject V Rel Offset", 0.0);
    plain(u"AnchoredObject V Abs Offset", 0);
    // The wrap keys of each set are the outline's own defaults keys.
    const AttributeTableBase& wrap = WrapOutline::GetAttributeTable();
    // The three prefixes are looked up once, and the loop appends each set name to them, which
    // makes twelve keys. Taking them from the table avoids a second spelling that could drift from
    // the outline's.
    const CString bordersKey(wrap.FindDefaultsKey(u"Borders"));
    const CString styleKey(wrap.FindDefaultsKey(u"WrapStyle"));
    const CString sideKey(wrap.FindDefaultsKey(u"WrapToSide"));
    // std::pair deduces a pointer and an int for each entry, although the literals differ in
    // length; the braced list needs all its elements to be of one type. Inline is the exception
    // among the sets, with a border of 0 instead of 4500.
    for (const auto& [set, border] : {std::pair{u"Text", kWrapBorder}, std::pair{u"Shape", kWrapBorder},
                                      std::pair{u"Inline", 0}, std::pair{u"Floating", kWrapBorder}}) {
        rect(bordersKey + set, border);
        plain(styleKey + set, 0);
        plain(sideKey + set, 0);
    }
    // A second Layout keeps the centre guides flag away from the one registered as
    // "DefaultLayout".
    Layout logoLayout;
    logoLayout.m_CentreGuides = true;
    object(u"DefaultLogoLayout", &logoLayout);
    // The default-built map is a temporary that lasts only for this call.
    AddFontMapDefault(target, source, VCFontMap());
    plain(u"DEFAULTUNITTYPE", 0);
    plain(u"Text Sizes In Points", true);
    plain(u"Line Widths In Points", false);
    plain(u"WebSiteCentre", true);
    plain(u"WebTextAsPix", true);
    plain(u"WebSiteOptimise", 1);
    plain(u"Play Metafile As", 0);
    plain(u"Play OLE As", 0);
    plain(u"DefaultHtmlOverflowOption", 0);
    plain(PolyCurveObject::GetAttributeTable().FindDefaultsKey(u"FillOpenCurve"), 0);
    // Looks the paragraph style's name up by resource number and passes the style sheet on, which
    // may be null.
    auto text = [&](const char16_t* key, int styleName) {
        AddStoryDefault(target, source, styleSheet, key, LoadResString(styleName), CString());
    };
    text(u"DefaultFrameTextAtts", 1914);
    text(u"DefaultShapedFrameTextAtts", 1915);
    text(u"DefaultTableTextAtts", 1916);
    text(u"DefaultArtisticTextTextAtts", 1913);
    size_t printCount = 0;
    const PrintDefault* print = PrintDefaults(printCount);
    // PrintDefaults returns a bare pointer, which carries no length, so the loop depends on the
    // count filled in by that call.
    for (size_t i = 0; i < printCount; ++i)
        plain(print[i].key, print[i].value);
}
