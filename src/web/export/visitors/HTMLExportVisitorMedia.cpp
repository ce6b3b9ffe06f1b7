// The media players of published pages: sounds and videos, and the page's
// own background sound, through the browser plug-in their file extension
// calls for. The media address is the only outside text they carry; it is
// escaped for the attribute it stands in, and an address that would run
// script is refused.

#include "web/export/visitors/HTMLExportVisitor.h"

#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebEditCommandDrawObject.h"

#include <algorithm>
#include <array>

#include "model/Hyperlink.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/Spread.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"
#include "web/export/text/HtmlTextHelpers.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"

namespace {

// Publishes sounds, videos and hosted videos as browser plug-in markup. The visit methods for
// sound and video choose between a player and a plain picture; WriteMediaObject then copies the
// file, opens the div and calls WriteMediaPlayer. That method picks the player by the video's
// Shockwave flag or the file extension and hands over to WriteFlashMovie, WritePluginPlayer or
// WriteEmbed. MakeVideoQuery supplies the parameters, which only the Flash route uses. Hosted
// videos are written by VisitYoutubeObject alone.
enum : int
{
    kHeaderCode = 6830,
    kPreamble = 6831,
    kPostamble = 6832,
    kHiddenPlayerCode = 6829,
    kInTag = 6838,
    kTagStyle = 6851,
    kInsideObject = 9792,
    kBeforeEmbed = 9793,
    kEmbedStyle = 9794,
    kInsideEmbed = 9795,
};
constexpr const char16_t* kLoadingPlayer = u"Loading Player...";
constexpr UINT kFlashFileNotWritten = 6732;
constexpr UINT kFileToken = 3239;
constexpr int kWarningFileProblem = 2;
constexpr int kAddressCode = 9807;
constexpr int kEmbedAddressCode = 9808;
constexpr int kWarningRenamed = 2;

// The plug-in makers' download pages: configuration of this program.
constexpr const char16_t* kMediaPlayerHost = u"www.microsoft.com";
constexpr const char16_t* kMediaControlHost = u"activex.microsoft.com";
constexpr const char16_t* kQuickTimeHost = u"www.apple.com";
constexpr const char16_t* kRealHost = u"www.real.com";
constexpr const char16_t* kFlashCabinet =
    u"http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=9,0,0,0";
constexpr const char16_t* kFlashDownload = u"http://www.macromedia.com/go/getflashplayer";
constexpr const char16_t* kFlashUpgrade = u"http://www.adobe.com/go/getflash/";

// The names the movie's player takes for its settings.
constexpr const char16_t* kFlashAlignments[] = {u"", u"l", u"r", u"t", u"b", u"tl", u"tr", u"bl", u"br"};
constexpr const char16_t* kFlashScaleModes[] = {u"showall", u"noborder", u"exactfit"};
constexpr const char16_t* kFlashQualities[] = {u"low", u"autolow", u"autohigh", u"medium", u"high", u"best"};

// An index outside the list gives the fallback entry, so a stored value out of range still yields
// a valid name: index 9 with fallback 4 gives "high" from the qualities. The fallback itself is
// not checked and must lie within the list.
template <std::size_t N> CString Pick(const char16_t* const (&names)[N], int index, int fallback)
{
    return CString(names[index >= 0 && index < static_cast<int>(N) ? index : fallback]);
}

// Entries are lower case and without a dot, as ExtensionOf returns them. The size must match the
// number of entries: spare places would be null, and a null entry compares equal to an empty
// extension.
constexpr std::array<const char16_t*, 27> kWindowsMediaExtensions = {
    u"aif", u"aifc", u"aiff", u"asf", u"asr", u"asx", u"avi", u"lsf", u"lsx", u"m3u", u"mp2", u"mp3", u"mp4", u"mpa",
    u"mpe", u"mpeg", u"mpeg4", u"mpg", u"mpv2", u"snd", u"wav", u"wax", u"wma", u"wmd", u"wmv", u"wmz", u"wvx"};
// Consulted only after the Windows Media, QuickTime and Real extensions are ruled out. Of this
// list, just au, m4a, mid, midi and rmi get that far.
constexpr std::array<const char16_t*, 16> kAudioExtensions = {u"aif", u"aifc", u"aiff", u"au",  u"m3u", u"m4a",
                                                               u"mid", u"midi", u"mp3",  u"ra",  u"ram", u"rmi",
                                                               u"snd", u"wav",  u"wax",  u"wma"};

template <std::size_t N> bool Among(const QString& extension, const std::array<const char16_t*, N>& list)
{
    return std::any_of(list.begin(), list.end(), [&](const char16_t* e) { return extension == QString::fromUtf16(e); });
}

// The text after the last dot, lower case.
QString ExtensionOf(const CString& source)
{
    const QString text = source.ToQString();
    const int dot = static_cast<int>(text.lastIndexOf(u'.'));
    const int slash = static_cast<int>(std::max(text.lastIndexOf(u'/'), text.lastIndexOf(u'\\')));
    // The dot must come after the last slash, or it belongs to a folder: "v1.2/clip" has no
    // extension, while "a/clip.MP3" gives "mp3". Without a dot the result is empty.
    return dot > slash ? text.mid(dot + 1).toLower() : QString();
}

const char16_t* Flag(bool on)
{
    return on ? u"true" : u"false";
}

} // namespace

