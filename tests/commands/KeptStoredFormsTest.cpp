// The stored forms of classes whose state moves into attribute tables, kept
// in tests/data/stored/kept (support/KeptFiles.h) as written before the move:
// each is written byte for byte as kept, and each kept file reads back into
// an object that writes the same bytes again.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "merge/CADO_MM_Provider.h"
#include "model/forms/NameValueList.h"
#include "import/DNFilterManager.h"
#include "model/CFillBitmapThumbnail.h"
#include "model/Hyperlink.h"
#include "model/shapes/ArcObject.h"
#include "model/shapes/CurveObject.h"
#include "model/shapes/HotSpot.h"
#include "model/tables/GlyphFieldCalendarDate.h"
#include "model/tables/GlyphFieldCalendarEvent.h"
#include "model/text/fields/GlyphFieldDateTime.h"
#include "model/text/fields/GlyphFieldDocInfo.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldWebPageInfo.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/table/CTableFormat.h"
#include "platform/table/GlyphFieldTableExpression.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/atts/CDropCapAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/glyphs/CGlyphListNum.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/settings/PageSize.h"
#include "model/settings/SpreadSecurityAttributes.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/WebGlyphAnchor.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/webinfo/WebSiteDirectoryConnection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCObject.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/colour/CHSLColour.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CPantoneColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/CRegistrationColour.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyConical.h"
#include "platform/gdi/fills/CTransparencyEllipse.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CHSLParams.h"
#include "platform/raster/CSharpenParams.h"
#include "platform/raster/CThresholdParams.h"
#include "support/KeptForms.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "support/RoundTrip.h"
#include "web/objects/GoogleAdsenseObject.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/AnimatedGIFObject.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/ComboboxNavBarObject.h"
#include "web/objects/SiteMapNavBarObject.h"
#include "web/navbars/options/ScriptNavBarOptionBackground.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionBorder.h"
#include "web/navbars/options/ScriptNavBarOptionColour.h"
#include "web/navbars/options/ScriptNavBarOptionCombo.h"
#include "web/navbars/options/ScriptNavBarOptionFixedStyle.h"
#include "web/navbars/options/ScriptNavBarOptionHR.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverBorder.h"
#include "web/navbars/options/ScriptNavBarOptionTextStyle.h"
#include "web/navbars/options/ScriptNavBarOptionUnderline.h"
#include "web/navbars/values/ScriptNavBarBackground.h"
#include "web/navbars/values/ScriptNavBarBorder.h"
#include "web/navbars/values/ScriptNavBarHR.h"
#include "web/navbars/values/ScriptNavBarTextStyle.h"
#include "web/navbars/options/ScriptNavBarOptionCursor.h"
#include "web/navbars/options/ScriptNavBarOptionMarginPadding.h"
#include "web/navbars/options/ScriptNavBarOptionOpacity.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverPadding.h"
#include "web/navbars/options/ScriptNavBarOptionSeparator.h"
#include "web/navbars/options/ScriptNavBarOptionFontCombo.h"
#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/options/ScriptNavBarOptionPixelLength.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionTextDecoration.h"
#include "model/site/HyperlinkTree.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/JavaParamPair.h"
#include "web/objects/RSSFeedObject.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"
#include "web/objects/RemotePictureObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoParamPair.h"
#include "web/objects/YoutubeObject.h"

