// Media, applets and marquees, scripts and server code, inline frames and
// the page's meta settings.
#include "import/html/WebImportHtml.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include "commands/CmdTransaction.h"
#include "commands/pages/RegisterResourcesCmd.h"
#include "commands/web/EditSiteResourceListCmd.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/htmlparse/HtmlLocalPageSource.h"
#include "platform/htmlparse/IHtmlPageSource.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/VideoParamPair.h"
#include "web/objects/YoutubeObject.h"

namespace
{
// The kDownloading ids go to Report before a fetch. The missing ids travel in pairs through
// ImportFileResource to Problem, as type and description; scripts pair kAppletMissing with their
// own text.
constexpr UINT kDownloadingApplet = 3113;
constexpr UINT kAppletMissing = 3114;
constexpr UINT kAppletMissingText = 3115;
constexpr UINT kDownloadingComment = 3116;
constexpr UINT kImportingInlineFrame = 3125;
constexpr UINT kScriptMissingText = 3129;
constexpr UINT kDownloadingScript = 3132;
constexpr UINT kDownloadingFlash = 3133;
constexpr UINT kDownloadingSound = 3134;
constexpr UINT kSoundMissing = 3135;
constexpr UINT kSoundMissingText = 3136;
constexpr UINT kDownloadingVideo = 3140;
constexpr UINT kVideoMissing = 3141;
constexpr UINT kVideoMissingText = 3142;
constexpr UINT kMissingImage = 3127;
constexpr UINT kMissingImageText = 3128;

// Players shown on the page, not started with it.
constexpr int kDisplayInline = 4;
// Pixel sizes for fragments without a box of their own. The step exceeds the height by 10, which
// leaves that gap between one fragment and the next.
constexpr int kFragmentWidth = 200;
constexpr int kFragmentHeight = 33;
constexpr int kFragmentStep = 43;

// Entries must be lower case and without the dot, because they are compared exactly with what
// Extension returns.
constexpr const char* kSoundExtensions[] = {"aif", "aifc", "aiff", "au", "m3u", "m4a", "mid", "mp3", "ra",
                                            "ram", "rmi", "snd", "wav", "wax", "wma", "midi"};
// Flash counts as video here, so an embedded swf reaches ImportVideo, which then treats it apart
// from the other formats.
constexpr const char* kVideoExtensions[] = {"asf", "asr", "asx", "avi", "lsf", "lsx", "m4v", "mov",
                                            "movie", "mp2", "mp4", "mpa", "mpe", "mpeg", "mpg", "mpv2",
                                            "qt", "rv", "swf", "wmx", "wmv", "wvx"};
// Scripts our own published pages carry (their file names in the string
// table); the objects they serve come back as objects, not as code.
constexpr UINT kOwnScripts[] = {3156, 3158, 3162, 3161, 3160};
// A script whose text contains this string is dropped whole by CreateScript, before anything is
// reported or created.
constexpr UINT kBlankPicture = 3157;

// Query and fragment are cut first, so a dot inside them can't pass for the suffix:
// "media/Song.MP3?v=1.2" gives "mp3". An address without a suffix gives an empty string, which
// matches neither list.
QString Extension(const QString& address)
{
    QString path = address.section(u'?', 0, 0).section(u'#', 0, 0);
    return QFileInfo(path).suffix().toLower();
}

template <size_t N>
bool IsOneOf(const QString& extension, const char* const (&list)[N])
{
    for (const char* item : list)
        if (extension == QLatin1String(item))
            return true;
    return false;
}

// The file name of an address, without its query.
QString FileTitle(const QString& address)
{
    // Backslashes are turned into slashes so that both kinds separate folders: "a\b/c.mp3?x=1"
    // gives "c.mp3". An address ending in a slash gives an empty title, which callers have to
    // handle.
    QString path = address.section(u'?', 0, 0).section(u'#', 0, 0);
    path.replace(u'\\', u'/');
    return path.section(u'/', -1);
}

// Names match without regard to case and the first match wins; entries beyond the shorter list are
// ignored. A missing parameter and an empty one both come back empty, so callers move on to their
// next name in either case.
CString ParameterValue(const std::vector<CString>& names, const std::vector<CString>& values, const char16_t* name)
{
    for (size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (names[i].ToQString().compare(QString::fromUtf16(name), Qt::CaseInsensitive) == 0)
            return values[i];
    return CString();
}

// The text after the key, up to the next ";", searched from the position;
// the position moves past the value.
QString MarqueeValue(const QString& message, const QString& key, qsizetype& from, bool* found = nullptr)
{
    // On "SPEED:5;TEXT:Hi" with from at 0, the key SPEED: gives "5" and leaves from at 7, on the
    // semicolon. If the key is missing, from stays put and later keys can still be found. Keys
    // must therefore be asked for in the order they stand in the text.
    qsizetype at = message.indexOf(key, from);
    if (found)
        *found = at >= 0;
    if (at < 0)
        return QString();
    at += key.size();
    // A last value without a closing semicolon runs to the end of the text.
    qsizetype end = message.indexOf(u';', at);
    if (end < 0)
        end = message.size();
    from = end;
    return message.mid(at, end - at);
}

// Missing or unreadable parts become 0, since value() gives an empty string past the end of the
// list: "255, 128" reads as 255, 128, 0, and an empty text as black.
void ReadRgb(const QString& text, int& red, int& green, int& blue)
{
    const QStringList parts = text.split(u',');
    red = parts.value(0).trimmed().toInt();
    green = parts.value(1).trimmed().toInt();
    blue = parts.value(2).trimmed().toInt();
}

// A COLORREF holds red in the lowest byte, so 255, 128, 0 gives 0x0080FF. The masks keep an
// out-of-range number from spilling into its neighbour's byte.
COLORREF Rgb(int red, int green, int blue)
{
    return COLORREF((red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16));
}

// Boxes arrive in page pixels, while drawing objects are measured in document units; each edge is
// scaled by kUnitsPerPixel.
void PlaceBox(DrawObject* object, const CRect& pixels)
{
    constexpr int k = WebImportHtml::kUnitsPerPixel;
    object->FitToRect(CRect(pixels.left * k, pixels.top * k, pixels.right * k, pixels.bottom * k), false);
}
} // namespace

// Null when there is no target spread, so callers must test the result.
WebPageProperties* WebImportHtml::CurrentPageProperties() const
{
    Spread* spread = TargetSpread();
    return spread ? spread->GetPageProperties() : nullptr;
}

// Null resources and those already in the list are ignored. Callers can therefore pass on whatever
// ImportFileResource returned, including a resource that it found rather than made.
void WebImportHtml::AddDocumentResource(const Kernel::CPtr<VorelGDI::DocResource>& resource)
{
    ResourceManager* resources = m_document->GetResourceManager();
    if (!resource || !resources || resources->Contains(resource.get()))
        return;
    // Undo takes the resource out of the list again.
    m_transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new RegisterResourcesCmd(resources, {resource})));
}