// A sound without a link writes nothing, but the object is still ended. The three display types
// tested below put a player on the page, and just one of them starts it on loading; the others
// show the object as a picture.
int HTMLExportVisitor::VisitSoundObject(SoundObject* sound)
{
    if (!sound->GetHyperlink()) {
        EndObject();
        return Visitor::Continue;
    }
    WriteObjectComment(DrawObjectAnnotations::Of(sound));
    PrepareObjectCode(sound);
    const int type = sound->GetDisplayType();
    if (type == MediaInline || type == MediaInlineStartOnLoad || type == MediaUrl) {
        MediaFlags flags;
        flags.autoStart = type == MediaInlineStartOnLoad;
        flags.loop = sound->GetIsLoop();
        WriteMediaObject(sound, flags, CString());
    } else {
        WriteResourcePicture(sound);
    }
    EndObject();
    return Visitor::Continue;
}

int HTMLExportVisitor::VisitVideoObject(VideoObject* video)
{
    if (!video->GetHyperlink()) {
        EndObject();
        return Visitor::Continue;
    }
    WriteObjectComment(DrawObjectAnnotations::Of(video));
    PrepareObjectCode(video);
    const int type = video->GetDisplayType();
    if (type == MediaInline || type == MediaInlineStartOnLoad || type == MediaUrl) {
        // The rectangle only serves the placeholders in the query, so a failure is not handled
        // here. WriteMediaObject asks for it again and stops if there is none.
        CRect pixels;
        GetObjectRect(video, pixels, nullptr, true);
        MediaFlags flags;
        flags.autoStart = type == MediaInlineStartOnLoad;
        flags.loop = video->GetIsLoop();
        flags.transparent = video->GetIsTransparentBackground();
        flags.fullScreen = video->GetAllowFullScreen();
        WriteMediaObject(video, flags, MakeVideoQuery(video, pixels));
    } else {
        WriteResourcePicture(video);
    }
    EndObject();
    return Visitor::Continue;
}

