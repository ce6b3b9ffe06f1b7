/*
 * Implements a navigation-bar background made of an optional colour, an optional picture and the
 * settings for exporting and placing that picture. One attribute table describes the fields, and
 * copying, comparing and property exchange all run through it. GetDisplayText and GetCssValue turn
 * the same fields into a label and into a CSS value. The export settings are created by the
 * constructors and restored after a copy or a load, but Reset leaves them null, so code that reads
 * them has to allow for that.
 */
#include "web/navbars/values/ScriptNavBarBackground.h"

#include "model/AttributeRows.h"
#include "model/links/ScriptText.h"
#include "platform/kernel/AttributeTable.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/kernel/IClassProperty.h"
#include "web/navbars/options/INavBarExporter.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

IMPLEMENT_SERIAL(ScriptNavBarBackground, VCObject, VERSIONABLE_SCHEMA | 10)

// The picture is stored as an empty child when there is none.
const AttributeTable<ScriptNavBarBackground>& ScriptNavBarBackground::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarBackground;
    using ScriptNavBarRows::kOption;
    using ScriptNavBarRows::Named;
    // Built once, on the first call, and shared by all instances. A field added here is picked up
    // by Assign, operator== and ExchangeProperties together; one left out would be ignored by all
    // three.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarBackground), nullptr,
        Field(&Self::m_pColour, u"Colour", ScriptNavBarRows::HeldColour(), nullptr, kOption),
        Field(&Self::m_pPicture, u"Picture", ScriptNavBarRows::Resource{ScriptNavBarRows::Resource::Always}, nullptr, kOption),
        Field(&Self::m_pExportInfo, u"PictureExportInfo", ScriptNavBarRows::HeldValue<WebExportInfo>(), nullptr,
              kOption),
        Field(&Self::m_nRepeat, u"Repeat", Named{{}, NavBarValueNames::kRepeat}, int(Repeat_none), kOption),
        Field(&Self::m_nAttachment, u"Attachment", Named{{}, NavBarValueNames::kAttachment}, int(Attachment_Scroll),
              kOption),
        Field(&Self::m_nXPosition, u"XPosition", AlwaysInt{}, 0, kOption),
        Field(&Self::m_nYPosition, u"YPosition", AlwaysInt{}, 0, kOption));
    return table;
}

ScriptNavBarBackground::ScriptNavBarBackground() : m_pExportInfo(std::make_unique<WebExportInfo>())
{
}

// Delegating to the default constructor gives the plain members and the export settings a start
// before Assign copies over them.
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
    // Leaves no export settings until Assign or a load makes new ones; GetCssValue uses default
    // settings in the meantime.
    m_pExportInfo.reset();
    // A background that has been reset tiles its picture in both directions.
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
    // Copying onto itself would gain nothing and could disturb the owned parts while they are
    // being read.
    if (&other == this)
        return;
    Attributes::Copy(GetAttributeTable(), *this, other);
    // The source may have been reset and hold no export settings, so the copy gets default ones.
    if (!m_pExportInfo)
        m_pExportInfo = std::make_unique<WebExportInfo>();
}

void ScriptNavBarBackground::SetColour(const VorelGDI::CColour* colour)
{
    // Handing back the pointer that is already held changes nothing; otherwise a clone is stored
    // and the caller keeps its own colour.
    if (colour != m_pColour.get())
        m_pColour = CloneOrNull(colour);
}

// Takes ownership of info. With deleteOld the previous settings are destroyed and null is
// returned; without it they are returned and the caller has to delete them.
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
    return Attributes::Equal(GetAttributeTable(), *this, other);
}

CString ScriptNavBarBackground::GetDisplayText() const
{
    CString text;
    if (m_pColour)
        text = m_pColour->GetName();
    if (m_pPicture) {
        // The separator appears only after a colour name, so a colour named Red and a picture
        // titled banner give "Red;banner", and the picture alone gives "banner".
        if (!text.IsEmpty())
            text += u";";
        text += VCFileName::GetFileTitle(m_pPicture->GetFileName());
    }
    // With neither part present, a text from the string table stands in for the empty label.
    if (!m_pColour && !m_pPicture)
        text = LoadResString(5909);
    return text;
}

CString ScriptNavBarBackground::GetCssValue(ScriptNavBarExportMethod method, INavBarExporter* exporter,
                                            const WebEditCommand* command) const
{
    CString css = FormatHtmlColourOrTransparent(m_pColour.get()) + u" ";
    // Done before the export below, which uses the same picture.
    RefreshNavBarResource(m_pPicture.get());
    // Without an exporter there is no path to refer to, so the result is the colour alone.
    if (m_pPicture && exporter) {
        CString requested;
        bool renamed = false;
        // A local copy, with default settings standing in when the object has none, as after
        // Reset.
        const WebExportInfo info = m_pExportInfo ? *m_pExportInfo : WebExportInfo();
        // The exporter warns of a file that took another name.
        const CString path = exporter->ExportPicture(m_pPicture.get(), info, 0, 0, command, requested, renamed);
        const CString url = MakeExportUrl(method, exporter, path);
        // After the colour come the address, repeat, attachment and position. For the path a.png,
        // repeat 1, attachment 0 and position 50, 0 the added text is url('a.png') repeat-x scroll
        // 50% 0%, if MakeExportUrl leaves the path unchanged.
        css += u"url('" + url + u"') " + GetRepeatCss(m_nRepeat) + u" " + GetAttachmentCss(m_nAttachment) + u" " +
               FormatNavBarText(u"%d%% %d%%", m_nXPosition, m_nYPosition);
    }
    // Removes the space left after the colour when no picture follows.
    css.Trim();
    return css;
}

// Puts nothing in the archive; the fields travel through ExchangeProperties.
void ScriptNavBarBackground::Serialize(CArchive&)
{
}

bool ScriptNavBarBackground::ExchangeProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // Loading can leave the export settings null, so default ones are supplied; when saving, the
    // object is not altered here.
    if (ex.IsLoading() && !m_pExportInfo)
        m_pExportInfo = std::make_unique<WebExportInfo>();
    return true;
}
