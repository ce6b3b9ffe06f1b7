/*
 * Keeps a marquee's background and its owned list of messages, and turns them into three things: a
 * still drawing, applet parameters and stored data. AttachAppletArchive binds the object to the
 * installed archive; it runs on construction with a manager and again after loading when a manager
 * can be found. BuildAppletParams and Render walk the messages in the same order, and a message's
 * index is also the index of its hyperlink. Both dereference the background without a test, so it
 * must not be null once construction is over.
 */
#include "web/objects/AnimatedMarqueeObject.h"

#include <QDir>
#include <QFileInfo>
#include <QVector>

#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/WebObjectRows.h"

IMPLEMENT_SERIAL(AnimatedMarqueeObject, JavaAppletObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1939;
constexpr UINT kTypeName = 3848;
constexpr UINT kExportPrefix = 3268;
constexpr UINT kFailedToLoad = 2381;
constexpr UINT kDirectoriesKey = 4865;
constexpr UINT kMarqueeFolderValue = 4963;
constexpr int kUnitsPerPixel = 750;
constexpr const char16_t* kMessagesKey = u"MarqueeParams";

// Values other than Middle and Bottom count as top, which matches the vertical placement in
// Render.
const char16_t* PositionWord(int position)
{
    switch (position) {
    case AnimatedMarqueeParam::Middle:
        return u"MIDDLE";
    case AnimatedMarqueeParam::Bottom:
        return u"BOTTOM";
    default:
        return u"TOP";
    }
}

// The words are joined without a separator: both flags give BOLDITALIC, and neither gives an empty
// word, so the parameter then reads STYLE:; with nothing between.
CString StyleWord(int style)
{
    CString word;
    if (style & AnimatedMarqueeParam::Bold)
        word += u"BOLD";
    if (style & AnimatedMarqueeParam::Italic)
        word += u"ITALIC";
    return word;
}
} // namespace

TESSARY_KIND_CAPABILITIES(AnimatedMarqueeObject, .CapabilityC = Yes, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(AnimatedMarqueeObject)

AnimatedMarqueeObject::AnimatedMarqueeObject()
{
    // The background pointer has no initial value in the class; it gets the default of its table
    // row here.
    Attributes::Reset(GetAttributeTable(), *this);
}

AnimatedMarqueeObject::AnimatedMarqueeObject(ResourceManager* manager) : AnimatedMarqueeObject()
{
    AttachAppletArchive(manager);
}

// Starts from the plain applet constructor, not this class's own, so the background stays null
// until CopyMarquee copies the table's fields.
AnimatedMarqueeObject::AnimatedMarqueeObject(const AnimatedMarqueeObject& other) : JavaAppletObject()
{
    CopyMarquee(other);
}

AnimatedMarqueeObject::~AnimatedMarqueeObject() = default;

// Construction, copying, the archive and the property form share this table, so a new field row
// reaches them all. The messages are a mere archive step, which is why CopyMarquee and
// ExchangeProperties handle them separately.
const AttributeTable<AnimatedMarqueeObject>& AnimatedMarqueeObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = AnimatedMarqueeObject;
    // After the applet's part; the property form writes the messages by
    // hand after the background.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(AnimatedMarqueeObject), &JavaAppletObject::GetAttributeTable(),
        Field(&Self::m_pBackgroundColour, u"BackgroundColour", WebObjectRows::InlineColour{},
              std::make_unique<VorelGDI::CRGBColour>(0u), Stored),
        Step<Self>(u"Messages", 0, &Self::SerializeMessages));
    return table;
}

void AnimatedMarqueeObject::SerializeMessages(CArchive& ar, AnimatedMarqueeObject& marquee, int)
{
    marquee.m_Messages.Serialize(ar);
}

