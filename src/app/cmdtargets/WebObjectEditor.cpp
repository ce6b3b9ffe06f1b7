/*
 * Runs the dialog that fits a web object and puts the object it yields in the old one's place.
 * EditObject picks the editor by the object's run-time type. The editors that build a new object
 * end in ReplaceAsOneStep or, for navigation bars, PutBarInPlace, which swap old for new inside
 * one transaction and then select the new object. Objects that sit in text take another path: the
 * position is resolved to a glyph, and a command exchanges the object that glyph holds. The
 * document pointer given at construction is shared by all of this and is tested before a dialog
 * opens.
 */
#include "app/cmdtargets/WebObjectEditor.h"

#include <QString>

#include <memory>

#include "app/DornelApp.h"
#include "app/cmdtargets/WaitCursor.h"
#include "app/cmdtargets/WebFormCmdTarget.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/text/ReplaceGlyphObjectCmd.h"
#include "commands/objects/ReplaceObjectInPlace.h"
#include "dialogs/AnimatedGIFImportDlg.h"
#include "dialogs/PictureImportDlg.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/pictures/PictureObject.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/text/frames/Frame.h"
#include "model/text/TextObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "text/commands/InlineObjectCommands.h"
#include "web/export/ui/EditObjectHtmlId.h"
#include "web/export/ui/EditOwnerHtmlCode.h"
#include "web/forms/EditImageButtonSettingsCmd.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/ui/WebFormButtonEditDlg.h"
#include "web/forms/ui/WebFormEditPropertySheet.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/ui/LegacyNavBarPropSheet.h"
#include "web/navbars/ui/ScriptNavBarPropSheet.h"
#include "web/navbars/ui/ScriptNavBarWizardDlg.h"
#include "web/objects/AnimatedGIFObject.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/EditRemotePictureCmd.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/ui/PVRolloverEditDlg.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/RemotePictureObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/ui/AnimatedMarqueeDlg.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/ui/GoogleMapsDlg.h"
#include "web/objects/ui/JavaAppletDlg.h"
#include "web/objects/ui/RemotePictureDlg.h"
#include "web/objects/ui/RolloverDlg.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/ui/PopupRolloverDlg.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"
#include "web/objects/ui/ShockwaveDlg.h"
#include "web/objects/ui/SoundDlg.h"
#include "web/objects/ui/VideoDlg.h"
#include "web/objects/ui/WebYoutubeDlg.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"
#include "web/objects/ui/CSiteSearchDlg.h"
#include "web/objects/ui/CSiteSearchQueryDlg.h"

