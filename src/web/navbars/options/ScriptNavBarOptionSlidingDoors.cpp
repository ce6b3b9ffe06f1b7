/*
 * Implements an option that publishes two pictures and writes the styles that place them behind an
 * anchor and its inner span. Export refreshes both pictures, publishes each with its own export
 * info, and measures the right one to get the paddings. The export method then decides whether the
 * result is CSS declarations, script properties or just the two quoted URLs. Copying and reading
 * can leave an export info null, so both end with EnsureExportInfos, and the rest of the code
 * dereferences the infos without a check.
 */
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "model/resources/ResourceHelpers.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/kernel/IClassProperty.h"
#include "web/navbars/options/INavBarExporter.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionSlidingDoors, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

namespace {
// Divisor that turns a resource size into whole pixels: 15000 units give 20.
constexpr int kUnitsPerPixel = 750;


// The picture published by the exporter, as the option's method reads it.
CString PublishPicture(const ScriptNavBarOption& option, INavBarExporter* exporter, VorelGDI::DocResource* picture,
                       const WebExportInfo& info, const WebEditCommand* command)
{
    // Without a picture or an exporter the URL is empty, which the CSS branch of CollectExport
    // takes as a reason to leave that side out.
    if (!picture || !exporter)
        return CString();
    // ExportPicture needs both of these as arguments, but their results are not used here.
    CString requested;
    bool renamed = false;
    return option.GetExportUrl(exporter, exporter->ExportPicture(picture, info, 0, 0, command, requested, renamed));
}
} // namespace

ScriptNavBarOptionSlidingDoors::ScriptNavBarOptionSlidingDoors()
    : m_pLeftInfo(std::make_unique<WebExportInfo>()), m_pRightInfo(std::make_unique<WebExportInfo>())
{
}

ScriptNavBarOptionSlidingDoors::ScriptNavBarOptionSlidingDoors(const ScriptNavBarOptionSlidingDoors& other)
    : ScriptNavBarOption(other), m_pLeftInfo(std::make_unique<WebExportInfo>()),
      m_pRightInfo(std::make_unique<WebExportInfo>())
{
    Assign(other);
}

// Defined here because the header only forward declares WebExportInfo, and unique_ptr needs the
// complete type to delete it.
ScriptNavBarOptionSlidingDoors::~ScriptNavBarOptionSlidingDoors() = default;

const AttributeTable<ScriptNavBarOptionSlidingDoors>& ScriptNavBarOptionSlidingDoors::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionSlidingDoors;
    using ScriptNavBarRows::kOption;
    // The infos default to null in the table although a live option always has them;
    // EnsureExportInfos closes that gap. The text height default of 10 repeats the member
    // initialiser, so change both together.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionSlidingDoors), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_strNameSpan, u"NameSpan", String{}, CString(), kOption),
        Field(&Self::m_pLeft, u"ImageLeft", ScriptNavBarRows::Resource{}, nullptr, kOption),
        Field(&Self::m_pLeftInfo, u"ImageExportInfoLeft", ScriptNavBarRows::HeldValue<WebExportInfo>(), nullptr, kOption),
        Field(&Self::m_pRight, u"ImageRight", ScriptNavBarRows::Resource{}, nullptr, kOption),
        Field(&Self::m_pRightInfo, u"ImageExportInfoRight", ScriptNavBarRows::HeldValue<WebExportInfo>(), nullptr,
              kOption),
        Field(&Self::m_nTextHeight, u"TextHeight", Int{}, 10, kOption));
    return table;
}

void ScriptNavBarOptionSlidingDoors::Assign(const ScriptNavBarOptionSlidingDoors& other)
{
    ScriptNavBarOption::Assign(other);
    // The table's row kinds decide how deep the copy goes: the pictures are shared with the other
    // option, the export infos are cloned.
    Attributes::Copy(GetAttributeTable(), *this, other);
    EnsureExportInfos();
}

bool ScriptNavBarOptionSlidingDoors::IsEqual(const ScriptNavBarOption& other) const
{
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionSlidingDoors&>(other));
}

void ScriptNavBarOptionSlidingDoors::EnsureExportInfos()
{
    if (!m_pLeftInfo)
        m_pLeftInfo = std::make_unique<WebExportInfo>();
    if (!m_pRightInfo)
        m_pRightInfo = std::make_unique<WebExportInfo>();
}

void ScriptNavBarOptionSlidingDoors::SetImageLeft(VorelGDI::DocResource* picture, const WebExportInfo* info)
{
    m_pLeft = picture;
    // The clone is made before reset deletes the old info, so passing in the option's own current
    // info works.
    m_pLeftInfo.reset(info ? info->Clone() : new WebExportInfo);
}