// Finds or makes the resource for an address, and returns null after reporting a problem if it
// can't. It doesn't register what it makes: the caller has to pass the result to
// AddDocumentResource. The address should already be resolved, because it is used as it stands for
// the lookup, the file path and the fetch.
Kernel::CPtr<FileResource> WebImportHtml::ImportFileResource(const CString& address, const CString& name,
                                                              UINT typeId, UINT descriptionId)
{
    ResourceManager* resources = m_document->GetResourceManager();
    const QString text = address.ToQString();
    Kernel::CPtr<FileResource> resource;
    // A resource already known under this address is reused as it is, without another fetch and
    // without taking on the name passed in.
    if (auto* existing = dynamic_cast<FileResource*>(resources ? resources->FindResourceW(address) : nullptr))
        return Kernel::CPtr<FileResource>(existing);
    if (HtmlSiteLinks::IsLocal(text)) {
        // A web page never reaches local files.
        const QString path = HtmlLocalPageSource::LocalPath(text);
        // Both the file and the page that asks for it must be local; otherwise resource stays null
        // and the address ends up reported as missing.
        if (HtmlSiteLinks::IsLocal(GetLocation().ToQString()) && !path.isEmpty() && QFileInfo(path).isFile()) {
            resource = new FileResource(resources);
            if (!resource->Create(CString(path), true, nullptr))
                resource = nullptr;
        }
    } else {
        QByteArray bytes;
        QString mimeType;
        // The folder and its contents are deleted when this block ends, so Create has to read the
        // file before then.
        QTemporaryDir folder;
        // The bytes go into the temporary folder under the address's name,
        // never beside it.
        const QString title = FileTitle(text);
        // An empty title, "." and ".." don't name a file inside the folder, so a fixed name stands
        // in for them.
        const bool named = !title.isEmpty() && title != u"." && title != u"..";
        const QString path = folder.filePath(named ? title : QStringLiteral("file"));
        QFile file(path);
        // The order matters: nothing is fetched without a valid folder, and no file is opened
        // unless the fetch succeeded. A short write counts as a failure, so a truncated file never
        // becomes a resource.
        if (folder.isValid() && PageSource()->FetchResource(text, bytes, mimeType) && file.open(QIODevice::WriteOnly)
            && file.write(bytes) == bytes.size()) {
            // Closing flushes the buffered bytes to disk; without it Create could see an
            // incomplete file.
            file.close();
            resource = new FileResource(resources);
            if (!resource->Create(CString(path), true, nullptr))
                resource = nullptr;
        }
    }
    if (!resource) {
        Problem(typeId, descriptionId, address, GetLocation());
        return resource;
    }
    // With no name given, the resource goes under its full address.
    resource->SetFileName(name.IsEmpty() ? address : name);
    return resource;
}