namespace {

// String resource IDs of two sorts: message and title texts, and the descriptions under which the
// replacement steps are recorded. The fixed UINT type lets them go to LoadResString and to the
// description parameters without a cast.
enum : UINT
{
    IDS_IMPORT_PICTURE = 3417,
    IDS_NOT_ANIMATED_GIF = 3523,
    IDS_FAILED_TO_LOAD = 2381,
    IDS_CANNOT_PLACE_PICTURE = 1433,
    IDS_REPLACE_PICTURE = 5040,
    IDS_EDIT_JAVA_APPLET = 3531,
    IDS_EDIT_ANIMATED_MARQUEE = 1146,
    IDS_EDIT_GOOGLE_MAP = 2843,
    IDS_EDIT_NAVIGATION_OBJECT = 5705,
    IDS_EDIT_ROLLOVER = 5115,
    IDS_EDIT_POPUP_ROLLOVER = 4634,
    IDS_EDIT_SOUND = 5501,
    IDS_EDIT_VIDEO = 5973,
    IDS_EDIT_FLASH = 5573,
    IDS_EDIT_YOUTUBE = 6892,
    IDS_SITE_SEARCH_QUERY = 1980,
    IDS_SITE_SEARCH_RESULTS = 1981,
};

// The edit command of each kind, the first match winning; kinds this
// program does not have never match.
constexpr UINT kEditSmartObject = 34310;

// Kinds are given by class name as text, so the table can list classes whose headers are not
// included here, such as ThreeDObject or IRSSObject.
struct EditCommand
{
    const char* className;
    UINT id;
};
// Rows may share a command: the three gallery kinds all give 34276, and script, combo box and
// theme graphic bars all give 34263. When an object matches two rows the upper one decides, so
// moving a row can change the answer.
constexpr EditCommand kEditCommands[] = {
    {"PictureObject", 34970},
    {"AnimatedMarqueeObject", 34618},
    {"PVRolloverObject", 34631},
    {"HTMLFragmentObject", 34251},
    {"SoundObject", 34687},
    {"FlashPhotoGalleryObject", 34276},
    {"FlashSlideGalleryObject", 34276},
    {"PhotoGalleryObject", 34276},
    {"VideoObject", 31307},
    {"YoutubeObject", 34706},
    {"GoogleMapsObject", 34640},
    {"AnimatedGIFObject", 34616},
    {"JavaAppletObject", 34656},
    {"RolloverObject", 31306},
    {"ThreeDObject", 34502},
    {"IRSSObject", 34279},
    {"IWebServiceObject", kEditSmartObject},
    {"PopupRolloverObject", 31305},
    {"ThemeGraphicObject", 34302},
    {"ThemeGraphicNavBarObject", 34263},
    {"ComboboxNavBarObject", 34263},
    {"SiteMapNavBarObject", 34288},
    {"ScriptNavBarObject", 34263},
    {"RSSFeedObject", 34280},
    {"WebFormObject", 35352},
    {"WebFormEditObject", 35350},
    {"WebFormButtonObject", 35346},
    {"WebFormTextAreaObject", 35354},
    {"WebFormCheckboxObject", 35348},
    {"WebFormRadioObject", 35353},
    {"WebFormFileObject", 35351},
    {"WebFormComboboxObject", 35349},
    {"SiteSearchObject", 35602},
    {"SiteSearchQueryObject", 35603},
};

// The rule itself lives in InlineObjectCommands, so objects on the page and objects in text are
// judged alike.
bool TakesAnotherPicture(const DrawObject* object)
{
    return InlineObjectCommands::TakesAnotherPicture(object);
}

// Loads a message and puts the path wherever either placeholder form stands, since a string may
// use %s or %1. A text such as "Cannot load %1" with the path C:\a.png becomes "Cannot load
// C:\a.png"; a text with neither placeholder comes back unchanged.
CString WithPath(UINT stringId, const CString& path)
{
    QString text = LoadResString(stringId).ToQString();
    text.replace(QStringLiteral("%s"), path.ToQString());
    text.replace(QStringLiteral("%1"), path.ToQString());
    return CString(text);
}

} // namespace

UINT WebObjectEditor::GetEditCommandId(const DrawObject* object)
{
    if (!object)
        return 0;
    // The loop returns on the first match, so a smart object that is switched off answers 0 at
    // once and later rows are not tried.
    for (const EditCommand& command : kEditCommands)
        if (DrawObject::IsKindOfNamed(object, command.className))
            // Smart objects are edited only where the installation offers them.
            return command.id == kEditSmartObject && !DornelApp::IsSmartObjectEnabled() ? 0 : command.id;
    return 0;
}