namespace {

// One settings struct serves floating and inline placement. This test sets fields of both groups
// with isFloating true, and GlyphObjectInline sets inline fields with it false, so each mode has
// kept files of its own.
TEST(KeptStoredForms, GlyphObjectFloating)
{
    GlyphObjectSettings s;
    s.isFloating = true;
    s.hAlign = AnchorAlign::InsideRight;
    s.hTextArea = AnchorArea::Page;
    s.isHKeepWithin = false;
    s.isHOffsetRel = true;
    // The two axes use different offset fields: a relative 12.5 across and an absolute 3000 down.
    // Exchanging the axes, or the relative and the absolute field, would change the kept bytes.
    s.hRelOffset = 12.5;
    s.isMirrorFacingPages = true;
    s.vAlign = AnchorAlign::OutsideAfter;
    s.vTextArea = AnchorArea::Frame;
    s.isVKeepWithin = false;
    s.vAbsOffset = 3000;
    s.Collision = CollisionRule::TopToBottom;
    // Kept too where the mode does not show them.
    s.inlineAlign = InlineAlign::Descender;
    s.inlineRelOffset = -2.5;
    auto glyph = std::make_unique<GlyphObject>();
    glyph->SetSettings(s);
    ExpectKeptForms("glyph-object-floating", *glyph);
}

TEST(KeptStoredForms, GlyphObjectInline)
{
    GlyphObjectSettings s;
    s.isFloating = false;
    s.inlineAlign = InlineAlign::Middle;
    // The flag and the scale are separate fields, so both are set; a form that kept just one of
    // them would not write the same bytes after reading.
    s.isInlineScale = true;
    s.inlineScale = 80;
    s.inlineRelOffset = -5;
    auto glyph = std::make_unique<GlyphObject>();
    glyph->SetSettings(s);
    ExpectKeptForms("glyph-object-inline", *glyph);
}

TEST(KeptStoredForms, PathTextCurve)
{
    auto curve = std::make_unique<PathTextCurve>();
    curve->SetReverse(true);
    // A quarter has an exact binary value, so its written digits do not hang on how the last place
    // is rounded. Keep to such fractions when adding values here.
    curve->SetVerticalAdjust(0.25);
    ExpectKeptForms("path-text-curve", *curve);
}

// The plain style is given nothing but its width, so its files pin down the defaults: a changed
// default shows there even where the shaped style below sets that property itself.
TEST(KeptStoredForms, LineStyles)
{
    VorelGDI::CLineStyleSolid plain(2250);
    ExpectKeptForms("line-style-plain", plain);
    VorelGDI::CLineStyleDashed shaped(4500);
    shaped.SetBehindContents(1);
    shaped.SetStartLineEnd(3);
    shaped.SetFinishLineEnd(5);
    shaped.SetCorner(2, 1.5);
    shaped.SetScaleWithObject(1);
    shaped.SetIsInternalEnds(true);
    shaped.SetLineEndScale(2.0);
    shaped.SetCap(1);
    // Inner and outer scalars differ, 0.25 against 0.75, so a table entry that binds one name to
    // the other's member is caught.
    shaped.SetInnerWidthScalar(0.25);
    shaped.SetOuterWidthScalar(0.75);
    ExpectKeptForms("line-style-shaped", shaped);
}

TEST(KeptStoredForms, WebExportInfo)
{
    WebExportInfo info;
    info.SetErrorAction(WebExportInfo::ConvertToGraphic);
    info.SetErrorFree(false);
    info.SetWebPicType(WebExportInfo::PicPng);
    // The alternative text and the flag that turns the default text off are two stored values, and
    // so are the own JPEG compression of 70 and its override flag below. Each value has to be kept
    // beside its switch.
    info.SetUseDefaultAltText(false);
    info.SetAltText(u"A lighthouse");
    info.SetTreeOutputType(WebExportInfo::TreeSingleGraphic);
    info.SetTitleText(u"Harbour");
    info.SetOverrideJpegCompression(true);
    info.SetOwnJpegCompression(70);
    info.SetPictureResampleOption(1);
    info.SetTextExportOption(1);
    info.SetExcludeFromOptimisation(true);
    info.SetWebPictureOption(WebExportInfo::PictureUserFormat);
    // This is a second error action, given as a plain number, beside the enumerator passed to
    // SetErrorAction above. The two must not end up in one attribute.
    info.SetWebErrorAction(0x5);
    // The like-named setters take 1 and 0 here but true and false in WebPictureOptions below, so
    // do not assume that the two classes share one stored type for them.
    info.SetExportTransparentPNG(1);
    info.SetUseTransparentPNGHack(0);
    ExpectKeptForms("web-export-info", info);
}

TEST(KeptStoredForms, WebPictureOptions)
{
    WebPictureOptions plain;
    ExpectKeptForms("web-picture-options-default", plain);
    WebPictureOptions options(2);
    options.SetTransparentColour(0x102030);
    options.SetExportFormat(WebPictureOptions::kJpegFormat);
    options.SetJpegCompression(65);
    options.SetExportTransparentPNGs(false);
    options.SetUseTransparentPNGHack(false);
    // Archive flags are changed one at a time by index. Clearing flag 0 and setting flag 3 covers
    // both directions at two different positions.
    options.SetArchiveOnlyFlag(0, false);
    options.SetArchiveOnlyFlag(3, true);
    options.SetResampleFilterType(0);
    options.SetDontResampleIfSimilarSize(false);
    options.SetUseOriginalNames(true);
    ExpectKeptForms("web-picture-options", options);
}

TEST(KeptStoredForms, IFrameObject)
{
    IFrameObject frame;
    frame.SetScrollingType(IFrameObject::ScrollNo);
    frame.SetBorder(false);
    frame.SetTransparent(true);
    frame.SetActive(true);
    ExpectKeptForms("iframe-object", frame);
}

TEST(KeptStoredForms, YoutubeObject)
{
    YoutubeObject video;
    video.SetYoutubeId(u"dQw4w9WgXcQ");
    video.SetAutoPlay(true);
    video.SetLoop(true);
    video.SetShowInfo(false);
    video.SetAllowFullscreen(false);
    video.SetIncludeRelated(false);
    video.SetPlayInHd(true);
    video.SetBorder(true);
    // The two colours differ so that reading one into the other's place cannot give the same bytes
    // again.
    video.SetColour1(0x112233);
    video.SetColour2(0x445566);
    ExpectKeptForms("youtube-object", video);
}

TEST(KeptStoredForms, GoogleAdsenseObject)
{
    GoogleAdsenseObject advert;
    advert.SetCode(u"google_ad_width = 468; google_ad_height = 60;");
    ExpectKeptForms("google-adsense-object", advert);
}

TEST(KeptStoredForms, GoogleMapsObject)
{
    GoogleMapsObject map;
    map.SetGoogleMapsInfo(u"Harbour Road 3");
    map.SetMapLocationSearch(u"harbour");
    // Coordinates and zoom are passed as text, not as numbers. The map's 51.5 and -0.12 differ
    // from the marker's 51.51 and -0.13 below, so a mix-up of the two places shows.
    map.SetMapLatitude(u"51.5");
    map.SetMapLongitude(u"-0.12");
    map.SetMapZoom(u"14");
    map.SetMapType(u"SATELLITE");
    map.SetHasMapMarker(true);
    map.SetMapMarkerLatitude(u"51.51");
    map.SetMapMarkerLongitude(u"-0.13");
    map.SetMapMarkerText(u"Here");
    // The control is switched off and still given a type, as is the map type control below. The
    // form must keep the type of a control that is not shown.
    map.SetHasNavigationControl(false);
    map.SetNavigationControlType(GoogleMapsObject::CompactNavigationControl);
    map.SetHasMapTypeControl(false);
    map.SetMapTypeControlType(GoogleMapsObject::MenuMapTypeControl);
    map.SetEnableMouseScrollWheelZoom(true);
    map.SetMapWidth(600);
    map.SetMapHeight(400);
    ExpectKeptForms("google-maps-object", map);
}

TEST(KeptStoredForms, RemotePictureObject)
{
    RemotePictureObject picture;
    // The address holds an ampersand, which XML has to write as an escape. Reading back checks
    // that the escape is undone exactly once.
    picture.SetUrl(u"http://example.com/a.png?w=1&h=2");
    ExpectKeptForms("remote-picture-object", picture);
}

TEST(KeptStoredForms, IWebServiceObject)
{
    IWebServiceObject service;
    service.SetTarget(u"_blank");
    service.SetName(u"Weather");
    service.SetShape(u"wide");
    service.SetNeedsReplacement(true);
    service.SetBorder(false);
    ExpectKeptForms("web-service-object", service);
}

TEST(KeptStoredForms, JavaParamPair)
{
    // The value's placeholder is held as its fixed token in both forms.
    CString value(u"speed=3;");
    // The placeholder's word is looked up in the string resources rather than spelled out, so the
    // test follows whatever wording is loaded. It is appended after "speed=3;" and so has to be
    // recognised inside a longer value.
    value += LoadResString(GetHtmlPlaceholderTokens()[0].wordId);
    JavaParamPair pair(u"Tempo", value);
    ExpectKeptForms("java-param-pair", pair);
}

TEST(KeptStoredForms, VideoParamPair)
{
    CString value(u"title=");
    // The same first placeholder as in JavaParamPair, on the video object's own pair type. Each
    // class has its own kept files, so a change to one cannot hide behind the other.
    value += LoadResString(GetHtmlPlaceholderTokens()[0].wordId);
    VideoParamPair pair(u"flashvars", value);
    ExpectKeptForms("video-param-pair", pair);
}

TEST(KeptStoredForms, MarqueeMessage)
{
    AnimatedMarqueeParam message;
    message.SetText(u"Open on Sundays");
    // The link, and the colour below, are new objects that the test hands over and does not
    // delete. The export infos in the rollover tests are locals instead; keep that difference when
    // changing these calls.
    auto* link = new Hyperlink;
    link->SetURL(u"http://example.com/hours");
    message.SetHyperlink(link);
    message.SetColour(new VorelGDI::CRGBColour(0x102030, u"Ink"));
    message.SetFont(u"Courier New");
    message.SetSpeed(7);
    message.SetSize(18);
    // Styles are combined with a bitwise or, so one number holds both Bold and Italic and the form
    // has to keep the whole number, not a single choice.
    message.SetStyle(AnimatedMarqueeParam::Bold | AnimatedMarqueeParam::Italic);
    message.SetPosition(AnimatedMarqueeParam::Bottom);
    message.SetDirection(AnimatedMarqueeParam::LeftToRight);
    ExpectKeptForms("marquee-message", message);
}

TEST(KeptStoredForms, HTMLFragmentObject)
{
    HTMLFragmentObject fragment;
    // Markup inside a value: the angle brackets must be escaped in XML and come back as the same
    // text, not as elements of the stored form.
    fragment.SetCode(u"<b>Opening hours</b>");
    fragment.SetInsertRaw(true);
    ExpectKeptForms("html-fragment-object", fragment);
}

TEST(KeptStoredForms, SiteSearchObjects)
{
    SiteSearchQueryObject query;
    query.SetResultsPage(4);
    query.SetFrameName(u"results");
    query.SetButtonAlignment(SiteSearchQueryObject::AlignRight);
    query.SetUseCustomText(true);
    query.SetCustomText(u"Find");
    ExpectKeptForms("site-search-query-object", query);
    SiteSearchObject results;
    // Text and link get different sizes, 12.5 and 9, and different colours, so the two sets of
    // properties cannot be exchanged unnoticed. The 12.5 also shows that a size may have a
    // fraction.
    results.SetFontSize(12.5);
    results.SetFontColour(0x204060);
    results.SetLinkFontSize(9);
    results.SetLinkFontColour(0x0000C0);
    results.SetScheme(false);
    results.SetLinkScheme(false);
    results.SetNewWindow(false);
    results.SetUseCustomText(true);
    results.SetCustomText(u"pages hold");
    // The scrolling type is named through IFrameObject. Its own test keeps ScrollNo, so the two
    // tests together hold two of its values.
    results.SetScrollingType(IFrameObject::ScrollYes);
    ExpectKeptForms("site-search-object", results);
}

TEST(KeptStoredForms, Rollovers)
{
    RolloverObject rollover;
    // Initial state and draw state are both state numbers; 2 and 1 keep them apart in the stored
    // bytes.
    rollover.SetInitialState(2);
    rollover.SetDrawState(1);
    rollover.SetRadio(true);
    WebExportInfo info;
    info.SetAltText(u"Pressed");
    info.SetUseDefaultAltText(false);
    // Export info is given for state 2 alone, so the form has to keep the state's number with it.
    // The address is that of a local, which stays the test's own.
    rollover.SetStateExportInfo(2, &info);
    ExpectKeptForms("rollover-object", rollover);
    PopupRolloverTextObject text;
    text.SetIncludeText(true);
    text.SetIsBold(true);
    text.SetUseBackgroundColour(true);
    text.SetTextSize(14);
    text.SetFontType(u"Courier New");
    text.SetTextDescription(u"Opening hours");
    // One colour without a name and one with a name, "Paper", so the object is kept with both
    // shapes of a nested colour.
    text.SetTextColour(new VorelGDI::CRGBColour(0x102030));
    text.SetBackgroundColour(new VorelGDI::CRGBColour(0xF0E0D0, u"Paper"));
    text.SetRelativeOffset(CPoint(300, -150));
    ExpectKeptForms("popup-rollover-text-object", text);
}

TEST(KeptStoredForms, PopupRollovers)
{
    PopupRolloverDrawObject picture;
    picture.SetRelativeOffset(CPoint(-200, 450));
    picture.SetExportingImage(true);
    WebExportInfo info;
    info.SetAltText(u"Map");
    info.SetUseDefaultAltText(false);
    picture.SetImageExportInfo(&info);
    ExpectKeptForms("popup-rollover-draw-object", picture);
    PopupRolloverObject rollover;
    rollover.SetIsInitialised(true);
    rollover.SetIsPositionRelative(true);
    // The same local info went to the draw object above, so neither call takes it over. Passing a
    // new object here instead would leave the test to delete it.
    rollover.SetImageExportInfo(&info);
    // The draw and text parts are reached by reference and changed in place. This form therefore
    // nests two objects whose own forms are kept separately, and a change to either part's stored
    // state also changes these files.
    rollover.GetPopupDrawObject().SetRelativeOffset(CPoint(600, 0));
    rollover.GetPopupTextObject().SetIncludeText(true);
    rollover.GetPopupTextObject().SetTextDescription(u"Harbour map");
    ExpectKeptForms("popup-rollover-object", rollover);
}

TEST(KeptStoredForms, PVRolloverObject)
{
    PVRolloverObject rollover;
    rollover.SetFileName(u"/srv/site/buttons/home.htm");
    rollover.SetHeaderScript(u"<script>var shown = 0;</script>");
    // The connection is part of the rollover and is changed in place, so its saved path is written
    // within the rollover's form as well as in the connection's own test below.
    rollover.GetDirectoryConnection().SetSavedPath(u"media/buttons");
    rollover.SetCode(u"<a href=\"#\">Home</a>");
    ExpectKeptForms("pv-rollover-object", rollover);
}

TEST(KeptStoredForms, JavaApplets)
{
    JavaAppletObject applet;
    applet.SetIsArchive(true);
    applet.SetClassName(u"harbour.Tides");
    // Two parameters, so that the kept form also fixes their order and does not just show that one
    // is stored.
    applet.AddParam(u"speed", u"3");
    applet.AddParam(u"port", u"Dover");
    ExpectKeptForms("java-applet-object", applet);
    AnimatedMarqueeObject marquee;
    marquee.SetBackgroundColour(new VorelGDI::CRGBColour(0x203040, u"Night"));
    auto* message = new AnimatedMarqueeParam;
    message->SetText(u"High tide at noon");
    message->SetSpeed(6);
    // The message is handed over as a new object, as the background colour was, and the test
    // deletes neither.
    marquee.AddMessage(message);
    ExpectKeptForms("animated-marquee-object", marquee);
}

TEST(KeptStoredForms, VideoObject)
{
    VideoObject video;
    video.SetIsShockwaveFile(true);
    video.SetIsLoop(true);
    video.SetDisplayType(MediaInlineStartOnLoad);
    // The flag that marks the source as an address is stored apart from the address itself, so
    // both are set, as in SoundObject below.
    video.SetIsVideoUrl(true);
    video.SetVideoUrl(u"http://example.com/clip.swf");
    video.SetIsTransparentBackground(true);
    video.SetAllowFullScreen(true);
    video.SetIsLiveConnect(false);
    video.SetShockScaleMode(VideoObject::ScaleExactFit);
    video.SetShockQuality(VideoObject::QualityBest);
    video.SetShockAlignment(VideoObject::AlignBottomRight);
    video.SetMinFlashVer(10);
    video.SetNoParamTranslation(true);
    video.SetDefaultSize(CSize(412500, 300000));
    // The pair is passed as a new object, where the applet's AddParam above takes two strings.
    video.AddParam(new VideoParamPair(u"movie", u"intro"));
    ExpectKeptForms("video-object", video);
}

// Changes just the two flags given here and leaves the settings shared by all bars at their
// defaults; NavBarSettings covers those.
TEST(KeptStoredForms, ComboboxNavBarObject)
{
    ComboboxNavBarObject bar;
    bar.SetIncludeChildren(false);
    bar.SetIncludeButton(false);
    ExpectKeptForms("combobox-nav-bar-object", bar);
}

// The settings every bar shares, on two kinds of bar: a custom list with
// its target and texts, and a custom bar whose list is gone.
void ChangeBarSettings(NavBarObject& bar)
{
    // The Custom type and the list set below belong together. A Custom bar without a list reads
    // back as Home, as withoutList shows in the next test, and would then not write the same bytes
    // again.
    bar.SetFactoryType(NavBarObject::Custom);
    bar.SetIncludeHome(true);
    bar.SetIncludeParent(true);
    bar.SetIncludeAnchors(true);
    bar.SetHideCurrent(true);
    bar.SetNamed(true);
    bar.SetHorizontal(false);
    bar.SetAnchorPoint(NavBarObject::AnchorBottomRight);
    bar.SetTarget(HyperlinkTarget(HyperlinkTarget::Named, u"main"));
    // Builds a small tree: One has the child One.1 and is followed by its sibling Two. Both are
    // attached through first, so that one pointer, given to SetCustomTree, brings in all three
    // nodes.
    auto* first = new HyperlinkTree;
    first->GetHyperlink().SetURL(CString(u"https://example.org/a"));
    first->SetTitle(CString(u"One"));
    auto* child = new HyperlinkTree;
    child->SetTitle(CString(u"One.1"));
    first->AppendChild(child);
    auto* second = new HyperlinkTree;
    second->SetTitle(CString(u"Two"));
    second->SetSeparatorBefore(true);
    first->AppendSibling(second);
    bar.SetCustomTree(first);
    // The five texts all differ, so a text stored under another button's name changes the bytes.
    bar.SetCustomHomeText(CString(u"Start"));
    bar.SetCustomPrevText(CString(u"Back a page"));
    bar.SetCustomNextText(CString(u"On"));
    bar.SetCustomUpText(CString(u"Above"));
    bar.SetCustomBackText(CString(u"Return"));
}

TEST(KeptStoredForms, NavBarSettings)
{
    ComboboxNavBarObject custom;
    ChangeBarSettings(custom);
    custom.SetIndentChildren(false);
    ExpectKeptForms("combobox-nav-bar-custom", custom);
    // Written as kept; read back, it is the home link it shows.
    ComboboxNavBarObject withoutList;
    // ExpectKeptForms cannot be used for this bar, since it asks that the object read back write
    // the same bytes, and this one comes back with another type. The steps are spelled out
    // instead: compare both XML forms, read each back, then compare the archive.
    withoutList.SetFactoryType(NavBarObject::Custom);
    withoutList.SetAnchorPoint(NavBarObject::AnchorCenter);
    withoutList.SetTarget(HyperlinkTarget(HyperlinkTarget::New));
    for (const bool all : {false, true}) {
        // The flag chooses the file as well as the form: false gives the name ending in
        // "without-list.xml" and true the one ending in "without-list-all.xml". The two must go
        // together, or one form is compared with the other's file.
        const std::string file = std::string("kept/combobox-nav-bar-custom-without-list") + (all ? "-all.xml" : ".xml");
        ExpectSameAsKept(file.c_str(), PropertyXml(withoutList, "ComboboxNavBarObject", all));
        // While the kept files are being regenerated, only the writing half runs and the checks on
        // reading are passed over.
        if (RegeneratingKeptFiles())
            continue;
        // Reads the kept file and not the text just written, so what is tested is that a file
        // already stored can still be read.
        std::unique_ptr<CObject> read = ReadXml(Kept(file));
        // The object stays owned by read, and bar merely points into it. A failed read or another
        // class gives null, and the assertion then ends the test before bar is used.
        auto* bar = dynamic_cast<ComboboxNavBarObject*>(read.get());
        ASSERT_TRUE(bar);
        // The type is the one thing that falls back. Anchor point and target must come through
        // unchanged, which the next two checks hold.
        EXPECT_EQ(bar->GetFactoryType(), NavBarObject::Home);
        EXPECT_EQ(bar->GetAnchorPoint(), NavBarObject::AnchorCenter);
        EXPECT_EQ(bar->GetTarget().GetTargetType(), HyperlinkTarget::New);
    }
    // The archive is compared as bytes but not read back here, so the change of type on reading is
    // checked for XML alone.
    ExpectSameAsKept("kept/combobox-nav-bar-custom-without-list.arc",
                     ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&withoutList); }));
    SiteMapNavBarObject map;
    // The same shared settings on a second kind of bar, so that a change to the common part has to
    // agree with the files of both.
    ChangeBarSettings(map);
    map.SetNumColumns(3);
    map.SetColumnMargin(5000);
    map.SetKeepBlocksTogether(true);
    map.SetIndent(-9000);
    // Level 1 is singled out: it alone gives up the default colour and is underlined. For level 0
    // the calls pass true and false, for level 1 false and true. Stored values that slip by one
    // level would therefore be noticed.
    for (int level = 0; level < SiteMapNavBarObject::kLevels; ++level) {
        map.SetUseDefaultColour(level, level != 1);
        map.SetUseUnderline(level, level == 1);
    }
    auto* face = new Story::CGlyphAttsDelta;
    face->Add(Story::GlyphString::FontName, CString(u"Gentium"));
    map.SetGlyphDelta(1, face);
    // This delta has no entries. The form has to show what level 2 holds then, beside level 1 with
    // a font name and the levels for which no delta is set.
    map.SetParaDelta(2, new Story::CParaAttsDelta);
    ExpectKeptForms("site-map-nav-bar-object", map);
    SiteMapNavBarObject plain;
    ExpectKeptForms("site-map-nav-bar-plain", plain);
}