// Chooses the importer by extension alone; other extensions are ignored without a report. The
// query is split off before the fetch and reaches only ImportVideo, so "clip.swf?a=1" is fetched
// as "clip.swf" with "a=1" passed beside it.
void WebImportHtml::CreateEmbed(const CRect& box, const CString& address, const CString& code)
{
    const QString whole = address.ToQString();
    const QString file = whole.section(u'?', 0, 0);
    const QString query = whole.contains(u'?') ? whole.section(u'?', 1) : QString();
    const QString extension = Extension(file);
    if (IsOneOf(extension, kSoundExtensions)) {
        if (HasOption(OptionSound))
            ImportSound(box, CString(file));
    } else if (IsOneOf(extension, kVideoExtensions)) {
        if (HasOption(OptionVideo))
            ImportVideo(box, CString(file), query, code);
    }
}

// If the file can't be had, nothing is placed on the page; ImportFileResource has reported it by
// then.
void WebImportHtml::ImportSound(const CRect& box, const CString& address)
{
    const CString resolved = ResolveAddress(address);
    Report(kDownloadingSound, resolved);
    Kernel::CPtr<FileResource> sound = ImportFileResource(resolved, CString(), kSoundMissing, kSoundMissingText);
    if (!sound)
        return;
    Kernel::CPtr<VorelGDI::BitmapResource> picture = GetSoundPlaceholderBitmap(kDisplayInline);
    auto* object = new SoundObject(sound.get(), picture.get());
    object->SetDisplayType(kDisplayInline);
    PlaceBox(object, box);
    AddDocumentResource(Kernel::CPtr<VorelGDI::DocResource>(sound.get()));
    Insert(object);
}

void WebImportHtml::ImportVideo(const CRect& box, const CString& address, const QString& query, const CString& code)
{
    const CString resolved = ResolveAddress(address);
    Report(kDownloadingVideo, resolved);
    Kernel::CPtr<FileResource> video = ImportFileResource(resolved, CString(), kVideoMissing, kVideoMissingText);
    if (!video)
        return;
    // The extension is taken from the address as the page wrote it, not from the resolved one. It
    // decides the placeholder as well as the Flash settings below.
    const bool flash = Extension(address.ToQString()) == u"swf";
    Kernel::CPtr<VorelGDI::BitmapResource> picture =
        flash ? GetSwfPlaceholderBitmap() : GetVideoPlaceholderBitmap(kDisplayInline);
    AddDocumentResource(Kernel::CPtr<VorelGDI::DocResource>(video.get()));
    auto* object = new VideoObject(video.get(), picture.get());
    object->SetDisplayType(kDisplayInline);
    PlaceBox(object, box);
    if (flash) {
        object->SetDefaultSize(CSize(box.Width() * kUnitsPerPixel, box.Height() * kUnitsPerPixel));
        // Each pair of the query becomes a parameter of the movie, split at the first equals sign
        // only: "a=1&u=x=y" gives a with "1" and u with "x=y". Empty pairs are skipped.
        for (const QString& pair : query.split(u'&', Qt::SkipEmptyParts))
            object->AddParam(new VideoParamPair(CString(pair.section(u'=', 0, 0)), CString(pair.section(u'=', 1))));
        // Transparency is read from the tag's own source text: the first quote after wmode must be
        // followed directly by the 11 letters of "transparent". Lowering the text first makes the
        // test ignore case. An empty code, as CreateObject passes, leaves the background setting
        // alone.
        const QString lower = code.ToQString().toLower();
        const qsizetype mode = lower.indexOf(u"wmode");
        const qsizetype quote = mode >= 0 ? lower.indexOf(u'"', mode) : -1;
        if (quote >= 0 && lower.mid(quote + 1, 11) == u"transparent")
            object->SetIsTransparentBackground(true);
        object->SetIsShockwaveFile(true);
    }
    Insert(object);
}