// Works in two steps: first the video's extra files are copied and their relative addresses noted,
// then the parameters are joined into a query in which file tokens are replaced by those
// addresses. Without parameters the result is empty, though the files are copied all the same.
CString HTMLExportVisitor::MakeVideoQuery(VideoObject* video, const CRect& pixels)
{
    std::vector<CString> files;
    const FileResourceList& resources = video->GetVideoResources();
    const Hyperlink* link = video->GetHyperlink();
    // The extra files go into the folder the video itself is published to, so they lie beside it.
    const CString folder = link ? VCFileName::GetFolder(ResourceOutputPair(
                                      Kernel::CPtr<VorelGDI::DocResource>(link->GetLinkFile()),
                                      &link->GetOutputFile()).GetOutputPath())
                                : CString();
    for (int i = 0; i < resources.GetSize(); ++i) {
        VorelGDI::DocResource* resource = resources[i].get();
        if (!resource)
            continue;
        bool renamed = false;
        const WebEditCommandDrawObject edit(video);
        const CString written = m_pExporter->CopyResourceFile(resource, folder, true, CString(), renamed, &edit);
        // A file that couldn't be copied is reported and takes no number. If the second of three
        // fails, the third becomes file 2.
        if (written.IsEmpty()) {
            m_pExporter->GetWarnings().Add(
                kWarningFileProblem,
                CString(FormatChecked(LoadResString(kFlashFileNotWritten).GetString(),
                                      {FormatArg(video->GetDescription()), FormatArg(resource->GetFileName())})),
                new WebEditCommandDrawObject(video));
            continue;
        }
        // The copy returns a web path; the list of written files needs the disk path, and the
        // query the address relative to the page.
        CString path;
        if (m_pExporter->GetOutputPath(written, path))
            m_pExporter->AddWrittenFile(path);
        files.push_back(m_pExporter->GetRelativeUrl(written));
    }
    QString query;
    const QString tokenFormat = LoadResString(kFileToken).ToQString();
    for (int i = 0; i < video->GetParamCount(); ++i) {
        const VideoParamPair& param = *video->GetParam(i);
        QString value = ExpandTextPlaceholders(param.GetValue(), video, pixels).ToQString();
        // "%file1%", "%file2%" ... name the copied files in order; a number
        // past the last file names nothing.
        for (int n = static_cast<int>(files.size()) + 9; n >= 1; --n) {
            // With two files the loop counts from 11 down to 1: tokens 11 to 3 are replaced by
            // nothing, 2 and 1 by the files' addresses. The doubled percent signs are reduced
            // before the number goes in, so a format "%%file%d%%" gives "%file1%".
            QString token = tokenFormat;
            token.replace(QStringLiteral("%%"), QStringLiteral("%")).replace(QStringLiteral("%d"), QString::number(n));
            value.replace(token, n <= static_cast<int>(files.size()) ? files[n - 1].ToQString() : QString());
        }
        // The percent sign has to be replaced first. If "&" came before it, "a&b" would become
        // "a%26b" and then "a%2526b". A video that switches translation off gets its values
        // exactly as they are after expansion.
        if (!video->GetNoParamTranslation()) {
            value.replace(u'%', QStringLiteral("%25")).replace(u'&', QStringLiteral("%26"));
            value.replace(u'"', QStringLiteral("%22"));
            value = EscapeUrl(CString(value)).ToQString();
        }
        // The first parameter starts the query with "?", the later ones join it with "&".
        query += (i == 0 ? u'?' : u'&') + param.GetName().ToQString() + u'=' + value;
    }
    return CString(query);
}

// Writes an object element with an embed element inside it, so browsers that don't handle the
// outer one can use the inner. The address, the size and the full-screen setting appear in both
// and have to agree.
int HTMLExportVisitor::VisitYoutubeObject(YoutubeObject* video)
{
    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(video);
    WriteObjectComment(codeItems);
    PrepareObjectCode(video);
    CRect pixels;
    if (GetObjectRect(video, pixels, nullptr, true)) {
        const UINT codePage = m_pExporter->GetCodePage();
        HTMLExportTarget* head = m_pExporter->GetPageTarget();
        HTMLExportTarget* body = m_pExporter->GetBodyTarget();
        CObject* context = GetCodeItemOwner(video);
        head->WriteAnnotation(codeItems, kHeaderCode, context, CString(u"\r\n"));
        body->WriteAnnotation(codeItems, kPreamble, context, CString(u"\r\n"));
        m_pExporter->BeginObjectDiv(pixels, codeItems, video, HTMLExport::DivWriteId, CString(), CString());
        if (!video->GetAnchorName().IsEmpty())
            body->WriteFormat(u"<a name=\"%s\"></a>\r\n",
                              EscapeForContext(video->GetAnchorName(), EscapeContext::Attribute, codePage));
        // The id is percent-encoded by the object; the address is escaped
        // for the attribute it stands in.
        const CString address =
            EscapeForContext(video->GetPlayerUrl(), EscapeContext::Url, codePage, m_pExporter->GetWarnings());
        const CString fullScreen(Flag(video->GetAllowFullscreen()));
        body->WriteFormat(u"<object width=\"%d\" height=\"%d\">\r\n", pixels.Width(), pixels.Height());
        body->SetIndent(body->GetIndent() + 1);
        // The quote is left open on purpose: the code item written next continues the address, and
        // only then is the attribute closed. The embed address below works the same way with a
        // placement of its own.
        body->WriteFormat(u"<param name=\"movie\" value=\"%s", address);
        body->WriteAnnotation(codeItems, kAddressCode, context, CString());
        body->Write(CString(u"\"></param>\r\n"));
        body->WriteFormat(u"<param name=\"allowFullScreen\" value=\"%s\"></param>\r\n", fullScreen);
        body->Write(CString(u"<param name=\"allowscriptaccess\" value=\"always\"></param>\r\n"));
        body->Write(CString(u"<param name=\"wmode\" value=\"transparent\"></param>\r\n"));
        body->WriteFormat(u"<embed src=\"%s", address);
        body->WriteAnnotation(codeItems, kEmbedAddressCode, context, CString());
        body->WriteFormat(u"\" type=\"application/x-shockwave-flash\" wmode=\"transparent\" allowscriptaccess=\"always\" "
                          u"allowfullscreen=\"%s\" width=\"%d\" height=\"%d\"></embed>\r\n",
                          fullScreen, pixels.Width(), pixels.Height());
        // Takes back the indent set after the opening tag, never going below zero.
        body->SetIndent(std::max(0, body->GetIndent() - 1));
        body->Write(CString(u"</object>\r\n"));
        m_pExporter->EndObjectDiv(codeItems, 0);
        body->WriteAnnotation(codeItems, kPostamble, context, CString(u"\r\n"));
    }
    EndObject();
    return Visitor::Continue;
}