TEST(KeptStoredForms, PublishedFolderAndFile)
{
    WebSiteDirectoryConnection folder;
    // The literal holds a single backslash, so the kept form fixes what becomes of that separator;
    // the output file below uses a forward slash.
    folder.SetSavedPath(u"media\\buttons");
    ExpectKeptForms("web-site-directory-connection", folder);
    WebOutputFile file;
    file.SetSavedPath(u"pages/news");
    file.SetName(u"today.htm");
    ExpectKeptForms("web-output-file", file);
}

// Kinds with no state of their own beside their base's.
TEST(KeptStoredForms, KindsWithoutOwnState)
{
    CurveObject curve;
    ExpectKeptForms("curve-object", curve);
    // Both glyphs come from the factory as const, while ExpectKeptForms takes a reference it could
    // change, hence the cast in the loop. The pairs must have one type to stand in a braced list,
    // which std::pair gives by turning each name into a const char*.
    for (const auto& [name, glyph] : {std::pair{"glyph-eop", Story::CGlyphFactory::GetInstance().GetEop()},
                                      std::pair{"glyph-tab", Story::CGlyphFactory::GetInstance().GetTab()}})
        ExpectKeptForms(name, const_cast<Story::CGlyph&>(*glyph));
}

TEST(KeptStoredForms, PlaceHolderGlyph)
{
    Story::CGlyphPlaceHolder glyph;
    ExpectKeptForms("glyph-place-holder", glyph);
}

