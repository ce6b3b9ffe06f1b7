#include "web/navbars/values/ScriptNavBarBackground.h"

#include "model/links/ScriptText.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/kernel/IClassProperty.h"
#include "web/navbars/options/INavBarExporter.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

IMPLEMENT_SERIAL(ScriptNavBarBackground, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const char16_t* kPictureKey = u"Picture";
} // namespace

ScriptNavBarBackground::ScriptNavBarBackground() : m_pExportInfo(std::make_unique<WebExportInfo>())
{
}

ScriptNavBarBackground::ScriptNavBarBackground(const ScriptNavBarBackground& other) : ScriptNavBarBackground()
{
    Assign(other);
}

ScriptNavBarBackground::ScriptNavBarBackground(const VorelGDI::CColour* colour) : ScriptNavBarBackground()
{
    SetColour(colour);
}

ScriptNavBarBackground& ScriptNavBarBackground::operator=(const ScriptNavBarBackground& other)
{
    Assign(other);
    return *this;
}

ScriptNavBarBackground::~ScriptNavBarBackground() = default;

void ScriptNavBarBackground::Reset()
{
    // Owned parts are held by value holders, so nothing can be left behind.
    m_pColour.reset();
    m_pPicture = nullptr;
    m_pExportInfo.reset();
    m_nRepeat = Repeat_xy;
    m_nAttachment = Attachment_Scroll;
    m_nXPosition = 0;
    m_nYPosition = 0;
}

void ScriptNavBarBackground::Clear()
{
    Reset();
}

void ScriptNavBarBackground::Assign(const ScriptNavBarBackground& other)
{
    if (&other == this)
        return;
    Clear();
    m_pColour = CloneOrNull(other.m_pColour.get());
    m_pPicture = other.m_pPicture;
    m_pExportInfo.reset(other.m_pExportInfo ? other.m_pExportInfo->Clone() : new WebExportInfo);
    m_nRepeat = other.m_nRepeat;
    m_nAttachment = other.m_nAttachment;
    m_nXPosition = other.m_nXPosition;
    m_nYPosition = other.m_nYPosition;
}

void ScriptNavBarBackground::SetColour(const VorelGDI::CColour* colour)
{
    if (colour != m_pColour.get())
        m_pColour = CloneOrNull(colour);
}

WebExportInfo* ScriptNavBarBackground::SetExportInfo(WebExportInfo* info, bool deleteOld)
{
    WebExportInfo* old = m_pExportInfo.release();
    m_pExportInfo.reset(info);
    if (deleteOld) {
        delete old;
        return nullptr;
    }
    return old;
}

bool ScriptNavBarBackground::operator==(const ScriptNavBarBackground& other) const
{
    const bool samePicture = (!m_pPicture && !other.m_pPicture) ||
                             (m_pPicture && other.m_pPicture && *m_pPicture == *other.m_pPicture);
    const bool sameInfo = (!m_pExportInfo && !other.m_pExportInfo) ||
                          (m_pExportInfo && other.m_pExportInfo && m_pExportInfo->IsEqual(*other.m_pExportInfo));
    return SameColour(m_pColour.get(), other.m_pColour.get()) && samePicture && sameInfo &&
           m_nRepeat == other.m_nRepeat && m_nAttachment == other.m_nAttachment &&
           m_nXPosition == other.m_nXPosition && m_nYPosition == other.m_nYPosition;
}

CString ScriptNavBarBackground::GetDisplayText() const
{
    CString text;
    if (m_pColour)
        text = m_pColour->GetName();
    if (m_pPicture) {
        if (!text.IsEmpty())
            text += u";";
        text += VCFileName::GetFileTitle(m_pPicture->GetFileName());
    }
    if (!m_pColour && !m_pPicture)
        text = LoadResString(5909);
    return text;
}

CString ScriptNavBarBackground::GetCssValue(ScriptNavBarExportMethod method, INavBarExporter* exporter,
                                            const WebEditCommand* command) const
{
    CString css = FormatHtmlColourOrTransparent(m_pColour.get()) + u" ";
    RefreshNavBarResource(m_pPicture.get());
    if (m_pPicture && exporter) {
        CString requested;
        bool renamed = false;
        const WebExportInfo info = m_pExportInfo ? *m_pExportInfo : WebExportInfo();
        // The exporter warns of a file that took another name.
        const CString path = exporter->ExportPicture(m_pPicture.get(), info, 0, 0, command, requested, renamed);
        const CString url = MakeExportUrl(method, exporter, path);
        css += u"url('" + url + u"') " + GetRepeatCss(m_nRepeat) + u" " + GetAttachmentCss(m_nAttachment) + u" " +
               FormatNavBarText(u"%d%% %d%%", m_nXPosition, m_nYPosition);
    }
    css.Trim();
    return css;
}

void ScriptNavBarBackground::Serialize(CArchive&)
{
}

bool ScriptNavBarBackground::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    ExchangeHeldObject(ex, u"Colour", m_pColour);
    if (ex.IsStoring()) {
        if (m_pPicture)
            WriteResourceProperty(node, kPictureKey, m_pPicture.get());
        else
            node->AddChild(kPictureKey);
    } else if (!ReadResourceProperty(node, kPictureKey, m_pPicture)) {
        m_pPicture = nullptr;
    }
    ExchangeHeldObject(ex, u"PictureExportInfo", m_pExportInfo);
    if (ex.IsLoading() && !m_pExportInfo)
        m_pExportInfo = std::make_unique<WebExportInfo>();
    ExchangeEnumName(ex, u"Repeat", m_nRepeat, Repeat_none, NavBarValueNames::kRepeat);
    ExchangeEnumName(ex, u"Attachment", m_nAttachment, Attachment_Scroll, NavBarValueNames::kAttachment);
    ExchangeAlways(ex, u"XPosition", m_nXPosition, 0);
    ExchangeAlways(ex, u"YPosition", m_nYPosition, 0);
    return true;
}