// Unlike ImportVideo, this takes the movie for Flash whatever its extension, and names the
// resource by its file title instead of its address.
void WebImportHtml::ImportFlashObject(const CRect& box, const CString& movie)
{
    const CString resolved = ResolveAddress(movie);
    Report(kDownloadingFlash, resolved);
    const CString title(FileTitle(resolved.ToQString()));
    Kernel::CPtr<FileResource> flash = ImportFileResource(resolved, title, kVideoMissing, kVideoMissingText);
    if (!flash)
        return;
    AddDocumentResource(Kernel::CPtr<VorelGDI::DocResource>(flash.get()));
    Kernel::CPtr<VorelGDI::BitmapResource> picture = GetSwfPlaceholderBitmap();
    auto* object = new VideoObject(flash.get(), picture.get());
    object->SetDisplayType(kDisplayInline);
    PlaceBox(object, box);
    object->SetDefaultSize(CSize(box.Width() * kUnitsPerPixel, box.Height() * kUnitsPerPixel));
    object->SetIsShockwaveFile(true);
    Insert(object);
}

// The kind is a code in text form that selects which parameters to read; a kind not handled here
// adds nothing to the page. In each branch the parameter names are tried in turn until one gives a
// value.
void WebImportHtml::CreateObject(const CRect& box, const CString& kind, const CString&,
                                 const std::vector<CString>& names, const std::vector<CString>& values)
{
    const QString code = kind.ToQString();
    if (code == u"0") {
        CString file = ParameterValue(names, values, u"filename");
        if (file.IsEmpty())
            file = ParameterValue(names, values, u"data");
        // CreateEmbed checks the sound and video options itself, so this branch has no test of its
        // own.
        if (!file.IsEmpty())
            CreateEmbed(box, CreatePathFromUrl(file), CString());
    } else if (code == u"1") {
        if (!HasOption(OptionVideo))
            return;
        CString movie = ParameterValue(names, values, u"movie");
        if (movie.IsEmpty())
            movie = ParameterValue(names, values, u"src");
        if (movie.IsEmpty())
            movie = ParameterValue(names, values, u"data");
        if (!movie.IsEmpty())
            ImportFlashObject(box, CreatePathFromUrl(movie));
    } else if (code == u"5") {
        QString movie = ParameterValue(names, values, u"movie").ToQString();
        if (movie.isEmpty())
            movie = ParameterValue(names, values, u"data").ToQString();
        // Only addresses on the service's own host, over plain http, are accepted.
        const QString site = QStringLiteral("http://%1/").arg(YoutubeObject::GetServiceHost().ToQString());
        if (!movie.startsWith(site, Qt::CaseInsensitive))
            return;
        const QString rest = movie.mid(site.size());
        QString reference;
        // The lengths skip the matched prefix, 8 characters for "watch?v=" and 2 for "v/", so
        // "v/abc" leaves "abc" as the id. Other paths on the host create nothing.
        if (rest.startsWith(u"watch?v="))
            reference = rest.mid(8);
        else if (rest.startsWith(u"v/"))
            reference = rest.mid(2);
        else
            return;
        auto* video = new YoutubeObject;
        video->SetYoutubeId(CString(reference));
        PlaceBox(video, box);
        Insert(video);
    }
}