TEST(KeptStoredForms, BreakGlyphs)
{
    for (const int kind : {int(Story::Break::Line), int(Story::Break::Frame)}) {
        Story::CGlyphBreak glyph(kind);
        // The name is chosen with a single test: Line gives "glyph-break-line" and whatever else
        // is listed gives "glyph-break-frame". A third kind added to the loop needs a name of its
        // own, or it is compared with the frame's files.
        ExpectKeptForms(kind == Story::Break::Line ? "glyph-break-line" : "glyph-break-frame", glyph);
    }
}

TEST(KeptStoredForms, IndexEntryGlyph)
{
    // The three texts differ and the two flags are opposite, so no two arguments of the same type
    // can be exchanged without changing the form.
    Story::CGlyphIndex entry(u"Harbours", u"tides", u"see Ports", true, false);
    ExpectKeptForms("glyph-index", entry);
    Story::CGlyphMerge field;
    field.SetFieldName(u"Surname");
    field.SetFormat(u"upper");
    ExpectKeptForms("glyph-merge", field);
    // The anchor's number is negative, so a field read as unsigned would not bring it back as -42.
    Story::CGlyphAnchor anchor(u"tides", -42);
    ExpectKeptForms("glyph-anchor", anchor);
    // Uses the class's own MaxLevel rather than a number, so raising that constant changes the
    // written form and has to be weighed against the kept files.
    Story::CGlyphListNum number(Story::CGlyphListNum::MaxLevel, u"iv.");
    ExpectKeptForms("glyph-list-number", number);
}