// First settles the address of the media, then writes the div and the player. The file is copied
// before the rectangle is known, so it is published even if the object turns out to have no place
// on the page. The query is only passed on.
void HTMLExportVisitor::WriteMediaObject(DrawObject* object, const MediaFlags& flags, const CString& query)
{
    // A file is copied into the folder its link names (a renamed copy is
    // reported); an address stays as typed.
    CString source;
    const Hyperlink* link = object->GetHyperlink();
    // A link of another type, or a file link without a file, leaves the address empty; the player
    // is written nevertheless.
    if (link && link->GetType() == Hyperlink::File && link->GetLinkFile()) {
        VorelGDI::DocResource* file = link->GetLinkFile();
        const ResourceOutputPair pair(Kernel::CPtr<VorelGDI::DocResource>(file), &link->GetOutputFile());
        const CString folder = VCFileName::GetFolder(pair.GetOutputPath());
        const CString wanted = VCFileName::GetFileTitle(file->GetFileName());
        const WebEditCommandDrawObject edit(object);
        bool renamed = false;
        const CString written = m_pExporter->CopyResourceFile(file, folder, true, CString(), renamed, &edit);
        // A renaming is reported only if there is a copy, since the message sets the wanted name
        // against the written one.
        if (renamed && !written.IsEmpty())
            m_pExporter->GetWarnings().Add(
                kWarningRenamed,
                CString(FormatChecked(LoadResString(WebExportWarningList::kRenamedText).GetString(),
                                      {FormatArg(wanted), FormatArg(VCFileName::GetFileTitle(written))})),
                new WebEditCommandDrawObject(object));
        CString path;
        if (!written.IsEmpty() && m_pExporter->GetOutputPath(written, path))
            m_pExporter->AddWrittenFile(path);
        // A failed copy leaves the address empty and does not fall back to the local file name.
        source = written.IsEmpty() ? CString() : m_pExporter->GetRelativeUrl(written);
    } else if (link && link->GetType() == Hyperlink::InternetPage) {
        source = link->GetURL();
    }
    CRect pixels;
    if (!GetObjectRect(object, pixels, nullptr, true))
        return;
    HTMLExportTarget* head = m_pExporter->GetPageTarget();
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    CObject* context = GetCodeItemOwner(object);
    const HTMLAnnotationListOwner* codeItems = DrawObjectAnnotations::Of(object);
    head->WriteAnnotation(codeItems, kHeaderCode, context, CString(u"\r\n"));
    body->WriteAnnotation(codeItems, kPreamble, context, CString(u"\r\n"));
    m_pExporter->BeginObjectDiv(pixels, codeItems, object, HTMLExport::DivWriteId, CString(), CString());
    // A player placed on the page starts out visible and with controls, whatever the caller's
    // flags say. WriteMediaPlayer may still hide it for some sound formats.
    MediaFlags player = flags;
    player.showControls = true;
    player.hidden = false;
    WriteMediaPlayer(object, source, query, player, &pixels);
    m_pExporter->EndObjectDiv(codeItems, 0);
    body->WriteAnnotation(codeItems, kPostamble, context, CString(u"\r\n"));
}