// Each test is a dynamic_cast, and the first that succeeds settles the editor, so the order of the
// tests matters. On a cancel some editors set made to null and others leave it untouched; a caller
// should start with null and go by the return value.
bool WebObjectEditor::EditObject(DornelView* view, DrawObject* object, DrawObject** made)
{
    if (!view || !object)
        return false;
    // This test stands before the picture test so that an imported rollover always reaches its own
    // dialog. It is edited in place, so made receives the object itself, and that happens before
    // the dialog runs, whatever the user then answers.
    if (auto* imported = dynamic_cast<PVRolloverObject*>(object)) {
        if (made)
            *made = object;
        return EditPVRollover(view, imported);
    }
    // The editors of the other web objects come with those objects.
    if (TakesAnotherPicture(object))
        return ReplacePictureObject(object, view, made);
    if (auto* marquee = dynamic_cast<AnimatedMarqueeObject*>(object))
        return EditAnimatedMarquee(marquee, view, -1, made);
    if (auto* applet = dynamic_cast<JavaAppletObject*>(object))
        return EditJavaApplet(view, applet, made);
    // The cast is to the base class of the bars, so script bars and other bars both arrive here;
    // EditNavBar tells them apart.
    if (auto* bar = dynamic_cast<NavBarObject*>(object))
        return EditNavBar(bar, view, false, made);
    if (auto* rollover = dynamic_cast<RolloverObject*>(object))
        return EditRollover(view, rollover, made);
    if (auto* popup = dynamic_cast<PopupRolloverObject*>(object))
        return EditPopupRollover(popup, view, made);
    if (auto* sound = dynamic_cast<SoundObject*>(object))
        return EditSound(view, sound, made);
    if (auto* video = dynamic_cast<VideoObject*>(object))
        return EditVideo(view, video, made);
    if (auto* video = dynamic_cast<YoutubeObject*>(object))
        return EditYoutube(view, video, made);
    if (auto* results = dynamic_cast<SiteSearchObject*>(object))
        return EditSiteSearch(view, results, made);
    if (auto* query = dynamic_cast<SiteSearchQueryObject*>(object))
        return EditSiteSearchQuery(view, query, made);
    return false;
}

// Without wizard, a bar that is not a script bar is passed on to the legacy sheet. With wizard,
// only a script bar is accepted: any other bar fails the second test and answers false, as does a
// null bar.
bool WebObjectEditor::EditNavBar(NavBarObject* bar, DornelView* view, bool wizard, DrawObject** made)
{
    if (made)
        *made = nullptr;
    auto* scriptBar = dynamic_cast<ScriptNavBarObject*>(bar);
    if (bar && !scriptBar && !wizard)
        return EditLegacyNavBar(bar, view, made);
    if (!m_pDocument || !view || !scriptBar)
        return false;
    // Declared out here because the sheet must outlive its dialog: its pages are committed later,
    // inside the transaction. In the wizard case it stays null, and the callback below then
    // records nothing.
    std::unique_ptr<ScriptNavBarPropSheet> sheet;
    ScriptNavBarObject* replacement = nullptr;
    if (wizard) {
        ScriptNavBarWizardDlg designer(m_pDocument, scriptBar, view->GetWidget());
        if (designer.DoModal() == IDOK)
            replacement = designer.CreateNavBar();
    } else {
        // Background work is held while the modal sheet is open. The resume comes before the
        // result is looked at, so that OK and Cancel both pass through it; an early return between
        // the two calls would leave the work suspended.
        m_pDocument->SuspendBackgroundWork(true, false, false);
        sheet = std::make_unique<ScriptNavBarPropSheet>(m_pDocument, scriptBar, view->GetWidget(), scriptBar);
        const bool accepted = sheet->DoModal() == IDOK;
        m_pDocument->ResumeBackgroundWork();
        replacement = accepted ? sheet->CreateBar() : nullptr;
    }
    if (!replacement)
        return false;
    // The callback captures local variables by reference. That holds because PutBarInPlace calls
    // it before returning and does not keep it.
    PutBarInPlace(view, *scriptBar, replacement,
                  [&](CmdTransaction& transaction) {
                      if (sheet)
                          sheet->CommitPages(transaction, replacement);
                  },
                  made);
    return true;
}