// Starts an applet but doesn't insert it, because its parameters arrive afterwards through
// CreateAppletParam; CloseApplet puts the finished object on the page. At most one of
// m_pendingMarquee and m_pendingApplet is set at a time.
void WebImportHtml::CreateApplet(const CRect& box, const CString& code, const CString& codeBase)
{
    if (!HasOption(OptionApplets))
        return;
    Report(kDownloadingApplet, code);
    // An applet still open is inserted first; otherwise its pointer would be overwritten and the
    // object lost.
    CloseApplet();
    const QString name = code.ToQString();
    // The marquee's own class comes back as an editable marquee object, so no class file is
    // fetched for it.
    if (name.compare(u"VorelMarquee.class", Qt::CaseInsensitive) == 0
        || name.compare(u"VorelMarquee.jar", Qt::CaseInsensitive) == 0) {
        m_pendingMarquee = new AnimatedMarqueeObject(m_document->GetResourceManager());
        m_pendingMarquee->ClearMessages(true);
        PlaceBox(m_pendingMarquee, box);
        return;
    }
    auto* applet = new JavaAppletObject;
    applet->SetClassName(code);
    PlaceBox(applet, box);
    // Set before the fetch, so an applet whose class file is missing still collects its parameters
    // and is placed without a class resource.
    m_pendingApplet = applet;
    QString base = codeBase.ToQString();
    if (!base.endsWith(u'/'))
        base += u'/';
    const QString location = GetLocation().ToQString();
    const QString folder = location.left(location.lastIndexOf(u'/') + 1);
    const CString address(folder + base + name);
    Kernel::CPtr<FileResource> resource = ImportFileResource(address, code, kAppletMissing, kAppletMissingText);
    if (!resource)
        return;
    applet->SetClassResource(Kernel::CPtr<VorelGDI::DocResource>(resource.get()));
    AddDocumentResource(Kernel::CPtr<VorelGDI::DocResource>(resource.get()));
}

// Parameters go to whichever object CreateApplet left pending. For a marquee, "Global" sets the
// background and every other name is read as one message; with nothing pending, the parameter is
// dropped.
void WebImportHtml::CreateAppletParam(const CString& name, const CString& value)
{
    if (!HasOption(OptionApplets))
        return;
    if (m_pendingMarquee) {
        const QString text = value.ToQString();
        qsizetype from = 0;
        if (name.ToQString().compare(u"Global", Qt::CaseInsensitive) == 0) {
            bool found = false;
            const QString background = MarqueeValue(text, QStringLiteral("BACKGROUND:"), from, &found);
            // Without a background entry the marquee keeps the colour it has, instead of turning
            // black through the zeros ReadRgb would give.
            if (!found)
                return;
            int red = 0, green = 0, blue = 0;
            ReadRgb(background, red, green, blue);
            m_pendingMarquee->SetBackgroundColour(new VorelGDI::CRGBColour(Rgb(red, green, blue)));
            return;
        }
        auto* message = new AnimatedMarqueeParam;
        // The type itself isn't used; the call only moves from past it. All the reads below share
        // from and so depend on this key order. Each search begins after the previous value, so a
        // text such as "SIZE:9" inside TEXT isn't taken for the size.
        MarqueeValue(text, QStringLiteral("TYPE:"), from);
        message->SetSpeed(MarqueeValue(text, QStringLiteral("SPEED:"), from).trimmed().toInt());
        message->SetText(CString(MarqueeValue(text, QStringLiteral("TEXT:"), from)));
        message->SetFont(CString(MarqueeValue(text, QStringLiteral("FONT:"), from)));
        message->SetSize(MarqueeValue(text, QStringLiteral("SIZE:"), from).trimmed().toInt());
        const QString style = MarqueeValue(text, QStringLiteral("STYLE:"), from);
        // Both words may appear in one value, and the flags are then combined; a missing style
        // gives 0.
        message->SetStyle((style.contains(u"BOLD") ? AnimatedMarqueeParam::Bold : 0)
                          | (style.contains(u"ITALIC") ? AnimatedMarqueeParam::Italic : 0));
        int red = 0, green = 0, blue = 0;
        ReadRgb(MarqueeValue(text, QStringLiteral("COLOUR:"), from), red, green, blue);
        message->SetColour(new VorelGDI::CRGBColour(Rgb(red, green, blue)));
        const QString position = MarqueeValue(text, QStringLiteral("POSITION:"), from);
        // A missing or unknown position falls back to the middle.
        message->SetPosition(position == u"TOP"      ? AnimatedMarqueeParam::Top
                             : position == u"BOTTOM" ? AnimatedMarqueeParam::Bottom
                                                     : AnimatedMarqueeParam::Middle);
        const QString direction = MarqueeValue(text, QStringLiteral("DIRECTION:"), from);
        message->SetDirection(direction == u"LEFTWARDS" ? AnimatedMarqueeParam::LeftToRight
                                                        : AnimatedMarqueeParam::RightToLeft);
        bool hasUrl = false;
        const QString url = MarqueeValue(text, QStringLiteral("URL:"), from, &hasUrl);
        // A link is attached only when the URL key is present, so messages without one stay plain
        // text.
        if (hasUrl) {
            auto* link = new Hyperlink;
            link->SetType(Hyperlink::InternetPage);
            link->SetURL(CString(url));
            message->SetHyperlink(link);
        }
        m_pendingMarquee->AddMessage(message);
        return;
    }
    if (m_pendingApplet)
        m_pendingApplet->AddParam(name, value);
}