TEST(KeptStoredForms, CharacterGlyphs)
{
    // U+00E9 lies outside ASCII but fits in one 16-bit unit; in UTF-8 it takes two bytes, C3 A9.
    Story::CGlyphChar letter(U'\u00e9');
    ExpectKeptForms("glyph-char", letter);
    // U+1F600 does not fit in 16 bits. In UTF-16 it is the pair D83D DE00: less 0x10000 it is
    // 0xF600, whose upper bits give 0x3D and whose lower ten give 0x200. A form that held a single
    // 16-bit unit would lose the character.
    Story::CGlyphChar beyondTheFirstPlane(U'\U0001F600');
    ExpectKeptForms("glyph-char-astral", beyondTheFirstPlane);
}

TEST(KeptStoredForms, FieldGlyphs)
{
    GlyphFieldPageNumber page;
    ExpectKeptForms("glyph-field-page-number", page);
    GlyphFieldDateTime date(7);
    ExpectKeptForms("glyph-field-date-time", date);
    // Code 0 has files of its own because a zero is easily mistaken for a value that was left out.
    GlyphFieldDateTime codeZero(0);
    ExpectKeptForms("glyph-field-date-time-zero", codeZero);
    GlyphFieldDocInfo author(GlyphFieldDocInfo::Author);
    ExpectKeptForms("glyph-field-doc-info", author);
    GlyphFieldWebPageInfo next(GlyphFieldWebPageInfo::NextPageName);
    ExpectKeptForms("glyph-field-web-page-info", next);
    GlyphFieldCalendarDate day(23, true);
    ExpectKeptForms("glyph-field-calendar-date", day);
    GlyphFieldCalendarEvent event(true, u"Spring tide");
    ExpectKeptForms("glyph-field-calendar-event", event);
    Table::CTableFormat money(CString(u"#,##0.00"));
    money.SetPlaces(2, 4);
    Table::GlyphFieldTableExpression formula(CString(u"=SUM(A1:B2)*2"), money);
    // The shown text is set by hand. The glyph stands in no table here, so nothing works out the
    // sum, and "1,234.50" is simply a second text stored beside the formula and its format.
    formula.SetShown(CString(u"1,234.50"));
    ExpectKeptForms("glyph-field-table-expression", formula);
}

TEST(KeptStoredForms, WebAnchorGlyphs)
{
    WebGlyphAnchor listed(u"Prices", AnchorInfo(true, u"Our prices", true, false, u"What things cost"));
    // The number is set after construction and is negative, so the form must keep it together with
    // the anchor's name and the listing details passed above.
    listed.SetAnchorID(-41);
    ExpectKeptForms("web-glyph-anchor-listed", listed);
    WebGlyphAnchor plain;
    ExpectKeptForms("web-glyph-anchor-plain", plain);
}

TEST(KeptStoredForms, HotSpots)
{
    HotSpot area;
    area.FitToRect(CRect(100, 200, 4100, 2200), false);
    V2DArrayPoint triangle;
    triangle.Add(CPoint(0, 0));
    // The points run from 0 to 4000 across, the width of the rectangle above (4100 - 100), and
    // from -30 to 2000 down. The -30 puts a negative coordinate among the stored points.
    triangle.Add(CPoint(4000, -30));
    triangle.Add(CPoint(1500, 2000));
    area.SetPolygon(triangle);
    ExpectKeptForms("hot-spot", area);
    HotSpot empty;
    ExpectKeptForms("hot-spot-empty", empty);
}

TEST(KeptStoredForms, ArcObject)
{
    ArcObject pie;
    ExpectKeptForms("arc-object-default", pie);
    ArcObject arc;
    // The fractions 0.5 and 2.25 are exact in binary. The two lengths, 1800 and 900, differ, so
    // exchanging them would show.
    arc.SetArc(CPoint(2000, 1500), 1800, 900, 0.5, 2.25, 0.0, false);
    ExpectKeptForms("arc-object", arc);
}

TEST(KeptStoredForms, DropCapAttributes)
{
    // The delta is held by a CPtr and passed as a plain pointer, unlike the deltas given to the
    // site map bar, which are handed over as bare new objects.
    Kernel::CPtr<Story::CGlyphAttsDelta> marker(new Story::CGlyphAttsDelta);
    marker->Add(Story::GlyphString::FontName, CString(u"Symbol"));
    marker->Add(Story::GlyphInt::Size, 9000);
    Story::CDropCapAtts own(marker.get());
    ExpectKeptForms("drop-cap-atts", own);
    // Built without a delta, so the form must tell having no marker look from having the one
    // above.
    Story::CDropCapAtts textOwn;
    ExpectKeptForms("drop-cap-atts-text-own", textOwn);
}

TEST(KeptStoredForms, PageSettings)
{
    VorelGDI::CMargins margins(1500, -20, 3000, 45000);
    ExpectKeptForms("margins", margins);
    // The escape \xe9 ends at y, which is no hex digit, so the literal is the five bytes k, E9, y,
    // - and 1 that the length counts. E9 followed by y is not valid UTF-8, so these bytes must not
    // pass through a text conversion on their way out or in.
    SpreadSecurityAttributes security(true, u"Members", u"9f86d081884c7d65", QByteArray("k\xe9y-1", 5));
    ExpectKeptForms("spread-security-attributes", security);
    WebBackgroundInfo background;
    background.SetInUse(true);
    background.SetUsePageColour(true);
    background.SetUseColour(false);
    // The background's colour is set although its use was turned off above, and it differs from
    // the colour on the page. Both must be stored whatever the flags say.
    background.SetColour(0x102030);
    background.SetOnPageColour(0x405060);
    ExpectKeptForms("web-background-info", background);
    PageSize flyer(u"Flyer", 148000, 210000);
    ExpectKeptForms("page-size", flyer);
    // Made from one number instead of a name and two measures, so this second way of building a
    // size has its own kept files.
    PageSize letter(1);
    ExpectKeptForms("page-size-printer", letter);
}

TEST(KeptStoredForms, RSSFeedObject)
{
    RSSFeedObject button;
    button.SetFeedData(u"3f2a9c", RSSFeedObject::PodCast, 2);
    ExpectKeptForms("rss-feed-object", button);
}

TEST(KeptStoredForms, SoundObject)
{
    SoundObject sound;
    sound.SetDisplayType(MediaIcon2);
    sound.SetIsLoop(true);
    sound.SetIsSoundUrl(true);
    sound.SetSoundUrl(u"http://example.com/bell.mp3");
    ExpectKeptForms("sound-object", sound);
}

