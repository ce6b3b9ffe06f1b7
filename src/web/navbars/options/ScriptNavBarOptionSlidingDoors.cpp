#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"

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
constexpr int kUnitsPerPixel = 750;

bool SameInfo(const WebExportInfo* a, const WebExportInfo* b)
{
    return (!a && !b) || (a && b && a->IsEqual(*b));
}

void ExchangePicture(PropertyExchange& ex, const char16_t* key, Kernel::CPtr<VorelGDI::DocResource>& picture)
{
    if (ex.IsStoring()) {
        if (picture)
            WriteResourceProperty(ex.GetNode(), key, picture.get());
    } else if (!ReadResourceProperty(ex.GetNode(), key, picture)) {
        picture = nullptr;
    }
}

// The picture published by the exporter, as the option's method reads it.
CString PublishPicture(const ScriptNavBarOption& option, INavBarExporter* exporter, VorelGDI::DocResource* picture,
                       const WebExportInfo& info, const WebEditCommand* command)
{
    if (!picture || !exporter)
        return CString();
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

ScriptNavBarOptionSlidingDoors::~ScriptNavBarOptionSlidingDoors() = default;

void ScriptNavBarOptionSlidingDoors::Assign(const ScriptNavBarOptionSlidingDoors& other)
{
    ScriptNavBarOption::Assign(other);
    m_strNameSpan = other.m_strNameSpan;
    SetImageLeft(other.m_pLeft.get(), other.m_pLeftInfo.get());
    SetImageRight(other.m_pRight.get(), other.m_pRightInfo.get());
    m_nTextHeight = other.m_nTextHeight;
}

bool ScriptNavBarOptionSlidingDoors::IsEqual(const ScriptNavBarOption& other) const
{
    if (!ScriptNavBarOption::IsEqual(other))
        return false;
    const auto& that = static_cast<const ScriptNavBarOptionSlidingDoors&>(other);
    return m_strNameSpan == that.m_strNameSpan && SameResource(m_pLeft.get(), that.m_pLeft.get()) &&
           SameInfo(m_pLeftInfo.get(), that.m_pLeftInfo.get()) && SameResource(m_pRight.get(), that.m_pRight.get()) &&
           SameInfo(m_pRightInfo.get(), that.m_pRightInfo.get()) && m_nTextHeight == that.m_nTextHeight;
}

void ScriptNavBarOptionSlidingDoors::SetImageLeft(VorelGDI::DocResource* picture, const WebExportInfo* info)
{
    m_pLeft = picture;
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
    RefreshNavBarResource(m_pLeft.get());
    RefreshNavBarResource(m_pRight.get());
    int fontSize = m_nTextHeight;
    const CString left = PublishPicture(*this, exporter, m_pLeft.get(), *m_pLeftInfo, command);
    CString right;
    int width = 0;
    int height = 0;
    if (m_pRight) {
        right = PublishPicture(*this, exporter, m_pRight.get(), *m_pRightInfo, command);
        CSize size;
        if (GetResourceSize(m_pRight.get(), false, size)) {
            width = size.cx / kUnitsPerPixel;
            height = size.cy / kUnitsPerPixel;
        }
        if (fontSize >= height)
            fontSize = height;
    }
    const int padding = (height - fontSize) / 2;
    switch (method) {
    case ScriptNavBarExportMethod::CSS:
    case ScriptNavBarExportMethod::CSSFile:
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
        span.Values.push_back(JsQuote(left));
        anchor.Values.push_back(JsQuote(right));
        break;
    }
}

bool ScriptNavBarOptionSlidingDoors::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Exchange(ex, u"NameSpan", m_strNameSpan);
    ExchangePicture(ex, u"ImageLeft", m_pLeft);
    ExchangeHeldObject(ex, u"ImageExportInfoLeft", m_pLeftInfo);
    ExchangePicture(ex, u"ImageRight", m_pRight);
    ExchangeHeldObject(ex, u"ImageExportInfoRight", m_pRightInfo);
    if (!m_pLeftInfo)
        m_pLeftInfo = std::make_unique<WebExportInfo>();
    if (!m_pRightInfo)
        m_pRightInfo = std::make_unique<WebExportInfo>();
    Exchange(ex, u"TextHeight", m_nTextHeight, 10);
    return true;
}