// Takes a bar that is not yet in the document. The callback runs in the same transaction as the
// exchange and ahead of it, so what the sheet adds and the new bar belong to one step.
void WebObjectEditor::PutBarInPlace(DornelView* view, NavBarObject& old, NavBarObject* replacement,
                                    const std::function<void(CmdTransaction&)>& first, DrawObject** made)
{
    // The sheet's bar stood at the origin: the new bar goes where the old one was.
    const auto matrix = old.GetTransform().GetMatrix();
    const auto fresh = replacement->GetTransform().GetMatrix();
    // Only the difference between the two offsets is applied, as a pure shift with an identity
    // linear part. With the old bar at (300, 120) and the new one at (0, 0) the shift is (300,
    // 120); if the new one already stood at (300, 100) it would be (0, 20). Equal offsets skip the
    // call.
    if (matrix.dx != fresh.dx || matrix.dy != fresh.dy)
        replacement->ApplyTransform(V2DLtGeneral(1, 0, 0, 1, matrix.dx - fresh.dx, matrix.dy - fresh.dy), 0);
    // The selection is emptied first, so the view does not hold the old bar while it is being
    // taken out.
    view->ClearSelection(false);
    {
        // The inner block closes the transaction before the new bar is selected.
        CmdTransaction transaction(m_pDocument, LoadResString(IDS_EDIT_NAVIGATION_OBJECT));
        first(transaction);
        ReplaceObjectInPlace(transaction, *m_pDocument, old, replacement);
    }
    view->SelectObject(replacement, true);
    if (made)
        *made = replacement;
}

// A negative kind marks a bar the legacy sheet does not handle, and is turned away before a dialog
// opens.
bool WebObjectEditor::EditLegacyNavBar(NavBarObject* bar, DornelView* view, DrawObject** made)
{
    if (made)
        *made = nullptr;
    if (!m_pDocument || !view || !bar || LegacyNavBarPropSheet::GetKind(*bar) < 0)
        return false;
    LegacyNavBarPropSheet sheet(m_pDocument, dynamic_cast<Spread*>(bar->GetSpread()), *bar, view->GetWidget());
    if (sheet.DoModal() != IDOK)
        return false;
    // The unique_ptr owns the built bar until it is released into PutBarInPlace, so a bar that
    // turns out to be unchanged is deleted on the way out.
    std::unique_ptr<NavBarObject> replacement(sheet.CreateNavBarObject());
    // OK without a change leaves the bar and the undo list alone.
    if (!replacement || !sheet.Differs(*replacement))
        return false;
    // The empty callback is there because this sheet has nothing of its own to record beside the
    // exchange.
    PutBarInPlace(view, *bar, replacement.release(), [](CmdTransaction&) {}, made);
    return true;
}

// There are two kinds of success. A linked picture is changed in place through a command, and made
// stays null; for the others the document is left alone and made receives a new object that the
// caller owns. A caller that needs a new object must therefore test made as well as the result.
bool WebObjectEditor::ReplacePicture(DrawObject* object, DrawObject** made)
{
    if (made)
        *made = nullptr;
    if (!m_pDocument)
        return false;
    // A linked picture takes another address rather than another file.
    if (auto* remote = dynamic_cast<RemotePictureObject*>(object)) {
        RemotePictureDlg dialog(remote->GetUrl());
        if (dialog.DoModal() != IDOK)
            return false;
        CmdTransaction transaction(m_pDocument, CString());
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new EditRemotePictureCmd(remote, dialog.GetUrl())));
        return true;
    }
    if (!TakesAnotherPicture(object))
        return false;
    Kernel::CPtr<VorelGDI::DocResource> resource;
    CString path;
    if (auto* gif = dynamic_cast<AnimatedGIFObject*>(object)) {
        // An animated GIF takes only another animated GIF.
        const AnimatedGIFResource* current = gif->GetResource();
        AnimatedGIFImportDlg dialog(true, CString(), current ? current->GetFileName() : CString(),
                                    OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
        if (dialog.DoModal() != IDOK)
            return false;
        path = dialog.GetPathName();
        resource = AnimatedGIFResource::ImportFile(path, m_pDocument->GetResourceManager(), dialog.GetEmbed());
        // This path reports its own failure and returns, so the general message further down is
        // reached only for ordinary pictures.
        if (!resource) {
            MessageBoxService::ShowText(IDS_NOT_ANIMATED_GIF, WithPath(IDS_NOT_ANIMATED_GIF, path),
                                        MB_OK | MB_ICONWARNING);
            return false;
        }
    } else {
        // An object may take a picture without being a PictureObject. The cast then gives null,
        // and the dialog opens without a current file name.
        const auto* picture = dynamic_cast<const PictureObject*>(object);
        const VorelGDI::DocResource* current = picture ? picture->GetResource() : nullptr;
        PictureImportDlg dialog(true, CString(), current ? current->GetFileName() : CString(),
                                OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, true, 0, CString(u"Picture Import Type"));
        dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
        if (dialog.DoModal() != IDOK)
            return false;
        path = dialog.GetPathName();
        IFilterManager* filters = ModelServices::GetFilterManager();
        // Without a filter manager the resource stays null, which ends in the same message as a
        // file that fails to import.
        resource = filters ? filters->ImportResource(path, m_pDocument->GetResourceManager(), dialog.GetEmbed())
                           : nullptr;
    }
    if (!resource) {
        MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, WithPath(IDS_FAILED_TO_LOAD, path),
                                    MB_OK | MB_ICONWARNING);
        return false;
    }
    // The object hands a new one on; it must itself stay as it is, so a
    // copy is asked.
    std::unique_ptr<DrawObject> stand(object->Clone());
    // ReplaceResource can answer in three ways: null when the picture cannot be placed, a separate
    // new object, or the copy itself. With a separate object the copy is deleted when stand goes
    // out of scope.
    DrawObject* replacement = stand ? stand->ReplaceResource(resource.get()) : nullptr;
    if (!replacement) {
        MessageBoxService::ShowText(IDS_CANNOT_PLACE_PICTURE, WithPath(IDS_CANNOT_PLACE_PICTURE, path),
                                    MB_OK | MB_ICONWARNING);
        return false;
    }
    // A kind that takes the new resource itself answers the copy: it is
    // the replacement then, not a stand-in to drop.
    if (replacement == stand.get())
        stand.release();
    // With no made there is nobody to take the new object over, so it is deleted here; the caller
    // learns only that the replacement would work.
    if (made)
        *made = replacement;
    else
        delete replacement;
    return true;
}