// A resource without its file: the frame picture and the frame size.
TEST(KeptStoredForms, AnimatedGIFResource)
{
    AnimatedGIFResource plain;
    ExpectKeptForms("animated-gif-resource-default", plain);
    AnimatedGIFResource gif;
    // Create is asserted so that a failure ends the test here and no half-built resource is
    // compared, or kept when the files are regenerated.
    ASSERT_TRUE(gif.Create(CString(u"pictures/spinner.gif"), false, nullptr));
    QImage frame(3, 2, QImage::Format_ARGB32);
    frame.fill(qRgba(0, 120, 240, 255));
    gif.SetBitmap(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(frame)));
    // The size is not that of the picture, which is 3 by 2 pixels. The form must keep 120 by 80 as
    // set and not work it out from the frame.
    gif.SetSize(120, 80);
    ExpectKeptForms("animated-gif-resource", gif);
}

// Without a picture: what the object holds beside the drawable's part is
// its resource pair, empty here.
TEST(KeptStoredForms, AnimatedGIFObject)
{
    AnimatedGIFObject gif;
    gif.FitToRect(CRect(300, 400, 2300, 1900), false);
    ExpectKeptForms("animated-gif-object", gif);
}

TEST(KeptStoredForms, FormChoices)
{
    WebFormCheckboxObject box;
    box.SetCheck(true);
    box.SetValue(u"yes");
    ExpectKeptForms("web-form-checkbox-object", box);
    WebFormRadioObject radio;
    radio.SetCheck(true);
    // The radio button has the same two properties as the checkbox but a different value, so the
    // two kinds' files differ in more than the class.
    radio.SetValue(u"blue");
    ExpectKeptForms("web-form-radio-object", radio);
}

TEST(KeptStoredForms, DatabaseMergeProvider)
{
    CADO_MM_Provider provider(u"Provider=Text;Data Source=/srv/data", u"/srv/data/people.csv", u"people.csv");
    // The text source's schema lines come with a read form.
    VCClassPropertySession session(nullptr, false, false);
    // Builds by hand the tree a read form would give: a SchemaIni node with one _item below it for
    // each line, each holding a Value. The names must match those SetProperties looks for.
    IClassProperty* lines = session.GetRoot()->AddChild(u"SchemaIni");
    for (const char16_t* line : {u"[people.csv]", u"ColNameHeader=True", u"Format=CSVDelimited"})
        lines->AddChild(u"_item")->SetValue(u"Value", CVariant(CString(line)));
    ASSERT_TRUE(provider.SetProperties(session.GetRoot()));
    // Without this check a node name that no longer matches could leave the provider with no
    // lines, and regenerating would then keep a form that says nothing about them.
    ASSERT_EQ(provider.GetSchemaLines().size(), 3u);
    ExpectKeptForms("ado-merge-provider", provider);
}

TEST(KeptStoredForms, Colours)
{
    VorelGDI::CRGBColour rgb(0x123456, u"Sea", 12, 200);
    ExpectKeptForms("rgb-colour", rgb);
    VorelGDI::CCMYKColour cmyk(0x01020304, u"Ink", -5);
    ExpectKeptForms("cmyk-colour", cmyk);
    VorelGDI::CMonoColour mono(77);
    // The constructor call gives just the grey value, so name and alpha follow through setters.
    mono.SetName(u"Grey");
    mono.SetAlpha(100);
    ExpectKeptForms("mono-colour", mono);
    VorelGDI::CRegistrationColour registration(u"Marks", 3);
    ExpectKeptForms("registration-colour", registration);
    VorelGDI::CHSLColour hsl(210.5, 0.25, 0.75, u"Dusk", 15);
    ExpectKeptForms("hsl-colour", hsl);
    // 65535 is the largest number 16 bits can hold. Kept as a signed 16-bit value it would come
    // back as -1, so the type of that attribute matters.
    VorelGDI::CPantoneColour ink(12, 345, 65535, 0xA0B0C0, u"Spot", -10);
    ExpectKeptForms("pantone-colour", ink);
}

TEST(KeptStoredForms, PlainFills)
{
    VorelGDI::CFillNone none;
    // A shade is set even on the fill without a colour, so it has to be stored for this kind too.
    none.SetShade(30);
    ExpectKeptForms("fill-none", none);
    VorelGDI::CTransparencyNone clear;
    ExpectKeptForms("transparency-none", clear);
    VorelGDI::CFillSolid solid(0x336699, u"Sky", 200);
    solid.SetShade(-20);
    ExpectKeptForms("fill-solid", solid);
    VorelGDI::CTransparencyFlat flat(128);
    ExpectKeptForms("transparency-flat", flat);
}

TEST(KeptStoredForms, GradientFills)
{
    VorelGDI::ColourIntPairs pairs;
    // The stops stand at 0, 40 and 100. The middle one is off centre, so a reversed order would
    // put it at 60 and change the form. Each colour is built with a different number of arguments:
    // a bare value, then a name and one number, then a name and two.
    pairs.Add(0, VorelGDI::CRGBColour(0xFF0000));
    pairs.Add(40, VorelGDI::CRGBColour(0x00FF00, u"Leaf", 20));
    pairs.Add(100, VorelGDI::CRGBColour(0x0000FF, u"Deep", 0, 128));
    VorelGDI::CFillLinear linear(pairs);
    linear.SetControlPoints(CPoint(100, 200), CPoint(3000, 400));
    linear.SetShade(10);
    ExpectKeptForms("fill-linear", linear);
    // The same pairs go into all three gradients, so their files differ by the kind of fill and
    // its control points, not by the colours.
    VorelGDI::CFillEllipse ellipse(pairs);
    ellipse.SetControls(CPoint(500, 500), CPoint(2500, 500), CPoint(500, 1800));
    ExpectKeptForms("fill-ellipse", ellipse);
    // No controls are set on the conical fill, so its files hold the default ones.
    VorelGDI::CFillConical conical(pairs);
    ExpectKeptForms("fill-conical", conical);
    VorelGDI::CTransparencyLinear clearLinear;
    ExpectKeptForms("transparency-linear", clearLinear);
    VorelGDI::CTransparencyEllipse clearEllipse;
    ExpectKeptForms("transparency-ellipse", clearEllipse);
    VorelGDI::CTransparencyConical clearConical;
    ExpectKeptForms("transparency-conical", clearConical);
}

TEST(KeptStoredForms, BitmapFill)
{
    VorelGDI::CFillBitmap empty;
    ExpectKeptForms("fill-bitmap-empty", empty);
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 200, 30, 255));
    // One pixel in the lower row differs from the rest and has an alpha of 128. Rows written
    // upside down or a lost alpha would change the bytes, which a picture of a single opaque
    // colour could not show.
    image.setPixel(1, 1, qRgba(250, 0, 0, 128));
    VorelGDI::CFillBitmap tiled;
    tiled.SetBitmap(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)));
    // From the first point the second lies 600 across (700 - 100) and the third 600 away in the
    // other direction (900 - 300), so the points span a square although the picture is 3 by 2.
    tiled.SetControlsForTiling(CPoint(100, 900), CPoint(700, 900), CPoint(100, 300));
    ExpectKeptForms("fill-bitmap-tiled", tiled);
}

