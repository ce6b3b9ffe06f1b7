// The media players of published pages: sounds and videos, and the page's
// own background sound, through the browser plug-in their file extension
// calls for. The media address is the only outside text they carry; it is
// escaped for the attribute it stands in, and an address that would run
// script is refused.

#include "web/export/HTMLExportVisitor.h"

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
#include "platform/common/VCFileName.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"
#include "web/export/HtmlTextHelpers.h"
#include "web/objects/SoundObject.h"

namespace {

// Works out what address a sound or video plays from, then writes the player for it.
// VisitSoundObject decides between a player and a picture, WriteMediaObject settles the address
// and the div around it, and WriteMediaPlayer chooses the markup by the address's extension: an
// object tag with an embed inside, or a bare embed when no plug-in player takes it. The flags are
// changed only on copies on the way down, so a caller's own stay as they were. User code is
// written only for an object that is a DrawObject.
enum : int
{
    kHeaderCode = 6830,
    kPreamble = 6831,
    kPostamble = 6832,
    // The plug-in players use this only when they have no visible box; it then stands among the
    // attributes of the object tag.
    kHiddenPlayerCode = 6829,
    // Stands in the open tag after any style attribute is closed, so the text must read as
    // attributes.
    kInTag = 6838,
    // Lands inside the style attribute before its closing quote, so the text must read as CSS
    // declarations.
    kTagStyle = 6851,
    kInsideObject = 9792,
    kBeforeEmbed = 9793,
    kEmbedStyle = 9794,
    kInsideEmbed = 9795,
};
constexpr const char16_t* kLoadingPlayer = u"Loading Player...";
constexpr UINT kFileRenamed = 6720;
constexpr int kWarningRenamed = 2;

// The plug-in makers' download pages: configuration of this program.
constexpr const char16_t* kMediaPlayerHost = u"www.microsoft.com";
constexpr const char16_t* kMediaControlHost = u"activex.microsoft.com";
constexpr const char16_t* kQuickTimeHost = u"www.apple.com";
constexpr const char16_t* kRealHost = u"www.real.com";

// Lower case and without the dot, the form ExtensionOf returns. WriteMediaPlayer asks this list
// first, so mp3 or wav, though also in kAudioExtensions, gets the Windows Media player.
constexpr std::array<const char16_t*, 27> kWindowsMediaExtensions = {
    u"aif", u"aifc", u"aiff", u"asf", u"asr", u"asx", u"avi", u"lsf", u"lsx", u"m3u", u"mp2", u"mp3", u"mp4", u"mpa",
    u"mpe", u"mpeg", u"mpeg4", u"mpg", u"mpv2", u"snd", u"wav", u"wax", u"wma", u"wmd", u"wmv", u"wmz", u"wvx"};
// Matters only for extensions that no plug-in player takes: au, m4a, mid, midi and rmi get that
// far, while the rest are caught by the Windows Media list or the Real branch.
constexpr std::array<const char16_t*, 16> kAudioExtensions = {u"aif", u"aifc", u"aiff", u"au",  u"m3u", u"m4a",
                                                               u"mid", u"midi", u"mp3",  u"ra",  u"ram", u"rmi",
                                                               u"snd", u"wav",  u"wax",  u"wma"};

// Compares the whole text and its case, so the extension has to be lower case already; an empty
// one matches nothing.
template <std::size_t N> bool Among(const QString& extension, const std::array<const char16_t*, N>& list)
{
    return std::any_of(list.begin(), list.end(), [&](const char16_t* e) { return extension == QString::fromUtf16(e); });
}

// The text after the last dot, lower case.
QString ExtensionOf(const CString& source)
{
    const QString text = source.ToQString();
    // Without the slash test a dot in a folder or host name would count: in "media.d/clip" the dot
    // is at 5 and the slash at 7, so the result is empty. With neither character both are -1 and
    // the result is empty too, while "a/Song.MP3" gives "mp3".
    const int dot = static_cast<int>(text.lastIndexOf(u'.'));
    const int slash = static_cast<int>(std::max(text.lastIndexOf(u'/'), text.lastIndexOf(u'\\')));
    return dot > slash ? text.mid(dot + 1).toLower() : QString();
}

const char16_t* Flag(bool on)
{
    return on ? u"true" : u"false";
}

} // namespace