void ScriptNavBarOptionSlidingDoors::SetImageRight(VorelGDI::DocResource* picture, const WebExportInfo* info)
{
    m_pRight = picture;
    m_pRightInfo.reset(info ? info->Clone() : new WebExportInfo);
}

CString ScriptNavBarOptionSlidingDoors::GetValueText() const
{
    return GetResourceTitle(m_pLeft.get()) + u";" + GetResourceTitle(m_pRight.get());
}

void ScriptNavBarOptionSlidingDoors::CollectExport(ScriptNavBarExportVariables& variables, INavBarExporter* exporter,
                                                   bool, bool, const WebEditCommand* command) const
{
    const ScriptNavBarExportMethod method = GetExportMethod();
    ScriptNavBarExportVariable& anchor = FindOwnVariable(variables, exporter, command);
    ScriptNavBarExportVariable& span = FindExportVariable(variables, m_strNameSpan, method);
    // Both pictures are refreshed before they are published or measured, so the URLs and sizes
    // below come from the refreshed resources.
    RefreshNavBarResource(m_pLeft.get());
    RefreshNavBarResource(m_pRight.get());
    int fontSize = m_nTextHeight;
    // The info is dereferenced even when there is no picture, which is why it must never be null.
    const CString left = PublishPicture(*this, exporter, m_pLeft.get(), *m_pLeftInfo, command);
    CString right;
    int width = 0;
    int height = 0;
    // Width and height come from the right picture alone; the left one is not measured and is
    // expected to have the same height.
    if (m_pRight) {
        right = PublishPicture(*this, exporter, m_pRight.get(), *m_pRightInfo, command);
        CSize size;
        if (GetResourceSize(m_pRight.get(), false, size)) {
            width = size.cx / kUnitsPerPixel;
            height = size.cy / kUnitsPerPixel;
        }
        // Text may not be taller than the picture: a height of 30 on a 20 pixel picture becomes
        // 20, and the padding then comes to 0.
        if (fontSize >= height)
            fontSize = height;
    }
    // Centres the text vertically. A 24 pixel picture with text height 10 gets 7 above and below;
    // an odd remainder is rounded down.
    const int padding = (height - fontSize) / 2;
    switch (method) {
    case ScriptNavBarExportMethod::CSS:
    case ScriptNavBarExportMethod::CSSFile:
        // The right picture's width is used twice: as left padding in the span and as right
        // padding in the anchor, which keeps the text clear of the right picture and balances the
        // left side.
        if (!left.IsEmpty())
            span.Values.push_back(FormatNavBarText(
                u"background:url('%s') no-repeat scroll left top;float:left;padding:%dpx 0px %dpx %dpx;margin:0px;",
                left, padding, padding, width));
        if (!right.IsEmpty())
            anchor.Values.push_back(FormatNavBarText(
                u"font-size:%dpx;background:url('%s') no-repeat scroll right top;float:left;padding:0px %dpx 0 0;",
                fontSize, right, width));
        break;
    case ScriptNavBarExportMethod::JS:
        // Script output is one quoted name and value pair for each entry, and unlike the CSS
        // branch it is written even when a URL is empty. The escaped quotes keep the URL inside
        // the surrounding script string.
        span.Values.push_back(FormatNavBarText(u"'fontSize':'%dpx'", fontSize));
        span.Values.push_back(FormatNavBarText(u"'background':'url(\\'%s\\') no-repeat scroll left top'", left));
        span.Values.push_back(CString(u"'float':'left'"));
        span.Values.push_back(FormatNavBarText(u"'padding':'%dpx 0px %dpx %dpx'", padding, padding, width));
        span.Values.push_back(CString(u"'margin':'0px'"));
        anchor.Values.push_back(FormatNavBarText(u"'background':'url(\\'%s\\') no-repeat scroll right top'", right));
        anchor.Values.push_back(CString(u"'float':'left'"));
        anchor.Values.push_back(CString(u"'clear':'both'"));
        anchor.Values.push_back(FormatNavBarText(u"'padding':'0px %dpx 0 0'", width));
        break;
    default:
        // The remaining methods receive only the URLs as script strings, without sizes or
        // paddings.
        span.Values.push_back(JsQuote(left));
        anchor.Values.push_back(JsQuote(right));
        break;
    }
}

bool ScriptNavBarOptionSlidingDoors::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // An info that is null is left out when storing, so reading may not bring one back; this
    // restores a default before the getters or export use it.
    EnsureExportInfos();
    return true;
}