// The Shockwave flag of a video comes before its extension, so such a file goes to the Flash route
// whatever it is called. The flags are taken by value because the last branch changes them.
void HTMLExportVisitor::WriteMediaPlayer(CObject* object, const CString& source, const CString& query,
                                         MediaFlags flags, const CRect* pixels)
{
    const QString extension = ExtensionOf(source);
    const auto* video = dynamic_cast<const VideoObject*>(object);
    if (video && video->GetIsShockwaveFile()) {
        WriteFlashMovie(object, source, query, flags, pixels);
    } else if (Among(extension, kWindowsMediaExtensions)) {
        WritePluginPlayer(MediaPlayer::WindowsMedia, object, source, flags, pixels);
    } else if (extension == u"mov" || extension == u"qt") {
        WritePluginPlayer(MediaPlayer::QuickTime, object, source, flags, pixels);
    } else if (extension == u"ra" || extension == u"ram" || extension == u"rm") {
        WritePluginPlayer(MediaPlayer::Real, object, source, flags, pixels);
    } else {
        // A sound without a player of its own gets no visible surface and so has to start by
        // itself. Other unknown files keep the caller's flags.
        if (Among(extension, kAudioExtensions)) {
            flags.autoStart = true;
            flags.hidden = true;
        }
        WriteEmbed(object, source, flags, pixels);
    }
}