// Inserts the pending object, if there is one, and clears both pointers, so calling it again does
// nothing until CreateApplet has run once more.
void WebImportHtml::CloseApplet()
{
    DrawObject* pending = m_pendingMarquee ? static_cast<DrawObject*>(m_pendingMarquee) : m_pendingApplet;
    if (pending == m_pendingMarquee)
        delete m_pendingApplet;
    m_pendingMarquee = nullptr;
    m_pendingApplet = nullptr;
    if (pending)
        Insert(pending);
}

// Brings in an external script and returns the file name it is published under. An empty result
// means there is no script to refer to, and CreateScript then leaves out the src attribute.
CString WebImportHtml::ImportScriptFile(const CString& address)
{
    const CString resolved = ResolveAddress(address);
    const QString title = FileTitle(resolved.ToQString());
    if (title.isEmpty())
        return CString();
    Kernel::CPtr<FileResource> resource = ImportFileResource(resolved, resolved, kAppletMissing, kScriptMissingText);
    if (!resource)
        return CString();
    AddDocumentResource(Kernel::CPtr<VorelGDI::DocResource>(resource.get()));
    // The site publishes the file among its scripts.
    auto* command = new EditSiteResourceListCmd(*m_document);
    // This lists the file for publishing, separately from the document's resource list above.
    // Running the command through the transaction lets undo remove it together with the rest of
    // the import.
    command->SetAdd(Kernel::CPtr<VorelGDI::DocResource>(resource.get()),
                    WebOutputFile(CString(title), m_document->GetWebScriptsDir()));
    m_transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
    return CString(title);
}

// Stores the code in the annotation for its placement, replacing whatever stood there, then gives
// the fragment a box and inserts it. Callers pass an empty rectangle when the page gave no
// position.
void WebImportHtml::InsertFragment(HTMLFragmentObject* fragment, const CString& code, bool inHead, const CRect& box)
{
    // Head code goes to the page's head; other code stands where it is.
    const int placement = inHead ? HTMLFragmentObject::kHeadPlacement : HTMLFragmentObject::kBodyPlacement;
    DrawObjectAnnotations& annotations = fragment->GetAnnotationPart();
    if (!annotations.FindAnnotation(placement))
        annotations.AddAnnotation(placement);
    if (CString* item = annotations.FindAnnotation(placement))
        *item = code;
    // Code the page gave no box of its own is written where it stood in the
    // page's flow, ignoring the place it is shown at.
    const bool autoPlaced = box.IsRectEmpty();
    fragment->SetInsertRaw(autoPlaced);
    // Boxless fragments are stacked down the left edge: with m_fragmentTop at 5 the first covers 5
    // to 38, and the next starts at 48. The top also advances after a fragment that has its own
    // box.
    if (autoPlaced)
        PlaceBox(fragment, CRect(5, m_fragmentTop, 5 + kFragmentWidth, m_fragmentTop + kFragmentHeight));
    else
        PlaceBox(fragment, box);
    Insert(fragment);
    m_fragmentTop += kFragmentStep;
}