// A linked picture has already been changed by its own command when ReplacePicture returns, so
// nothing is exchanged and made receives the same object. For the rest, ReplacePicture only builds
// the object, and the document changes in ReplaceAsOneStep.
bool WebObjectEditor::ReplacePictureObject(DrawObject* object, DornelView* view, DrawObject** made)
{
    if (dynamic_cast<RemotePictureObject*>(object)) {
        const bool changed = view && ReplacePicture(object, nullptr);
        if (changed && made)
            *made = object;
        return changed;
    }
    DrawObject* replacement = nullptr;
    if (!view || !ReplacePicture(object, &replacement))
        return false;
    return ReplaceAsOneStep(view, *object, replacement, IDS_REPLACE_PICTURE, made);
}

bool WebObjectEditor::ReplaceGlyphPicture(DrawObject* textObject, GlyphObject* glyph)
{
    DrawObject* object = glyph ? glyph->GetDrawObject() : nullptr;
    DrawObject* made = nullptr;
    // The tests run from left to right, so the file dialog opens only once there is a document, a
    // text object and a suitable picture. The last test catches a success that made no new object,
    // which leaves nothing to put into the glyph.
    if (!m_pDocument || !textObject || !TakesAnotherPicture(object) || !ReplacePicture(object, &made) ||
        !made)
        return false;
    // The story is laid out again around the new picture.
    Story::CStory* story = glyph->GetLogPos().GetStory();
    CmdTransaction transaction(m_pDocument, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
        new ReplaceGlyphObjectCmd(textObject, story, glyph, made, IDS_REPLACE_PICTURE)));
    return true;
}

namespace {

// Finds the object glyph at a position, or null when the position is unset, lies at the
// paragraph's end, or holds another kind of glyph. In a paragraph of 5 glyphs the indexes 0 to 4
// can answer; index 5, the place after the last glyph, gives null.
GlyphObject* GlyphObjectAt(const Story::CLogPos& position)
{
    const Story::CParagraph* paragraph = position.HasPosition() ? position.GetParagraph() : nullptr;
    if (!paragraph || position.GetIGlyph() >= paragraph->size())
        return nullptr;
    // The glyph is the story's; the commands exchange the object it holds.
    const auto* glyph = dynamic_cast<const GlyphObject*>((*paragraph)[position.GetIGlyph()].GetGlyph());
    return const_cast<GlyphObject*>(glyph);
}

} // namespace