// Writes an object element for the chosen plug-in with an embed element as its inner alternative.
// Each switch below covers one part of the markup and has no default, so a further player needs a
// case in every one of them or that part is left out.
void HTMLExportVisitor::WritePluginPlayer(MediaPlayer player, CObject* object, const CString& source,
                                          const MediaFlags& flags, const CRect* pixels)
{
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    const UINT codePage = m_pExporter->GetCodePage();
    auto* drawable = dynamic_cast<DrawObject*>(object);
    // Here hidden depends on the kind of object, a spread or something that can't be drawn, and
    // not on the flag of the same name. Where it is false, drawable is known to be non-null, which
    // the name attribute relies on.
    const bool hidden = dynamic_cast<Spread*>(object) != nullptr || !drawable;
    const HTMLAnnotationListOwner* owner = DrawObjectAnnotations::Of(drawable);
    CObject* context = drawable ? GetCodeItemOwner(drawable) : object;
    const CString src = EscapeForContext(source, EscapeContext::Url, codePage, m_pExporter->GetWarnings());
    const CString mime = EscapeForContext(GetMimeTypeForFileName(source), EscapeContext::Attribute, codePage);
    // Without a rectangle the size is 0 by 0.
    const int width = pixels ? pixels->Width() : 0;
    const int height = pixels ? pixels->Height() : 0;
    // Writes one code item at the given placement. An object without code items writes nothing,
    // not even the prefix or suffix.
    const auto code = [&](int placement, const char16_t* prefix, const char16_t* suffix) {
        if (owner)
            body->WriteAnnotationWithPrefix(CString(prefix), owner, placement, context, CString(suffix));
    };

    body->Write(CString(u"<object"));
    // The object's div carries its id; the player is found by its name.
    if (!hidden)
        WriteNameAttribute(drawable);
    switch (player) {
    case MediaPlayer::WindowsMedia:
        body->Write(CString(u" classid='CLSID:22d6f312-b0f6-11d0-94ab-0080c74c7e95'\r\n"));
        body->WriteFormat(u" codebase='http://%s/activex/controls/mplayer/en/nsmp2inf.cab#Version=5,1,52,701'\r\n",
                          CString(kMediaControlHost));
        break;
    case MediaPlayer::QuickTime:
        body->Write(CString(u" classid='CLSID:02BF25D5-8C17-4B23-BC80-D3488ABDDC6B'\r\n"));
        body->WriteFormat(u" codebase='http://%s/qtactivex/qtplugin.cab'\r\n", CString(kQuickTimeHost));
        break;
    case MediaPlayer::Real:
        body->Write(CString(u" classid='CLSID:CFCDAA03-8BE4-11cf-B84B-0020AFBBCCFA'\r\n"));
        break;
    }
    if (!hidden)
        body->WriteFormat(u" standby='%s'\r\n", CString(kLoadingPlayer));
    body->Write(CString(u" type='application/x-oleobject'\r\n"));
    if (!hidden) {
        // The style attribute stays open so that the code item can add declarations; the branches
        // below close the quote.
        body->WriteFormat(u" style=\"width:%dpx; height:%dpx;", width, height);
        code(kTagStyle, u" ", u"");
        if (player == MediaPlayer::WindowsMedia) {
            body->Write(CString(u"\""));
            code(kInTag, u"\r\n", u"");
        } else {
            body->Write(CString(u"\"\r\n"));
            code(kInTag, u" ", u"");
        }
    } else if (player == MediaPlayer::WindowsMedia) {
        body->Write(CString(u" width='0' height='0'\r\n"));
        code(kHiddenPlayerCode, u" ", u"");
    } else {
        code(kHiddenPlayerCode, u" ", u"");
    }
    body->Write(CString(u">\r\n"));
    body->SetIndent(body->GetIndent() + 1);
    // The plug-ins name the same settings differently: automatic start is "autoStart", "autoplay"
    // or "autostart". The address was escaped once above and is reused in the embed element.
    switch (player) {
    case MediaPlayer::WindowsMedia:
        body->WriteFormat(u"<param name='fileName' value=\"%s\">\r\n", src);
        body->Write(CString(u"<param name='animationatStart' value='true'>\r\n"));
        body->Write(CString(u"<param name='transparentatStart' value='true'>\r\n"));
        body->WriteFormat(u"<param name='autoStart' value=\"%s\">\r\n", CString(Flag(flags.autoStart)));
        body->WriteFormat(u"<param name='showControls' value=\"%s\">\r\n", CString(Flag(flags.showControls)));
        body->WriteFormat(u"<param name='loop' value=\"%s\">\r\n", CString(Flag(flags.loop)));
        if (hidden)
            body->Write(CString(u"<param name='hidden' value=\"true\">\r\n"));
        break;
    case MediaPlayer::QuickTime:
        body->WriteFormat(u"<param name='src' value=\"%s\">\r\n", src);
        body->WriteFormat(u"<param name='autoplay' value=\"%s\">\r\n", CString(Flag(flags.autoStart)));
        body->Write(CString(u"<param name='controller' value='true'>\r\n"));
        body->WriteFormat(u"<param name='loop' value=\"%s\">\r\n", CString(Flag(flags.loop)));
        if (hidden)
            body->Write(CString(u"<param name='hidden' value=\"true\">\r\n"));
        break;
    case MediaPlayer::Real:
        body->WriteFormat(u"<param name='src' value=\"%s\">\r\n", src);
        body->WriteFormat(u"<param name='autostart' value=\"%s\">\r\n", CString(Flag(flags.autoStart)));
        if (!hidden) {
            body->Write(CString(u"<param name='console' value='one'>\r\n"));
            body->Write(CString(u"<param name='controls' value='ImageWindow'>\r\n"));
        }
        body->Write(CString(u"<param name='backgroundcolor' value='white'>\r\n"));
        body->Write(CString(u"<param name='center' value='true'>\r\n"));
        body->WriteFormat(u"<param name='loop' value=\"%s\">\r\n", CString(Flag(flags.loop)));
        break;
    }
    // From here on the inner element is written. It stands inside the object element, so the end
    // tag of the latter comes last.
    code(kBeforeEmbed, u"", u"\r\n");
    body->Write(CString(u"<embed"));
    body->WriteFormat(u" type='%s'\r\n", mime);
    switch (player) {
    case MediaPlayer::WindowsMedia:
        body->WriteFormat(u" pluginspage='http://%s/windows/mediaplayer/en/download/'\r\n", CString(kMediaPlayerHost));
        break;
    case MediaPlayer::QuickTime:
        body->WriteFormat(u" pluginspage='http://%s/quicktime/'\r\n", CString(kQuickTimeHost));
        break;
    case MediaPlayer::Real:
        body->WriteFormat(u" pluginspage='http://%s/'\r\n", CString(kRealHost));
        break;
    }
    // Name and size are repeated because a browser that ignores the outer element sees only this
    // one. The style again stays open for its code item.
    if (!hidden) {
        WriteNameAttribute(drawable);
        body->WriteFormat(u" style=\"width:%dpx; height:%dpx;", width, height);
        code(kEmbedStyle, u" ", u"");
        body->Write(CString(u"\"\r\n"));
    }
    switch (player) {
    case MediaPlayer::WindowsMedia:
        body->Write(CString(u" displaysize='4' autosize='-1'\r\n"));
        if (!hidden)
            body->Write(CString(u" bgcolor='darkblue'\r\n"));
        body->WriteFormat(u" showcontrols=\"%s\" showtracker='-1' showdisplay='0'\r\n",
                          CString(Flag(flags.showControls)));
        body->Write(CString(u" showstatusbar='-1' videoborder3d='-1'\r\n"));
        body->WriteFormat(u" src=\"%s\"\r\n", src);
        body->WriteFormat(u" autostart=\"%s\"\r\n", CString(Flag(flags.autoStart)));
        body->Write(CString(u" designtimesp='5311'\r\n"));
        body->WriteFormat(u" loop=\"%s\"", CString(Flag(flags.loop)));
        if (hidden)
            body->Write(CString(u"\r\n hidden='true'"));
        break;
    case MediaPlayer::QuickTime:
        body->WriteFormat(u" src=\"%s\"\r\n", src);
        body->WriteFormat(u" autoplay=\"%s\"\r\n", CString(Flag(flags.autoStart)));
        body->WriteFormat(u" controller='true' loop=\"%s\"", CString(Flag(flags.loop)));
        if (hidden)
            body->Write(CString(u" hidden='true'\r\n"));
        break;
    case MediaPlayer::Real:
        body->WriteFormat(u" src=\"%s\"\r\n", src);
        body->WriteFormat(u" autostart=\"%s\"\r\n", CString(Flag(flags.autoStart)));
        if (!hidden)
            body->Write(CString(u" console='one' controls='ImageWindow' backgroundcolor='white'"));
        body->WriteFormat(u" center='true' loop=\"%s\"", CString(Flag(flags.loop)));
        break;
    }
    // The embed tag is still open here, so this item adds attributes; the next one, after the end
    // tag, adds content to the object element.
    code(kInsideEmbed, u"\r\n", u"");
    body->Write(CString(u">\r\n"));
    body->Write(CString(u"</embed>\r\n"));
    code(kInsideObject, u" ", u"\r\n");
    body->SetIndent(body->GetIndent() - 1);
    body->Write(CString(u"</object>\r\n"));
}