CString AnimatedMarqueeObject::GetAppletArchivePath()
{
    // A relative folder is resolved against the directory of the registry's own path, and cleaned:
    // with the registry in /opt/app, the folder ../java gives /opt/java.
    VCAppRegistry* app = VCAppRegistry::Instance();
    VCRegistry* registry = app ? app->GetRegistry(2) : nullptr;
    CString folder =
        registry ? registry->GetString(LoadResString(kDirectoriesKey), LoadResString(kMarqueeFolderValue)) : CString();
    // The installation names its folders relative to itself.
    if (registry && QDir::isRelativePath(folder.ToQString()))
        folder = CString(QDir::cleanPath(QFileInfo(registry->GetPath()).absoluteDir().filePath(folder.ToQString())));
    QString path = folder.ToQString();
    if (!path.endsWith(u'/'))
        path += u'/';
    return CString(path + QString::fromUtf16(kArchiveName));
}

void AnimatedMarqueeObject::AttachAppletArchive(ResourceManager* manager)
{
    if (!manager)
        return;
    const CString path = GetAppletArchivePath();
    // The file is tested first, so a missing archive never reaches the import and ends in the
    // message below instead.
    Kernel::CPtr<VorelGDI::DocResource> resource =
        QFileInfo(path.ToQString()).isFile() ? manager->FindOrImportResource(path, true, RUNTIME_CLASS(FileResource))
                                             : nullptr;
    // The resource, archive flag and class name are set together or not at all; a failed import
    // leaves the former three in place.
    if (dynamic_cast<FileResource*>(resource.get())) {
        SetClassResource(resource);
        SetIsArchive(true);
        SetClassName(CString(kClassName));
        return;
    }
    CString text;
    text.Format(LoadResString(kFailedToLoad), path);
    // Without an application object there is nowhere to show the message, and the failure passes
    // silently.
    if (CWinApp* app = CWinApp::Get())
        app->DoMessageBox(text, MB_OK, kFailedToLoad);
}

void AnimatedMarqueeObject::SetBackgroundColour(VorelGDI::CColour* colour)
{
    // The object becomes the owner and deletes its former colour, so pass a new heap object, not
    // the one GetBackgroundColour refers to. Refusing null keeps the pointer valid for drawing and
    // publishing.
    if (colour)
        m_pBackgroundColour.reset(colour);
}

bool AnimatedMarqueeObject::BuildAppletParams(const std::vector<CString>& urls,
                                              const std::function<CString(const CString&)>& encodeText)
{
    // A white background gives FPS:60;BACKGROUND:255,255,255; as the value of Global.
    const DWORD background = m_pBackgroundColour->GetRGB();
    CString global;
    global.Format(u"FPS:60;BACKGROUND:%d,%d,%d;", int(VorelGDI::GetRedOf(background)),
                  int(VorelGDI::GetGreenOf(background)), int(VorelGDI::GetBlueOf(background)));
    AddParam(CString(u"Global"), global);
    for (int i = 0; i < GetMessageCount(); ++i) {
        const AnimatedMarqueeParam& message = *GetMessage(i);
        const DWORD colour = message.GetColour().GetRGB();
        CString value;
        // A bold red message might read
        // TYPE:TEXT;SPEED:3;TEXT:Hello;FONT:Arial;SIZE:16;STYLE:BOLD;COLOUR:255,0,0;POSITION:TOP;DIRECTION:LEFTWARDS;
        // and so on. encodeText is called for each message, so it must hold a function once there
        // is one; an empty std::function throws.
        value.Format(u"TYPE:TEXT;SPEED:%d;TEXT:%s;FONT:%s;SIZE:%d;STYLE:%s;COLOUR:%d,%d,%d;POSITION:%s;DIRECTION:%s;",
                     message.GetSpeed(), encodeText(message.GetText()), message.GetFont(), message.GetSize(),
                     StyleWord(message.GetStyle()), int(VorelGDI::GetRedOf(colour)),
                     int(VorelGDI::GetGreenOf(colour)), int(VorelGDI::GetBlueOf(colour)),
                     CString(PositionWord(message.GetPosition())),
                     CString(message.GetDirection() != AnimatedMarqueeParam::LeftToRight ? u"LEFTWARDS"
                                                                                       : u"RIGHTWARDS"));
        // The address list may be shorter than the message list. Messages beyond its end, like
        // those with an empty address, get no URL part.
        const CString url = i < static_cast<int>(urls.size()) ? urls[i] : CString();
        if (!url.IsEmpty())
            value.AppendFormat(u"URL:%s;", url);
        CString name;
        // Numbered from 1, so message 0 becomes Event1.
        name.Format(u"Event%d", i + 1);
        AddParam(name, value);
    }
    return true;
}