// The command is checked against the object and the kind of frame before anything opens. After
// that the answer tells that the command was dealt with, not that something changed: the result of
// the picture replacement, for one, is dropped.
bool WebObjectEditor::EditGlyphObjectByCommand(DrawObject* textObject, const Story::CLogPos& position, UINT command,
                                               QWidget* parent)
{
    GlyphObject* glyph = GlyphObjectAt(position);
    DrawObject* object = glyph ? glyph->GetDrawObject() : nullptr;
    const auto* text = dynamic_cast<const TextObject*>(textObject);
    if (!m_pDocument || !text || !InlineObjectCommands::Takes(command, object, text->IsHtmlFrame()))
        return false;
    switch (command) {
    case InlineObjectCommands::kReplacePicture:
        ReplaceGlyphPicture(textObject, glyph);
        return true;
    case InlineObjectCommands::kAttachHtml:
    case InlineObjectCommands::kAttachHtmlBar: {
        // The glyph holds an object, so the editor runs; its Cancel and
        // "no object" share one answer.
        bool changed = false;
        EditInlineObjectHtmlCode(textObject, position, changed, parent);
        return true;
    }
    case InlineObjectCommands::kHtmlId:
        EditObjectHtmlId(m_pDocument, object, parent);
        return true;
    case InlineObjectCommands::kImageButton: {
        WebFormButtonEditDlg dialog(true, parent);
        dialog.LoadImageButton(*object);
        // Cancel still answers true, because the dialog did run; only OK builds the command and
        // opens a transaction.
        if (dialog.DoModal() != IDOK)
            return true;
        CmdTransaction transaction(m_pDocument, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(dialog.BuildImageButtonCmd()));
        return true;
    }
    // The commands not named above are those of the form controls, where the object's type rather
    // than the command chooses the dialog.
    default:
        return EditGlyphFormControl(textObject, *glyph, parent);
    }
}

// Relies on the caller for a non-null document, which EditGlyphObjectByCommand has tested. A true
// answer covers a cancelled dialog too; false means that the glyph does not hold a form control.
bool WebObjectEditor::EditGlyphFormControl(DrawObject* textObject, GlyphObject& glyph, QWidget* parent)
{
    DrawObject* object = glyph.GetDrawObject();
    std::unique_ptr<DrawObject> copy;
    Kernel::CPtr<DocumentCmd> formCommand;
    UINT description = 0;
    // Text fields are taken out first because RunControlEditDialog does not serve them; their
    // property sheet does its own work on the glyph.
    if (dynamic_cast<WebFormEditObject*>(object)) {
        if (textObject)
            WebFormEditPropertySheet::EditInText(*textObject, glyph, parent);
        return true;
    }
    if (auto* control = dynamic_cast<WebFormBaseObject*>(object)) {
        if (!WebFormCmdTarget::RunControlEditDialog(*control, parent, copy, formCommand, description))
            return true;
    } else {
        return false;
    }
    // The dialog may be accepted without yielding a copy, and then there is nothing to exchange.
    if (!copy)
        return true;
    Story::CStory* story = glyph.GetLogPos().GetStory();
    CmdTransaction transaction(m_pDocument, CString());
    // Release hands the copy to the command. The form's own command, when there is one, follows in
    // the same transaction, so that the control and its form change together.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
        new ReplaceGlyphObjectCmd(textObject, story, &glyph, copy.release(), description)));
    if (formCommand)
        transaction.DoDocumentCmd(formCommand);
    return true;
}

bool WebObjectEditor::ReplaceGlyphPictureAt(DrawObject* textObject, const Story::CLogPos& position)
{
    GlyphObject* glyph = GlyphObjectAt(position);
    return glyph && ReplaceGlyphPicture(textObject, glyph);
}