// The general form for files without a player of their own: a single embed element, leaving the
// choice of plug-in to the browser. Unlike WritePluginPlayer, it takes hidden from the flags.
void HTMLExportVisitor::WriteEmbed(CObject* object, const CString& source, const MediaFlags& flags,
                                   const CRect* pixels)
{
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    const UINT codePage = m_pExporter->GetCodePage();
    auto* drawable = dynamic_cast<DrawObject*>(object);
    const bool spread = dynamic_cast<Spread*>(object) != nullptr;
    CObject* context = drawable ? GetCodeItemOwner(drawable) : object;
    body->WriteFormat(u"<embed src=\"%s\"",
                      EscapeForContext(source, EscapeContext::Url, codePage, m_pExporter->GetWarnings()));
    // The type is written only if the file name leads to a known one; otherwise the attribute is
    // left out instead of naming a doubtful type.
    bool known = false;
    const CString mime = GetMimeTypeForFileName(source, &known);
    if (known)
        body->WriteFormat(u" type=\"%s\"\r\n", EscapeForContext(mime, EscapeContext::Attribute, codePage));
    // The same flag goes out under two names, since plug-ins don't agree on the attribute for
    // starting.
    body->WriteFormat(u" autostart=\"%s\"\r\n", CString(Flag(flags.autoStart)));
    body->WriteFormat(u" play=\"%s\"\r\n", CString(Flag(flags.autoStart)));
    body->WriteFormat(u" loop=\"%s\"\r\n", CString(Flag(flags.loop)));
    if (flags.transparent)
        body->Write(CString(u" wmode=\"transparent\"\r\n"));
    body->WriteFormat(u" hidden=\"%s\"\r\n", CString(Flag(flags.hidden)));
    // Without a rectangle no style is written, and the code item for it is dropped too.
    if (pixels) {
        body->WriteFormat(u" style=\"width:%dpx; height:%dpx;", pixels->Width(), pixels->Height());
        if (drawable)
            body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(drawable), kTagStyle,
                                            context, CString());
        body->Write(CString(u"\"\r\n"));
    }
    // A spread uses the placement for hidden players, other drawable objects the one for tags. An
    // object that can't be drawn has no code items.
    if (drawable)
        body->WriteAnnotationWithPrefix(CString(u" "), DrawObjectAnnotations::Of(drawable),
                                        spread ? kHiddenPlayerCode : kInTag, context, CString());
    body->Write(CString(u"></embed>\r\n"));
}