// A gallery entry named relative to its folder, its picture reduced to a
// thumbnail; and one named absolutely, without a picture.
TEST(KeptStoredForms, BitmapFillThumbnail)
{
    // The folder has a new name on each run. The kept bytes can match only if that name stays out
    // of them, which is why the entry is named relative to it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 150, 30, 255));
    const QString path = folder.filePath(QStringLiteral("tile.png"));
    ASSERT_TRUE(picture.save(path, "PNG"));
    // Pictures are read through a filter manager, whether or not another
    // test left one behind.
    DNFilterManager filters;
    // The filter manager above has to exist before the entry's picture is read and stay until the
    // end of the test.
    CFillBitmapThumbnail entry(2, false, VCFileName(CString(folder.path())), VCFileName());
    // Takes the full path and the folder it is relative to; with the picture directly in the
    // folder, what is left is "tile.png", the same on each run.
    entry.SetRelativeFileName(CString(path), CString(folder.path()));
    ExpectKeptForms("fill-bitmap-thumbnail", entry);
    CFillBitmapThumbnail named(0, true, VCFileName(), VCFileName());
    // An absolute name can be kept here because it is fixed text and not taken from the temporary
    // folder.
    named.SetAbsoluteFileName(VCFileName(CString(u"/gallery/missing.png")));
    ExpectKeptForms("fill-bitmap-thumbnail-named", named);
}

TEST(KeptStoredForms, FilterParams)
{
    CThresholdParams threshold(200);
    ExpectKeptForms("threshold-params", threshold);
    CBrightnessContrastParams brightness(-30, 45);
    ExpectKeptForms("brightness-contrast-params", brightness);
    CSharpenParams sharpen(250);
    ExpectKeptForms("sharpen-params", sharpen);
    // Three different values, two of them negative, so both the order and the signs are held by
    // the kept bytes.
    CHSLParams hsl(-90, 20, -15);
    ExpectKeptForms("hsl-params", hsl);
}

} // namespace

// Navigation-bar script options: the common part and the simple kinds, at
// their defaults and with every value changed.
TEST(KeptStoredForms, ScriptNavBarOptions)
{
    using Method = ScriptNavBarExportMethod;
    ScriptNavBarOptionBool flagDefault;
    ExpectKeptForms("nav-bar-option-bool-default", flagDefault);
    // Name, description, two flags and the export method come first for most kinds, then the
    // kind's own values. Over this call and the next three the flags are true and false, false and
    // true, both false, then both true, so each flag is seen in either state beside either state
    // of the other.
    ScriptNavBarOptionBool flag(u"ShowArrows", u"Show the arrows", true, false, Method::CSS, true);
    ExpectKeptForms("nav-bar-option-bool", flag);
    ScriptNavBarOptionString text(u"Caption", u"The caption", false, true, Method::FlashVars, u"Tom & Jerry's");
    ExpectKeptForms("nav-bar-option-string", text);
    ScriptNavBarOptionFontCombo font(u"Face", u"The face", false, false, Method::JS, u"DejaVu Sans");
    ExpectKeptForms("nav-bar-option-font-combo", font);
    ScriptNavBarOptionInt number(u"Count", u"How many", true, true, Method::Flash, 12, -3, 40);
    ExpectKeptForms("nav-bar-option-int", number);
    ScriptNavBarOptionInt numberDefault;
    ExpectKeptForms("nav-bar-option-int-default", numberDefault);
    ScriptNavBarOptionPixelLength length(u"Gap", u"The gap", false, true, Method::CSSFile, 7, 0, 99, 3, false);
    ExpectKeptForms("nav-bar-option-pixel-length", length);
    ScriptNavBarOptionTextDecoration decoration(u"Lines", u"The lines", false, true, Method::CSS, true, 4);
    ExpectKeptForms("nav-bar-option-text-decoration", decoration);
    ScriptNavBarOptionCursor cursor(u"Pointer", u"The pointer", false, true, Method::CSSFile, 3);
    ExpectKeptForms("nav-bar-option-cursor", cursor);
    ScriptNavBarOptionOpacity opacity(u"Fade", u"The fade", true, false, Method::JS, 35);
    ExpectKeptForms("nav-bar-option-opacity", opacity);
    ScriptNavBarOptionSeparator separator;
    ExpectKeptForms("nav-bar-option-separator", separator);
    // The numbers 1, 2, 4, 6 and 8 all differ, so two of them stored in each other's place change
    // the bytes.
    ScriptNavBarOptionMarginPadding padding(u"Pad", u"The padding", false, true, Method::CSS, 1, 2, 4, 6, 8);
    ExpectKeptForms("nav-bar-option-margin-padding", padding);
    // This option has a second name, "Over", after the first, and the description moves one place
    // along.
    ScriptNavBarOptionRolloverPadding rollover(u"Shift", u"Over", u"The shift", false, true, Method::JS, 1, 3, -2, 5);
    ExpectKeptForms("nav-bar-option-rollover-padding", rollover);
}

// The options that hold a border, rule, text look or colour, and those
// values themselves, at their defaults and with every value changed.
TEST(KeptStoredForms, ScriptNavBarValueOptions)
{
    using Method = ScriptNavBarExportMethod;
    // The borders, rule, look and colour option below get pointers to these two locals, several of
    // them to the same one, so the colours remain the test's own.
    const VorelGDI::CRGBColour red(0xCC2211, u"Brick", 20);
    const VorelGDI::CRGBColour blue(0x1133EE);

    ScriptNavBarBorder borderDefault;
    ExpectKeptForms("nav-bar-border-default", borderDefault);
    // Starts from one style, one width and red, then changes a different property at each index:
    // the style at 1, the width at 2, the colour at 3, and at 0 the colour is taken away with
    // null. Values kept under the wrong index would therefore show.
    ScriptNavBarBorder border(2, 3, &red);
    border.SetStyle(1, 4);
    border.SetWidth(2, 7);
    border.SetColour(3, &blue);
    border.SetColour(0, nullptr);
    ExpectKeptForms("nav-bar-border", border);

    ScriptNavBarHR ruleDefault;
    ExpectKeptForms("nav-bar-rule-default", ruleDefault);
    ScriptNavBarHR rule;
    rule.SetStyle(2);
    rule.SetColour(&blue);
    rule.SetHeight(4);
    rule.SetWidth(80);
    rule.SetAlign(2);
    rule.SetMargins(3, 9);
    ExpectKeptForms("nav-bar-rule", rule);

    ScriptNavBarTextStyle lookDefault;
    ExpectKeptForms("nav-bar-text-style-default", lookDefault);
    ScriptNavBarTextStyle look;
    // The setters from here to SetSpacing all get true before their value, so this is a look with
    // everything given, against the untouched one above.
    look.SetColour(true, &red);
    look.SetFont(true, u"DejaVu Serif");
    look.SetSize(true, 13);
    look.SetWeight(true, 1);
    look.SetDecoration(true, 3);
    look.SetAlign(true, 2);
    look.SetVariant(true, 1);
    look.SetTransform(true, 2);
    look.SetSlant(true, 1);
    look.SetSpacing(true, 1, 1.5);
    ExpectKeptForms("nav-bar-text-style", look);

    ScriptNavBarOptionColour colourDefault;
    ExpectKeptForms("nav-bar-option-colour-default", colourDefault);
    ScriptNavBarOptionColour colour(u"Ink", u"The ink", false, true, Method::CSS, 2, &red, false, true);
    ExpectKeptForms("nav-bar-option-colour", colour);
    // The border, rule and look kept above are now put inside options. A change to what
    // ScriptNavBarBorder stores, for example, also changes the files of the underline, border and
    // rollover border options, so regenerate and compare them together.
    ScriptNavBarOptionUnderline underline(u"Under", u"The line", true, false, Method::CSSFile, &border);
    ExpectKeptForms("nav-bar-option-underline", underline);
    ScriptNavBarOptionBorder frame(u"Frame", u"The frame", false, true, Method::CSS, &border);
    ExpectKeptForms("nav-bar-option-border", frame);
    ScriptNavBarOptionHR ruleOption(u"Rule", u"The rule", false, false, Method::JS, &rule);
    ExpectKeptForms("nav-bar-option-rule", ruleOption);
    ScriptNavBarOptionTextStyle lookOption(u"Look", u"The look", false, true, Method::CSS, &look, 0x00F0);
    ExpectKeptForms("nav-bar-option-text-style", lookOption);
    // The first border is the default and the second the changed one, so the form shows which of
    // the two is stored under which name.
    ScriptNavBarOptionRolloverBorder rollover(u"Edge", u"EdgeOver", u"The edge", false, true, Method::CSS,
                                              &borderDefault, &border);
    ExpectKeptForms("nav-bar-option-rollover-border", rollover);
    ScriptNavBarOptionRolloverBorder rolloverDefault;
    ExpectKeptForms("nav-bar-option-rollover-border-default", rolloverDefault);
}