// Goes through the script line by line, adjusts the picture names to the published ones and
// attaches the pictures it fetches to the fragment. Lines with fewer than three quoted arguments
// come back unchanged.
QString WebImportHtml::RewritePictureReferences(const QString& text, HTMLFragmentObject* fragment)
{
    const QString prefix = PublishedNamePrefix();
    ResourceManager* resources = m_document->GetResourceManager();
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        // Three single-quoted arguments: the element, its picture's path
        // and the picture's address.
        QStringList arguments;
        // Each pass takes the text between two quotes, then looks for the next opening quote
        // beyond the closing one. An unclosed quote ends the search.
        for (qsizetype at = line.indexOf(u'\''); at >= 0 && arguments.size() < 3;) {
            const qsizetype end = line.indexOf(u'\'', at + 1);
            if (end < 0)
                break;
            arguments << line.mid(at + 1, end - at - 1);
            at = line.indexOf(u'\'', end + 1);
        }
        if (arguments.size() < 3)
            continue;
        // The picture's published name carries the prefix.
        const QString path = arguments[1];
        const qsizetype slash = path.indexOf(u'/');
        // The prefix goes in after the first slash, so with prefix "p_" the path "pics/a.png"
        // becomes "pics/p_a.png". A path with no slash, or with nothing after it, is left alone.
        if (slash >= 0 && slash + 1 < path.size()) {
            const QString quoted = u'\'' + path + u'\'';
            const qsizetype at = line.indexOf(quoted);
            if (at >= 0)
                line.replace(at, quoted.size(), u'\'' + path.left(slash + 1) + prefix + path.mid(slash + 1) + u'\'');
        }
        const CString address = ResolveAddress(CString(arguments[2]));
        // Pictures already known aren't fetched a second time. The path rewrite above has been
        // done by then, so it applies to these lines too.
        if (address.IsEmpty() || (resources && resources->FindResourceW(address)))
            continue;
        QString title = WithoutBracketedParts(FileTitle(address.ToQString()));
        const CString fileName(address.ToQString().section(u'?', 0, 0));
        Kernel::CPtr<FileResource> picture = ImportFileResource(address, fileName, kMissingImage, kMissingImageText);
        if (!picture)
            continue;
        // Under this version the address argument takes the prefix as well, after its last slash,
        // and the output title gets the same prefix so that the file and the reference agree.
        // CreateComment sets the version, so the generator comment has to be read before the
        // scripts.
        if (m_generatorVersion == 9.0) {
            const QString quoted = u'\'' + arguments[2] + u'\'';
            // Searching from the end, with the quotes included, finds the third argument even if
            // an earlier one has the same text.
            const qsizetype at = line.lastIndexOf(quoted);
            const qsizetype cut = arguments[2].lastIndexOf(u'/') + 1;
            if (at >= 0)
                line.replace(at, quoted.size(), u'\'' + arguments[2].left(cut) + prefix + arguments[2].mid(cut) + u'\'');
            title = prefix + title;
        }
        WebOutputFile output(CString(title), GeneratedFolder());
        fragment->GetAnnotationPart().AddResource(Kernel::CPtr<VorelGDI::DocResource>(picture.get()), &output);
        AddDocumentResource(Kernel::CPtr<VorelGDI::DocResource>(picture.get()));
    }
    return lines.join(u'\n');
}

// Rebuilds the script element as a fragment, with its body and, if the source file could be
// imported, a src attribute. All the reasons to skip a script are tested before the fragment is
// created, so no early return leaves an object behind.
void WebImportHtml::CreateScript(const CString& type, const CString& source, const CString& text, bool inHead,
                                 const CRect& box)
{
    if (!HasOption(OptionJavaScript))
        return;
    const QString script = text.ToQString();
    const QString file = source.ToQString();
    if (script.contains(LoadResString(kBlankPicture).ToQString()))
        return;
    for (UINT own : kOwnScripts)
        if (file.contains(LoadResString(own).ToQString()))
            return;
    Report(kDownloadingScript, source.IsEmpty() ? text : source);
    auto* fragment = new HTMLFragmentObject;
    QString body = script;
    // Our own pictures' scripts name the pictures they load: those come
    // into the site with the fragment.
    if (body.contains(u"InitElement") || body.contains(u"DNImgInit")) {
        body = RewritePictureReferences(body, fragment);
    } else {
        body = WithCrLf(body);
    }
    // A script without a type is JavaScript; saying so keeps the published
    // page valid.
    QString code = QStringLiteral("<script type=\"%1\"")
                       .arg(type.IsEmpty() ? QStringLiteral("text/javascript") : type.ToQString().toHtmlEscaped());
    if (!source.IsEmpty()) {
        const CString output = ImportScriptFile(source);
        // The folder is written out here, while ImportScriptFile files the script under
        // GetWebScriptsDir; the two have to name the same place for the reference to work.
        if (!output.IsEmpty())
            code += QStringLiteral(" src=\"tzscripts/%1\"").arg(output.ToQString().toHtmlEscaped());
    }
    // The body is added after the last arg call, so a "%1" inside the script can't be taken for a
    // placeholder.
    code += u'>' + body + QStringLiteral("</script>");
    InsertFragment(fragment, CString(code), inHead, box);
}

