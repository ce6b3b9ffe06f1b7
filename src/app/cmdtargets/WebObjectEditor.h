#pragma once

#include <functional>

#include "platform/mfc/Types.h"

class DornelDoc;
class QWidget;
class CmdTransaction;
class DornelView;
class DrawObject;
class GlyphObject;
namespace Story {
class CLogPos;
}
class AnimatedMarqueeObject;
class GoogleMapsObject;
class JavaAppletObject;
class NavBarObject;
class RolloverObject;
class PopupRolloverObject;
class PVRolloverObject;
class SoundObject;
class VideoObject;
class YoutubeObject;
class SiteSearchObject;
class SiteSearchQueryObject;

// Edits a selected web object through the dialog that fits it and records
// the result as one step; it also answers which menu command edits an
// object. Made on the stack around one request.
class WebObjectEditor
{
public:
    explicit WebObjectEditor(DornelDoc* document) : m_pDocument(document) {}

    // The command that edits the object; 0 when none does.
    static UINT GetEditCommandId(const DrawObject* object);

    // Opens the editor that fits the object; false without an object or a
    // view, or when none fits or the user cancelled. The resulting object
    // (the object itself when edited in place) goes to made when given.
    bool EditObject(DornelView* view, DrawObject* object, DrawObject** made = nullptr);

    // Asks for another picture file and answers a new object carrying it,
    // not yet in the document; false (after saying why) when the file does
    // not import or the object cannot take it, or when the user cancelled.
    bool ReplacePicture(DrawObject* object, DrawObject** made);
    // ReplacePicture, then the new object takes the old one's place as the
    // step "Replace Picture" and is selected in the view.
    bool ReplacePictureObject(DrawObject* object, DornelView* view, DrawObject** made);
    // Another picture for one placed in the text of the text object: the
    // new picture takes the glyph's place as the step "Replace Picture".
    bool ReplaceGlyphPicture(DrawObject* textObject, GlyphObject* glyph);
    // The same for the glyph at a place in the text object's story.
    bool ReplaceGlyphPictureAt(DrawObject* textObject, const Story::CLogPos& position);
    // A command on the object placed at the position in the text object's
    // story (InlineObjectCommands): another picture for a picture; in an
    // HTML frame, the object's HTML code or HTML ID, its image-button
    // settings, or a form control's dialog, whose changed copy takes the
    // glyph's place as one step. False when the command does not take the
    // object there; true when its editor ran, cancelled or not.
    bool EditGlyphObjectByCommand(DrawObject* textObject, const Story::CLogPos& position, UINT command,
                                  QWidget* parent);

    // The applet dialog on the applet; after OK the applet it describes
    // takes the old one's place as the step "Edit Java Applet" and is
    // selected. False when cancelled or the class file cannot be loaded.
    bool EditJavaApplet(DornelView* view, JavaAppletObject* applet, DrawObject** made);
    // The marquee sheet on copies of the marquee's lines, opened on the line
    // page (-1: the first); after OK the marquee it describes takes the old
    // one's place as the step "Edit Animated Marquee" and is selected.
    bool EditAnimatedMarquee(AnimatedMarqueeObject* marquee, DornelView* view, int page,
                             DrawObject** made = nullptr);
    // The rollover dialog on the rollover; after OK the rollover it
    // describes takes the old one's place as the step "Edit Rollover" and is
    // selected. False when cancelled or a picture cannot be loaded.
    bool EditRollover(DornelView* view, RolloverObject* rollover, DrawObject** made);
    // The imported rollover's files and site folder; OK with another
    // folder is the step "Edit Penvale Rollover Object" on the rollover
    // itself. False when cancelled or the folder was left as it was.
    bool EditPVRollover(DornelView* view, PVRolloverObject* rollover);
    // The pop-up rollover dialog on a copy of the rollover; after OK the
    // copy takes the old one's place as the step "Edit Popup Rollover" and is
    // selected. False when cancelled.
    bool EditPopupRollover(PopupRolloverObject* rollover, DornelView* view, DrawObject** made = nullptr);

    // The sound dialog on the sound; after OK the sound it describes takes
    // the old one's place as the step "Edit Sound" and is selected. False
    // when cancelled or the sound file cannot be loaded.
    bool EditSound(DornelView* view, SoundObject* sound, DrawObject** made);
    // The video dialog on the video, as EditSound, as the step "Edit
    // Video"; a Flash movie goes to EditFlash.
    bool EditVideo(DornelView* view, VideoObject* video, DrawObject** made);
    // The Flash dialog on the movie, as the step "Edit Flash"; the new
    // movie's preview is made again.
    bool EditFlash(DornelView* view, VideoObject* movie, DrawObject** made);
    // The video-service dialog on the object, as the step "Edit YouTube
    // Video".
    bool EditYoutube(DornelView* view, YoutubeObject* video, DrawObject** made);
    // The map editor on the map, as the step "Edit Google Map".
    bool EditGoogleMap(DornelView* view, GoogleMapsObject* map, DrawObject** made);
    // The site search results dialog, or the query box's, on the object, as
    // one step named after the object.
    bool EditSiteSearch(DornelView* view, SiteSearchObject* results, DrawObject** made);
    bool EditSiteSearchQuery(DornelView* view, SiteSearchQueryObject* query, DrawObject** made);

    // A script bar in its property sheet (the type designer is asked for
    // with wizard, and is not here); after OK the sheet's bar takes the old
    // one's place, as the step "Edit Navigation Object", and is selected.
    // Other bars go to the legacy sheet. False when cancelled or for a bar
    // no editor here takes.
    bool EditNavBar(NavBarObject* bar, DornelView* view, bool wizard, DrawObject** made = nullptr);
    // A drop-down list bar in the legacy sheet: OK puts the bar it builds in
    // the old one's place, one step "Edit Navigation Object".
    bool EditLegacyNavBar(NavBarObject* bar, DornelView* view, DrawObject** made = nullptr);

private:
    // The bar a sheet built takes the old one's place and is selected: one
    // step "Edit Navigation Object", which first records what the sheet
    // adds.
    void PutBarInPlace(DornelView* view, NavBarObject& old, NavBarObject* replacement,
                       const std::function<void(CmdTransaction&)>& first, DrawObject** made);
    // The replacement stands where the old object stood, one step under the
    // description, and is selected.
    bool ReplaceAsOneStep(DornelView* view, DrawObject& old, DrawObject* replacement, UINT description,
                          DrawObject** made);
    // The control's dialog on the form control in the text; its edited
    // copy takes the glyph's place as one step. False for other objects.
    bool EditGlyphFormControl(DrawObject* textObject, GlyphObject& glyph, QWidget* parent);
    DornelDoc* m_pDocument;
};