// The common end of the editors that build a new object. View and document must not be null, which
// the callers check. It always answers true, so an editor can return its result directly.
bool WebObjectEditor::ReplaceAsOneStep(DornelView* view, DrawObject& old, DrawObject* replacement,
                                       UINT description, DrawObject** made)
{
    // As with the bars, the old object leaves the selection before it leaves its place, and the
    // new one is selected only after the transaction's block has ended.
    view->ClearSelection(false);
    {
        CmdTransaction transaction(m_pDocument, LoadResString(description));
        ReplaceObjectInPlace(transaction, *m_pDocument, old, replacement);
    }
    view->SelectObject(replacement, true);
    if (made)
        *made = replacement;
    return true;
}

bool WebObjectEditor::EditJavaApplet(DornelView* view, JavaAppletObject* applet, DrawObject** made)
{
    if (!view || !applet || !m_pDocument)
        return false;
    JavaAppletDlg dialog(m_pDocument, applet, view->GetWidget());
    if (dialog.DoModal() != IDOK)
        return false;
    // The dialog builds a separate applet and may give null even after OK. Returning here leaves
    // the document and the selection as they were.
    DrawObject* replacement = dialog.CreateApplet();
    if (!replacement)
        return false;
    return ReplaceAsOneStep(view, *applet, replacement, IDS_EDIT_JAVA_APPLET, made);
}

// The page is passed straight to the sheet; EditObject sends -1.
bool WebObjectEditor::EditAnimatedMarquee(AnimatedMarqueeObject* marquee, DornelView* view, int page,
                                          DrawObject** made)
{
    if (made)
        *made = nullptr;
    if (!view || !marquee || !m_pDocument)
        return false;
    AnimatedMarqueeDlg sheet(m_pDocument, view->GetCurrentSpread(), marquee, page, view->GetWidget());
    if (sheet.DoModal() != IDOK)
        return false;
    return ReplaceAsOneStep(view, *marquee, sheet.CreateObject(), IDS_EDIT_ANIMATED_MARQUEE, made);
}

bool WebObjectEditor::EditRollover(DornelView* view, RolloverObject* rollover, DrawObject** made)
{
    if (!view || !rollover || !m_pDocument)
        return false;
    RolloverDlg dialog(m_pDocument, view->GetCurrentSpread(), view->GetWidget());
    // The dialog is filled from the rollover before it is shown, so that the user starts from the
    // present settings.
    dialog.SetFromRollover(rollover);
    if (dialog.DoModal() != IDOK)
        return false;
    DrawObject* replacement = dialog.CreateRollover();
    if (!replacement)
        return false;
    return ReplaceAsOneStep(view, *rollover, replacement, IDS_EDIT_ROLLOVER, made);
}

bool WebObjectEditor::EditPVRollover(DornelView* view, PVRolloverObject* rollover)
{
    if (!view || !rollover || !m_pDocument)
        return false;
    PVRolloverEditDlg dialog(m_pDocument, rollover, view->GetWidget());
    // Cancel and OK with the same folder give the same answer, false. No transaction is opened
    // here, as the dialog works on the rollover itself.
    return dialog.DoModal() == IDOK && dialog.IsFolderChanged();
}

bool WebObjectEditor::EditPopupRollover(PopupRolloverObject* rollover, DornelView* view, DrawObject** made)
{
    if (!view || !rollover || !m_pDocument)
        return false;
    // The dialog edits this copy directly. On Cancel the unique_ptr deletes it; on OK its
    // ownership passes on with the release. The static_cast relies on Clone answering an object of
    // the same class.
    auto copy = std::unique_ptr<PopupRolloverObject>(static_cast<PopupRolloverObject*>(rollover->Clone()));
    PopupRolloverDlg dialog(m_pDocument, view, view->GetCurrentSpread(), copy.get(), view->GetWidget());
    dialog.SetOriginal(rollover);
    if (dialog.DoModal() != IDOK)
        return false;
    return ReplaceAsOneStep(view, *rollover, copy.release(), IDS_EDIT_POPUP_ROLLOVER, made);
}