// Writes no markup for a sound without a link, since the link is what names the media. The three
// types tested below get a player and any other type gets the object's picture. EndObject is
// called once on either way out.
int HTMLExportVisitor::VisitSoundObject(SoundObject* sound)
{
    if (!sound->GetHyperlink()) {
        EndObject();
        return Visitor::Continue;
    }
    WriteObjectComment(sound);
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

// Settles the address first and the markup second, so a linked file is copied and recorded even
// when the object turns out to have no rectangle and no player is written. A copy that returns no
// path, or a link of another type, leaves the address empty; the player then becomes a plain
// embed, because an empty address has no extension.
void HTMLExportVisitor::WriteMediaObject(DrawObject* object, const MediaFlags& flags, const CString& query)
{
    // A file is copied into the folder its link names (a renamed copy is
    // reported); an address stays as typed.
    CString source;
    const Hyperlink* link = object->GetHyperlink();
    if (link && link->GetType() == Hyperlink::File && link->GetLinkFile()) {
        VorelGDI::DocResource* file = link->GetLinkFile();
        const ResourceOutputPair pair(Kernel::CPtr<VorelGDI::DocResource>(file), &link->GetOutputFile());
        const CString folder = VCFileName::GetFolder(pair.GetOutputPath());
        const CString wanted = VCFileName::GetFileTitle(file->GetFileName());
        const WebEditCommandDrawObject edit(object);
        bool renamed = false;
        const CString written = m_pExporter->CopyResourceFile(file, folder, true, CString(), renamed, &edit);
        if (renamed && !written.IsEmpty())
            m_pExporter->GetWarnings().Add(
                kWarningRenamed,
                CString(FormatChecked(LoadResString(kFileRenamed).GetString(),
                                      {FormatArg(wanted), FormatArg(VCFileName::GetFileTitle(written))})),
                new WebEditCommandDrawObject(object));
        CString path;
        if (!written.IsEmpty() && m_pExporter->GetOutputPath(written, path))
            m_pExporter->AddWrittenFile(path);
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
    head->WriteAnnotation(object, kHeaderCode, context, CString(u"\r\n"));
    body->WriteAnnotation(object, kPreamble, context, CString(u"\r\n"));
    m_pExporter->BeginObjectDiv(pixels, object, object, HTMLExport::DivWriteId, CString(), CString());
    // A player with a box on the page is meant to be seen, so the caller's values for controls and
    // hiding are overruled here; WriteMediaPlayer may still hide it, for audio without a plug-in
    // player.
    MediaFlags player = flags;
    player.showControls = true;
    player.hidden = false;
    WriteMediaPlayer(object, source, query, player, &pixels);
    m_pExporter->EndObjectDiv(object, 0);
    body->WriteAnnotation(object, kPostamble, context, CString(u"\r\n"));
}

// The first match wins: clip.wmv goes to Windows Media, clip.mov to QuickTime and clip.rm to Real.
// tune.mid fails all three tests and becomes a hidden embed that starts at once, whatever the
// caller asked, since a hidden player offers nothing to start it with.
void HTMLExportVisitor::WriteMediaPlayer(CObject* object, const CString& source, const CString& query,
                                         MediaFlags flags, const CRect* pixels)
{
    (void)query;
    const QString extension = ExtensionOf(source);
    if (Among(extension, kWindowsMediaExtensions)) {
        WritePluginPlayer(MediaPlayer::WindowsMedia, object, source, flags, pixels);
    } else if (extension == u"mov" || extension == u"qt") {
        WritePluginPlayer(MediaPlayer::QuickTime, object, source, flags, pixels);
    } else if (extension == u"ra" || extension == u"ram" || extension == u"rm") {
        WritePluginPlayer(MediaPlayer::Real, object, source, flags, pixels);
    } else {
        if (Among(extension, kAudioExtensions)) {
            flags.autoStart = true;
            flags.hidden = true;
        }
        WriteEmbed(object, source, flags, pixels);
    }
}

// Writes an object tag for browsers that load ActiveX controls, with an embed inside for those
// that load plug-ins. Four switches on the player fill in the class, the params, the plug-in page
// and the embed's attributes, so a further player needs a case in each. flags.showControls reaches
// only Windows Media, and flags.hidden is not read: hiding follows from the object's type.
void HTMLExportVisitor::WritePluginPlayer(MediaPlayer player, CObject* object, const CString& source,
                                          const MediaFlags& flags, const CRect* pixels)
{
    HTMLExportTarget* body = m_pExporter->GetBodyTarget();
    const UINT codePage = m_pExporter->GetCodePage();
    auto* drawable = dynamic_cast<DrawObject*>(object);
    // A spread, or anything that is no DrawObject, has no box of its own to fill, so its player
    // gets no id, no style and no standby text.
    const bool hidden = dynamic_cast<Spread*>(object) != nullptr || !drawable;
    const HTMLAnnotationListOwner* owner = drawable;
    CObject* context = drawable ? GetCodeItemOwner(drawable) : object;
    const CString src = EscapeForContext(source, EscapeContext::Url, codePage, m_pExporter->GetWarnings());
    const CString mime = EscapeForContext(GetMimeTypeForFileName(source), EscapeContext::Attribute, codePage);
    const int width = pixels ? pixels->Width() : 0;
    const int height = pixels ? pixels->Height() : 0;
    // User code hangs on a DrawObject, so without one a call writes nothing, prefix and suffix
    // included.
    const auto code = [&](int placement, const char16_t* prefix, const char16_t* suffix) {
        if (owner)
            body->WriteAnnotationWithPrefix(CString(prefix), owner, placement, context, CString(suffix));
    };

    body->Write(CString(u"<object"));
    if (!hidden)
        WriteIdAttribute(drawable, true, false);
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
        // The style attribute is left open so that the user's declarations can join it; each
        // branch below has to write the closing quote before anything else goes into the tag.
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
        // No style is written for a hidden player, so the zero size keeps the control from taking
        // room on the page.
        body->Write(CString(u" width='0' height='0'\r\n"));
        code(kHiddenPlayerCode, u" ", u"");
    } else {
        code(kHiddenPlayerCode, u" ", u"");
    }
    body->Write(CString(u">\r\n"));
    // The params and the embed sit one step in; the matching decrement before the closing tag must
    // stay, or the markup after it is indented too far.
    body->SetIndent(body->GetIndent() + 1);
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
    // The embed repeats the id and size of the object tag, as a browser uses one of the two tags
    // and passes over the other.
    if (!hidden) {
        WriteIdAttribute(drawable, true, false);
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
    // The last place in the open embed tag, so the text must read as attributes; the line break in
    // front keeps it apart from the loop or hidden attribute before it.
    code(kInsideEmbed, u"\r\n", u"");
    body->Write(CString(u">\r\n"));
    body->Write(CString(u"</embed>\r\n"));
    code(kInsideObject, u" ", u"\r\n");
    body->SetIndent(body->GetIndent() - 1);
    body->Write(CString(u"</object>\r\n"));
}

// Serves the extensions that no plug-in player takes. Unlike WritePluginPlayer it follows
// flags.hidden and flags.transparent, and it gives a size only when a rectangle was passed.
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
    bool known = false;
    const CString mime = GetMimeTypeForFileName(source, &known);
    // An unrecognised name gets no type attribute, leaving the choice of plug-in to the browser.
    // The next attribute brings its own leading space, so the tag is well formed either way.
    if (known)
        body->WriteFormat(u" type=\"%s\"\r\n", EscapeForContext(mime, EscapeContext::Attribute, codePage));
    body->WriteFormat(u" autostart=\"%s\"\r\n", CString(Flag(flags.autoStart)));
    body->WriteFormat(u" play=\"%s\"\r\n", CString(Flag(flags.autoStart)));
    body->WriteFormat(u" loop=\"%s\"\r\n", CString(Flag(flags.loop)));
    if (flags.transparent)
        body->Write(CString(u" wmode=\"transparent\"\r\n"));
    body->WriteFormat(u" hidden=\"%s\"\r\n", CString(Flag(flags.hidden)));
    if (pixels) {
        body->WriteFormat(u" style=\"width:%dpx; height:%dpx;", pixels->Width(), pixels->Height());
        if (drawable)
            body->WriteAnnotationWithPrefix(CString(u" "), drawable, kTagStyle, context, CString());
        body->Write(CString(u"\"\r\n"));
    }
    if (drawable)
        body->WriteAnnotationWithPrefix(CString(u" "), drawable, spread ? kHiddenPlayerCode : kInTag, context,
                                        CString());
    body->Write(CString(u"></embed>\r\n"));
}