void AnimatedMarqueeObject::CopyMarquee(const AnimatedMarqueeObject& other)
{
    // More than a shortcut: ClearMessages(true) below would otherwise delete the very messages
    // that are about to be copied.
    if (&other == this)
        return;
    CopyApplet(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
    ClearMessages(true);
    // Each message is copied into a new object, because each marquee's array owns and deletes its
    // own.
    for (int i = 0; i < other.GetMessageCount(); ++i)
        m_Messages.Append(new AnimatedMarqueeParam(*other.GetMessage(i)));
}

CSize AnimatedMarqueeObject::GetDefaultSize() const
{
    // In page units; at 750 to a pixel this is 288 by 96 pixels.
    return CSize(216000, 72000);
}

CString AnimatedMarqueeObject::GetDescription() const
{
    return LoadResString(kDescription);
}

CString AnimatedMarqueeObject::GetTypeName() const
{
    return LoadResString(kTypeName);
}

int AnimatedMarqueeObject::GetIndexedHyperlinkCount() const
{
    return GetMessageCount();
}

Hyperlink* AnimatedMarqueeObject::GetIndexedHyperlink(int index) const
{
    // The range is tested before GetMessage, so an index out of range gives null without touching
    // the array.
    return index >= 0 && index < GetMessageCount() ? GetMessage(index)->GetHyperlink() : nullptr;
}

bool AnimatedMarqueeObject::SetIndexedHyperlink(int index, Hyperlink* link, bool deleteFormer)
{
    if (index < 0 || index >= GetMessageCount())
        return false;
    // Ownership follows the message's own SetHyperlink; deleteFormer is handed on unchanged.
    GetMessage(index)->SetHyperlink(link, deleteFormer);
    return true;
}

void AnimatedMarqueeObject::CopyFrom(const DrawObject* other)
{
    // Another kind of applet or object supplies just the part JavaAppletObject can copy; the
    // messages and background stay.
    if (const auto* marquee = dynamic_cast<const AnimatedMarqueeObject*>(other))
        CopyMarquee(*marquee);
    else
        JavaAppletObject::CopyFrom(other);
}

int AnimatedMarqueeObject::Render(VorelGDI::CRenderContextStack& context)
{
    const CRect box = GetBBox(true);
    // An empty box skips the form marker as well as the band and its texts.
    if (box.IsRectEmpty())
        return 0;
    context.PushBrush(VorelGDI::CFillSolid(m_pBackgroundColour->GetRGB()));
    // The null pen keeps the rectangle from getting an outline, so the band is the fill alone.
    context.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Null, 0, 0));
    context.Rectangle(box);
    context.PopPen();
    context.PopBrush();
    // Texts are centred at their full width, so a long one would run past both sides of the band
    // without this clip. Every push here and in the loop needs its pop, in reverse order, before
    // the marker is drawn.
    context.PushClipArea(box);
    for (int i = 0; i < GetMessageCount(); ++i) {
        const AnimatedMarqueeParam& message = *GetMessage(i);
        LOGFONT font;
        // Message sizes are in pixels: size 16 becomes a height of 12000 units.
        font.lfHeight = message.GetSize() * kUnitsPerPixel;
        font.lfWeight = (message.GetStyle() & AnimatedMarqueeParam::Bold) ? 700 : 400;
        font.lfItalic = (message.GetStyle() & AnimatedMarqueeParam::Italic) ? 1 : 0;
        font.lfCharSet = ANSI_CHARSET;
        font.lfFaceName = message.GetFont();
        context.PushFont(font);
        context.PushBrush(VorelGDI::CFillSolid(message.GetColour().GetRGB()));
        // Measured after the font is pushed, since the extent depends on the current font.
        const int textHeight = context.GetTextExtent(message.GetText()).cy;
        int top = box.top;
        // In a band 72000 high, a text 12000 high starts 30000 below the top for Middle and 60000
        // below it for Bottom. Each message is placed by its own position alone, so several with
        // the same position are drawn over one another.
        if (message.GetPosition() == AnimatedMarqueeParam::Middle)
            top += (box.Height() - textHeight) / 2;
        else if (message.GetPosition() == AnimatedMarqueeParam::Bottom)
            top = box.bottom - textHeight;
        if (!message.GetText().IsEmpty())
            context.TextOutW(CPoint(box.CenterPoint().x, top), message.GetText(),
                             VorelGDI::CRenderContextStack::AlignCentre | VorelGDI::CRenderContextStack::AlignTop);
        context.PopBrush();
        context.PopFont();
    }
    context.PopClipArea();
    RenderFormMarker(context);
    return 0;
}