// Writes a script rather than an element: in the browser it checks the Flash version and then
// either builds the movie or shows a note about upgrading. Anything but a placed video is left
// without output.
void HTMLExportVisitor::WriteFlashMovie(CObject* object, const CString& source, const CString& query,
                                        const MediaFlags& flags, const CRect* pixels)
{
    auto* video = dynamic_cast<VideoObject*>(object);
    if (!video || !pixels || dynamic_cast<Spread*>(object))
        return;
    // Requests the version check for the page, as the script below calls DetectFlashVer.
    m_pExporter->GetPageScripts().flashVersionCheck = true;
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    const UINT codePage = m_pExporter->GetCodePage();
    // Every text goes into a script string inside the page's script
    // element: escaped for the string, and no "</" that would end the script.
    const auto text = [codePage](const CString& value) {
        return EscapeForContext(value, EscapeContext::ScriptString, codePage);
    };
    const CString relative = source;
    const QString address = relative.ToQString();
    // Splits the address into folder and bare name. "media/intro.swf" with the query "?a=1" gives
    // the folder "media", the name "intro" and the movie "media/intro?a=1". An address without a
    // slash has no folder and gets no "base" entry.
    const int slash = static_cast<int>(address.lastIndexOf(u'/'));
    const QString folder = slash < 0 ? QString() : address.left(slash);
    QString name = slash < 0 ? address : address.mid(slash + 1);
    const int dot = static_cast<int>(name.lastIndexOf(u'.'));
    if (dot >= 0)
        name = name.left(dot);
    // The run-content script adds the extension itself.
    const CString movie((folder.isEmpty() ? QString() : folder + u'/') + name + query.ToQString());
    // The escaped result is thrown away; the call is made only to learn whether the address is
    // refused. A refused one is replaced by "#" below and its folder is left out.
    bool refused = false;
    (void)EscapeForContext(source, EscapeContext::Url, codePage, &refused);
    const CString id = text(video->GetObjectID());
    body->Write(CString(u"<script type=\"text/javascript\">\r\n"));
    body->Write(CString(u"<!--\r\n"));
    body->WriteFormat(u"var hasReqestedVersion = DetectFlashVer(%d, 0, 0);\r\n", video->GetMinFlashVer());
    body->Write(CString(u"if (hasReqestedVersion)\r\n{\r\nAC_FL_RunContent(\r\n"));
    body->SetIndent(body->GetIndent() + 1);
    // The arguments are pairs of name and value, each ending with a comma except the last,
    // "pluginspage". A new pair has to go before that one.
    body->WriteFormat(u"\"src\", \"%s\",\r\n", refused ? CString(u"#") : text(movie));
    if (slash >= 0 && !refused)
        body->WriteFormat(u"\"base\", \"%s\",\r\n", text(CString(folder)));
    body->WriteFormat(u"\"play\", \"%s\",\r\n", CString(Flag(flags.autoStart)));
    body->WriteFormat(u"\"loop\", \"%s\",\r\n", CString(Flag(flags.loop)));
    body->WriteFormat(u"\"width\", \"%d\",\r\n", pixels->Width());
    body->WriteFormat(u"\"height\", \"%d\",\r\n", pixels->Height());
    // Settings out of range fall back to no alignment, "showall" and "high".
    body->WriteFormat(u"\"salign\", \"%s\",\r\n", Pick(kFlashAlignments, video->GetShockAlignment(), 0));
    body->WriteFormat(u"\"scale\", \"%s\",\r\n", Pick(kFlashScaleModes, video->GetShockScaleMode(), 0));
    body->WriteFormat(u"\"quality\", \"%s\",\r\n", Pick(kFlashQualities, video->GetShockQuality(), 4));
    if (flags.transparent)
        body->Write(CString(u"\"wmode\", \"transparent\",\r\n"));
    if (flags.fullScreen)
        body->Write(CString(u"\"allowFullScreen\", \"true\",\r\n"));
    // The div around the movie holds the id: the movie's object made by
    // the script takes only the name, or the page would hold the id twice.
    body->WriteFormat(u"\"name\", \"%s\",\r\n", id);
    body->Write(CString(u"\"type\", \"application/x-shockwave-flash\",\r\n"));
    body->WriteFormat(u"'codebase', '%s',\r\n", CString(kFlashCabinet));
    body->WriteFormat(u"\"pluginspage\", \"%s\"\r\n", CString(kFlashDownload));
    body->SetIndent(std::max(0, body->GetIndent() - 1));
    body->Write(CString(u");\r\n}\r\nelse\r\n{\r\n"));
    body->SetIndent(body->GetIndent() + 1);
    // The slashes of the end tags are escaped because in HTML 4 a "</" inside a script element may
    // end it. JavaScript reads "\/" as a plain slash.
    body->WriteFormat(u"var alternateContent = 'An old version of the Flash plugin was detected. <strong><a "
                      u"href=\"%s\">Please upgrade your Flash plugin.<\\/a><\\/strong>';\r\n",
                      CString(kFlashUpgrade));
    // Runs while the page is still loading, so the note appears at the movie's place.
    body->Write(CString(u"document.write(alternateContent);\r\n"));
    body->SetIndent(std::max(0, body->GetIndent() - 1));
    body->Write(CString(u"}\r\n-->\r\n</script>\r\n"));
}