// Serves two purposes: it picks up the generator version and imports server code. The version is
// read ahead of the option test because RewritePictureReferences needs it even when server code is
// switched off.
void WebImportHtml::CreateComment(const CString& text)
{
    const QString comment = text.ToQString();
    if (comment.contains(u"Vorel Tessary")) {
        // Testing 10 first means a comment containing both numbers counts as 10. With neither, the
        // earlier version stays.
        if (comment.contains(u" 10"))
            m_generatorVersion = 10.0;
        else if (comment.contains(u" 9"))
            m_generatorVersion = 9.0;
    }
    if (!HasOption(OptionServerScript))
        return;
    const QString trimmed = comment.trimmed();
    if (!trimmed.startsWith(u"<%") && !trimmed.startsWith(u"<?php") && !trimmed.startsWith(u"?php"))
        return;
    // The open text frame is split here, so that text before the code and text after it end up in
    // separate frames.
    if (m_frame) {
        CloseTextFrame();
        CreateTextFrame();
    }
    Report(kDownloadingComment, text);
    // The walk hands server code over without its opening bracket.
    const CString code = trimmed.startsWith(u"?php") ? CString(u'<' + comment + u'>') : text;
    // The empty rectangle makes InsertFragment write the code raw, in the page's flow.
    InsertFragment(new HTMLFragmentObject, code, InScope(ScopeHead), CRect());
}

// Also serves full frames, by way of CreateFrame. The frame is placed even when its address is
// empty; only following the link is skipped then.
void WebImportHtml::CreateInlineFrame(const CRect& box, const CString& address, const CString& scrolling)
{
    Report(kImportingInlineFrame, address);
    auto* frame = new IFrameObject;
    PlaceBox(frame, box);
    // A script address is script: it comes in only with the page's scripts.
    const bool script = QUrl(address.ToQString().trimmed()).scheme().compare(u"javascript", Qt::CaseInsensitive) == 0;
    auto* link = new Hyperlink;
    link->SetType(Hyperlink::InternetPage);
    link->SetURL(script && !HasOption(OptionJavaScript) ? CString() : address);
    frame->SetHyperlink(link);
    // The walk passes the attribute's word; a code stays as it is.
    const QString value = scrolling.ToQString().trimmed().toLower();
    // An empty or unknown value means automatic scrolling.
    frame->SetScrollingType(value == u"yes" || value == u"1"  ? IFrameObject::ScrollYes
                            : value == u"no" || value == u"2" ? IFrameObject::ScrollNo
                                                              : IFrameObject::ScrollAuto);
    if (!address.IsEmpty())
        FollowLink(address);
    Insert(frame);
}

void WebImportHtml::CreateFrame(const CRect& box, const CString& address, const CString& scrolling)
{
    // A frame's site joins the site only when it is the site already: a
    // frame on another host, or outside a local source's folder tree, never
    // widens the crawl.
    if (!address.IsEmpty() && m_siteLinks.OnSite(address.ToQString()))
        m_siteLinks.AddRoot(HtmlSiteLinks::SiteRoot(address.ToQString()));
    // Called after the root is added, because CreateInlineFrame passes the address to FollowLink.
    CreateInlineFrame(box, address, scrolling);
}

// Only keywords and description are taken over; other names are ignored. A later tag of the same
// name replaces the earlier value.
void WebImportHtml::CreateMeta(const CString& name, const CString& content)
{
    if (!HasOption(OptionMeta))
        return;
    WebPageProperties* page = CurrentPageProperties();
    if (!page)
        return;
    if (name == u"keywords")
        page->SetSearchWords(content);
    else if (name == u"description")
        page->SetDescription(content);
}
