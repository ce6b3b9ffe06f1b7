#pragma once

// The classes with a Visit operation of their own, each with the class
// whose operation its default falls back to. Adding a drawable kind is one
// line here plus TESSARY_VISIT_ACCEPT in the class's source.
//
//   FORWARD(Class, Parent): VisitClass(Class*) defaults to VisitParent.
//   CONTAINER(Class): VisitClass(Class*) visits the object as a drawable and
//     answers 1, so generated contents are not entered by default.
//
// VisitObject (Tree), VisitDrawObject (DrawObject) and VisitLayer (the layer
// rule) are written out by hand.
#define TESSARY_VISIT_CLASSES(FORWARD, CONTAINER)                                                            \
    FORWARD(Frame, TextObject)                                                                               \
    FORWARD(GroupObject, DrawObject)                                                                         \
    FORWARD(LogoObject, GroupObject)                                                                         \
    FORWARD(ConnectorObject, PolyCurveObject)                                                                \
    FORWARD(JavaAppletObject, DrawObject)                                                                    \
    FORWARD(AnimatedMarqueeObject, JavaAppletObject)                                                         \
    FORWARD(PictureObject, DrawObject)                                                                       \
    FORWARD(BitmapObject, PictureObject)                                                                     \
    FORWARD(SMetaFileObject, PictureObject)                                                                  \
    FORWARD(MetaFileObject, PictureObject)                                                                   \
    FORWARD(EPSObject, PictureObject)                                                                        \
    FORWARD(PdfObject, PictureObject)                                                                        \
    FORWARD(OleObject, PictureObject)                                                                        \
    FORWARD(QuickShape, DrawObject)                                                                          \
    FORWARD(SoundObject, DrawObject)                                                                         \
    FORWARD(AnimatedGIFObject, DrawObject)                                                                   \
    FORWARD(HTMLFragmentObject, DrawObject)                                                                  \
    FORWARD(VideoObject, DrawObject)                                                                         \
    FORWARD(YoutubeObject, DrawObject)                                                                       \
    FORWARD(GoogleAdsenseObject, DrawObject)                                                                 \
    FORWARD(GoogleMapsObject, DrawObject)                                                                    \
    FORWARD(HotSpot, DrawObject)                                                                             \
    FORWARD(IFrameObject, DrawObject)                                                                        \
    FORWARD(IWebServiceObject, IFrameObject)                                                                 \
    FORWARD(IRSSObject, IFrameObject)                                                                        \
    FORWARD(ShapedFrame, Frame)                                                                              \
    FORWARD(CalendarObject, PictureObject)                                                                   \
    FORWARD(RolloverObject, DrawObject)                                                                      \
    FORWARD(PVRolloverObject, HTMLFragmentObject)                                                            \
    FORWARD(PopupRolloverObject, DrawObject)                                                                 \
    FORWARD(TableObject, TextObject)                                                                         \
    FORWARD(CalendarTableObject, TableObject)                                                                \
    FORWARD(ArtTextObject, TextObject)                                                                       \
    CONTAINER(ThreeDObject)                                                                                  \
    CONTAINER(WarpObject)                                                                                    \
    FORWARD(PolyCurveObject, DrawObject)                                                                     \
    FORWARD(CurveFrame, Frame)                                                                               \
    FORWARD(PathTextObject, ArtTextObject)                                                                   \
    FORWARD(TextObject, DrawObject)                                                                          \
    FORWARD(ThemeGraphicSet, DrawObject)                                                                     \
    FORWARD(ThemeGraphic, DrawObject)                                                                        \
    CONTAINER(ThemeGraphicObject)                                                                            \
    FORWARD(ThemeGraphicObjectRollover, ThemeGraphicObject)                                                  \
    FORWARD(ThemeGraphicObjectRolloverAuto, ThemeGraphicObjectRollover)                                      \
    FORWARD(ThemeGraphicNavBarObject, NavBarObject)                                                          \
    CONTAINER(NavBarObject)                                                                                  \
    FORWARD(ComboboxNavBarObject, NavBarObject)                                                              \
    FORWARD(ScriptNavBarObject, NavBarObject)                                                                \
    FORWARD(SiteMapNavBarObject, NavBarObject)                                                               \
    FORWARD(RemotePictureObject, PictureObject)                                                              \
    FORWARD(WebFormObject, InnerSpread)                                                                      \
    FORWARD(PhotoGalleryObject, DrawObject)                                                                  \
    FORWARD(FlashPhotoGalleryObject, VideoObject)                                                            \
    FORWARD(FlashSlideGalleryObject, VideoObject)                                                            \
    FORWARD(WebFormBaseObject, DrawObject)                                                                   \
    FORWARD(WebFormEditObject, WebFormBaseObject)                                                            \
    FORWARD(WebFormCaptchaObject, WebFormBaseObject)                                                         \
    FORWARD(WebFormButtonObject, WebFormBaseObject)                                                          \
    FORWARD(WebFormTextAreaObject, WebFormBaseObject)                                                        \
    FORWARD(WebFormCheckboxObject, WebFormBaseObject)                                                        \
    FORWARD(WebFormRadioObject, WebFormBaseObject)                                                           \
    FORWARD(WebFormFileObject, WebFormBaseObject)                                                            \
    FORWARD(WebFormComboboxObject, WebFormBaseObject)                                                        \
    FORWARD(ECommFormObject, WebFormObject)                                                                  \
    FORWARD(ECommBitmapButtonObject, BitmapObject)                                                           \
    FORWARD(RSSFeedObject, DrawObject)                                                                       \
    FORWARD(SiteSearchObject, IFrameObject)                                                                  \
    FORWARD(SiteSearchQueryObject, DrawObject)                                                               \
    FORWARD(InnerSpread, DrawObject)                                                                         \
    FORWARD(MergeArea, InnerSpread)                                                                          \
    FORWARD(ECommMergeForm, MergeArea)                                                                       \
    FORWARD(ECommDummyObject, DrawObject)                                                                    \
    FORWARD(MergeHTMLFragment, HTMLFragmentObject)                                                           \
    FORWARD(FormObject, DrawObject)                                                                          \
    FORWARD(PDFAnnotation, DrawObject)