bool WebObjectEditor::EditSound(DornelView* view, SoundObject* sound, DrawObject** made)
{
    if (!view || !sound || !m_pDocument)
        return false;
    SoundDlg dialog(m_pDocument, view->GetWidget());
    dialog.SetObject(sound);
    if (dialog.DoModal() != IDOK)
        return false;
    DrawObject* replacement = dialog.CreateObject();
    if (!replacement)
        return false;
    return ReplaceAsOneStep(view, *sound, replacement, IDS_EDIT_SOUND, made);
}

bool WebObjectEditor::EditVideo(DornelView* view, VideoObject* video, DrawObject** made)
{
    if (!view || !video || !m_pDocument)
        return false;
    // Flash movies and other videos share one class, so a flag on the object, not its type,
    // chooses the dialog.
    if (video->GetIsShockwaveFile())
        return EditFlash(view, video, made);
    VideoDlg dialog(m_pDocument, view->GetWidget());
    dialog.SetObject(video);
    if (dialog.DoModal() != IDOK)
        return false;
    DrawObject* replacement = dialog.CreateObject();
    if (!replacement)
        return false;
    return ReplaceAsOneStep(view, *video, replacement, IDS_EDIT_VIDEO, made);
}

// Does not test its pointers: EditVideo has done so, and a direct caller must pass a view and a
// movie and have a document.
bool WebObjectEditor::EditFlash(DornelView* view, VideoObject* movie, DrawObject** made)
{
    ShockwaveDlg dialog(m_pDocument, movie, view->GetWidget());
    if (dialog.DoModal() != IDOK)
        return false;
    VideoObject* replacement = nullptr;
    {
        // The wait cursor covers only the building of the movie; its block ends before the
        // document is changed.
        WaitCursor wait;
        replacement = dialog.CreateObject();
    }
    if (!replacement)
        return false;
    ReplaceAsOneStep(view, *movie, replacement, IDS_EDIT_FLASH, made);
    // The old preview is marked stale before the update, and both calls come after the movie has
    // taken its place in the document.
    replacement->InvalidatePreview(0);
    replacement->UpdatePreview(0, true);
    return true;
}

bool WebObjectEditor::EditYoutube(DornelView* view, YoutubeObject* video, DrawObject** made)
{
    if (!view || !video || !m_pDocument)
        return false;
    WebYoutubeDlg dialog(m_pDocument, video, view->GetWidget());
    if (dialog.DoModal() != IDOK)
        return false;
    return ReplaceAsOneStep(view, *video, dialog.CreateObject(), IDS_EDIT_YOUTUBE, made);
}

bool WebObjectEditor::EditGoogleMap(DornelView* view, GoogleMapsObject* map, DrawObject** made)
{
    if (!view || !map || !m_pDocument)
        return false;
    GoogleMapsDlg dialog(m_pDocument, map, view->GetWidget());
    if (dialog.DoModal() != IDOK)
        return false;
    return ReplaceAsOneStep(view, *map, dialog.CreateObject(), IDS_EDIT_GOOGLE_MAP, made);
}

// Serves the results object only; the query box has its own dialog and its own step description.
bool WebObjectEditor::EditSiteSearch(DornelView* view, SiteSearchObject* results, DrawObject** made)
{
    if (!view || !results || !m_pDocument)
        return false;
    CSiteSearchDlg dialog(m_pDocument, results, view->GetWidget());
    if (dialog.DoModal() != IDOK)
        return false;
    return ReplaceAsOneStep(view, *results, dialog.CreateObject(), IDS_SITE_SEARCH_RESULTS, made);
}

bool WebObjectEditor::EditSiteSearchQuery(DornelView* view, SiteSearchQueryObject* query, DrawObject** made)
{
    if (!view || !query || !m_pDocument)
        return false;
    CSiteSearchQueryDlg dialog(query, m_pDocument, view->GetWidget());
    if (dialog.DoModal() != IDOK)
        return false;
    return ReplaceAsOneStep(view, *query, dialog.CreateObject(), IDS_SITE_SEARCH_QUERY, made);
}