DrawObject* AnimatedMarqueeObject::Clone() const
{
    return new AnimatedMarqueeObject(*this);
}

void AnimatedMarqueeObject::ConvertLegacyFirstSize()
{
    // The flag is cleared at the end, so a second call changes nothing; a size already in pixels
    // is not scaled again.
    if (GetMessageCount() == 0 || !GetMessage(0)->IsLegacyPercentSize())
        return;
    AnimatedMarqueeParam& first = *GetMessage(0);
    RECT box = GetBBox(true);
    GetWorldTransform().ApplyTo(box);
    // The transform may turn the box upside down, hence the absolute value.
    const LONG height = std::abs(box.bottom - box.top);
    // With a height of 72000 and a size of 50, the length is 36000 units, or 48 pixels. The
    // product is formed in 64 bits because height times percentage can exceed a 32-bit LONG before
    // the division.
    const LONG length = static_cast<LONG>(static_cast<long long>(height) * first.GetSize() / 100);
    first.SetSize(static_cast<int>(length / kUnitsPerPixel));
    first.SetLegacyPercentSize(false);
}

void AnimatedMarqueeObject::Serialize(CArchive& ar)
{
    // The applet part has to come first, then this class's schema number, then the table's rows;
    // reading relies on the same order.
    JavaAppletObject::SerializeApplet(ar);
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    // A marquee without messages is stored and read like any other; only
    // a first message of the oldest form has a size to convert.
    ConvertLegacyFirstSize();
    if (ar.IsLoading() && GetResource()) {
        // The resource's own manager is preferred, and the archive's is the substitute. With
        // neither, the resource as read stays and the outline is not recalculated here.
        ResourceManager* manager = dynamic_cast<ResourceManager*>(GetResource()->GetManager());
        if (!manager)
            manager = GetArchiveResourceManager(ar);
        if (!manager)
            return;
        // Replaces the class resource read from the document by the installed archive; if that is
        // missing, the one read stays.
        AttachAppletArchive(manager);
        RecalcWrapOutline();
    }
}

bool AnimatedMarqueeObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!JavaAppletObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsStoring()) {
        // The group is written just for a marquee with messages, so on reading a missing group
        // means none, not an error.
        if (GetMessageCount() > 0) {
            IClassProperty* group = node->AddChild(kMessagesKey);
            for (int i = 0; i < GetMessageCount(); ++i)
                WriteEmbeddedProperties(group, GetMessage(i), u"_item");
        }
        return true;
    }
    if (IClassProperty* group = node->FindChild(kMessagesKey)) {
        QVector<IClassProperty*> items;
        group->GetChildren(u"_item", items);
        for (IClassProperty* item : items) {
            // The unique_ptr frees a message whose properties fail to read; messages appended
            // before it remain in the array, though the call returns false.
            auto message = std::make_unique<AnimatedMarqueeParam>();
            if (!message->SetProperties(item))
                return false;
            // Sizes in the property form are taken as pixels, so the percentage conversion must
            // not apply to them.
            message->SetLegacyPercentSize(false);
            m_Messages.Append(message.release());
        }
    }
    // Without a class resource or its manager the messages are kept, so
    // that the marquee is not lost; the archive is attached when the
    // document's manager is known.
    if (GetResource())
        if (auto* manager = dynamic_cast<ResourceManager*>(GetResource()->GetManager()))
            AttachAppletArchive(manager);
    // Done whether or not the archive could be attached, unlike the archive form, which returns
    // early without a manager.
    RecalcWrapOutline();
    return true;
}