TEST(KeptStoredForms, ScriptNavBarComboOption)
{
    ScriptNavBarOptionCombo empty;
    ExpectKeptForms("nav-bar-option-combo-default", empty);
    CStringArray entries;
    entries.Add(CString(u"Left"));
    entries.Add(CString(u"Tom & Jerry's <b>"));
    // An empty text is an entry of its own. The list must come back with three entries, not two.
    entries.Add(CString());
    ScriptNavBarOptionCombo combo(u"Side", u"The side", false, true, ScriptNavBarExportMethod::JS, entries, 1);
    ExpectKeptForms("nav-bar-option-combo", combo);
}

// Backgrounds hold a picture resource and how it is published.
TEST(KeptStoredForms, ScriptNavBarBackgrounds)
{
    ScriptNavBarBackground plain;
    ExpectKeptForms("nav-bar-background-default", plain);
    const VorelGDI::CRGBColour sand(0xCCBB88, u"Sand", 10);
    ScriptNavBarBackground background(&sand);
    Kernel::CPtr<FileResource> picture(new FileResource);
    ASSERT_TRUE(picture->Create(CString(u"pictures/tile.png"), false, nullptr));
    background.SetPicture(picture.get());
    // This info is a new object passed with true, while SetImage in the next test gets a local's
    // address with false. Change the pointer and the flag together, if at all.
    auto* info = new WebExportInfo;
    info->SetAltText(CString(u"Tiles & <more>"));
    info->SetWebPicType(2);
    background.SetExportInfo(info, true);
    background.SetRepeat(1);
    background.SetAttachment(1);
    // The two positions differ, 25 and 75, so exchanging them changes the form.
    background.SetPosition(25, 75);
    ExpectKeptForms("nav-bar-background", background);
    // The background just kept by itself is stored again inside an option, with its picture and
    // export info nested one level deeper.
    ScriptNavBarOptionBackground option(u"Back", u"The back", false, true, ScriptNavBarExportMethod::CSS,
                                        &background);
    ExpectKeptForms("nav-bar-option-background", option);
}

// The options that publish pictures: one picture with its size, and the
// two of a sliding-doors button.
TEST(KeptStoredForms, ScriptNavBarPictureOptions)
{
    Kernel::CPtr<FileResource> left(new FileResource);
    ASSERT_TRUE(left->Create(CString(u"pictures/left.png"), false, nullptr));
    Kernel::CPtr<FileResource> right(new FileResource);
    ASSERT_TRUE(right->Create(CString(u"pictures/right.gif"), false, nullptr));
    WebExportInfo info;
    info.SetAltText(CString(u"Door"));

    ScriptNavBarOptionImage imageDefault;
    ExpectKeptForms("nav-bar-option-image-default", imageDefault);
    ScriptNavBarOptionImage image;
    image.SetName(CString(u"Arrow"));
    image.SetExportProperty(2);
    // The picture resource and the export info both serve the sliding doors below as well, so
    // neither may be given away by this call.
    image.SetImage(left.get(), &info, false, 40, 30);
    image.SetSizeEditable(false);
    image.SetAdditionalCss(CString(u"no-repeat left top"));
    ExpectKeptForms("nav-bar-option-image", image);

    ScriptNavBarOptionSlidingDoors doorsDefault;
    ExpectKeptForms("nav-bar-option-sliding-doors-default", doorsDefault);
    ScriptNavBarOptionSlidingDoors doors;
    doors.SetName(CString(u"Tab"));
    doors.SetNameSpan(CString(u"TabSpan"));
    doors.SetImageLeft(left.get(), &info);
    // The right picture has no export info while the left one has, so the form must keep the info
    // with its own picture and allow for none.
    doors.SetImageRight(right.get(), nullptr);
    doors.SetTextHeight(14);
    ExpectKeptForms("nav-bar-option-sliding-doors", doors);
}

TEST(KeptStoredForms, ScriptNavBarResourceFileOption)
{
    ScriptNavBarOptionResourceFile none;
    ExpectKeptForms("nav-bar-option-resource-file-default", none);
    Kernel::CPtr<FileResource> movie(new FileResource);
    // The name is a relative path, so the stored form does not depend on the folder the tests run
    // in.
    ASSERT_TRUE(movie->Create(CString(u"types/bar.swf"), false, nullptr));
    ScriptNavBarOptionResourceFile file(u"Movie", u"The movie", true, true, ScriptNavBarExportMethod::FlashVars,
                                        movie.get());
    ExpectKeptForms("nav-bar-option-resource-file", file);
}

TEST(KeptStoredForms, ScriptNavBarFixedStyleOption)
{
    ScriptNavBarOptionFixedStyle none;
    ExpectKeptForms("nav-bar-option-fixed-style-default", none);
    ScriptNavBarOptionFixedStyle fixed;
    fixed.SetName(CString(u"Fixed"));
    NameValueList styles;
    styles.SetValue(CString(u"text-align"), CString(u"center"));
    // The value holds quotes, an ampersand and a comma, so it must be escaped in XML and must not
    // be split into several values on reading.
    styles.SetValue(CString(u"font-family"), CString(u"'Tom & Jerry', serif"));
    fixed.SetStyles(styles);
    ExpectKeptForms("nav-bar-option-fixed-style", fixed);
}
