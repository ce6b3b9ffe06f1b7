#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;
class DornelDoc;
class BitmapObject;
class PictureObject;
namespace VorelGDI {
class CLineStyle;
}

// The commands that belong to no single menu family: pages, pictures,
// object defaults, replicate, the story editor, proofing, auto-formats,
// page hints and photo galleries. Those whose dialogs, windows or tools
// are not built yet are disabled.
class DrawObject;

class GeneralCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(GeneralCmdTarget)

public:
    enum : UINT
    {
        ID_FORMAT_UPDATEOBJECTDEF = 34533,
        ID_PICTURE_TOOLBAR_PROPERTIES = 34526,
        ID_EDIT_PHOTO_GALLERY = 34276,
        ID_TEXT_STYLE_PALETTE = 34531,
        ID_EDIT_STORY = 34289,
        ID_TOOLS_PROOFREADER = 35257,
        ID_TOOLS_SPELLCHECKER = 35269,
        ID_TOOLS_CHECK_SPELLING = 35119,
        ID_EDIT_IN_LUMIRA = 34258,
        IDS_APPLY_STYLE = 1523,
        IDS_NO_LUMIRA = 3965,
    };

    // Whether the photo editor was reached, for the whole process: 2 not
    // yet tried, 1 reached, 0 missing (the command then stays disabled).
    static int GetEditorAvailability();

    GeneralCmdTarget();

    // Makes the one selected object's attributes the document's defaults
    // as one undo step, when it can give them.
    void OnUpdateObjectDefault();
    // Opens the story editor on the story under the text caret.
    void OnEditStory();
    // Runs the gallery editor on a photo gallery or a slide show and puts
    // the result in its place as one undo step; false when nothing was
    // edited (none, Cancel).
    bool EditPhotoGallery(DrawObject* gallery);
    DrawObject* FirstSelectedPhotoGallery() const;
    // The current page (with the pages the user adds in the dialog) or
    // master page deleted as one step.
    void OnDeletePage();
    // Opens the Text Style Palette; "&Apply" gives the text its style.
    void OnTextStylePalette();
    // Shows the view's Spell Checker or Proof Reader (by template id),
    // made and hosted by the view when it has none.
    void OnProofingDialog(UINT dialogId);

    // The fields of the line style that the mask names to the active
    // view's selection as one step; nothing with an empty selection.
    void ApplyLineStyle(const VorelGDI::CLineStyle* lineStyle, unsigned mask);

private:
    DornelDoc* GetDornelDocument() const;
    // One object selected, a bitmap whose picture is there.
    bool HasAvailableBitmap() const;
    // Objects selected, none inside a group, in text or a repeating area.
    bool CanReplicate() const;

    // The page-hint context menu's commands, on the hint the page-hint
    // tool has current.
    void MapPageHintCommands();
    // Edit AutoFormat and Edit Calendar AutoFormat.
    void MapTableFormatCommands();
    void OnTogglePageHint();
    void OnPageHintProperties();
    void OnResetPageHintWindow();

    // The picture dialogs' commands and Edit in Lumira
    // (GeneralPictureCommands.cpp).
    void MapPictureDialogCommands();
    // Hands the one selected picture to the photo editor; when the editor
    // cannot be reached, says so once and disables the command.
    void OnEditInLumira();
    bool CanEditInLumira() const;
    // One picture selected that is cropped or framed.
    PictureObject* GetFramedPicture() const;
    // One bitmap whose picture is there, or one metafile with colours.
    PictureObject* GetTransparencyPicture() const;
    // One bitmap picture whose bitmap resource is there.
    BitmapObject* GetPropertiesPicture() const;
};
