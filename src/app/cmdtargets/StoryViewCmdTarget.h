#pragma once

#include <functional>

#include "app/cmdtargets/DNXTPBaseCmdTarget.h"

class CCmdUI;
class GlyphObject;
class COleDataObject;
class StoryView;
class QWidget;
namespace Story {
class CImporter;
class CImportFormat;
class CSelection;
} // namespace Story

// The story editor's own commands: the display switches (style pane,
// formatting, fields, special characters and spaces), the managers that do
// nothing here, the word count, the Spell Checker and the Proof Reader,
// importing a text file or a picture, pasting text (plainly or in a chosen form), whether Find and Replace
// can start and the properties of an object placed in the text. Formatting
// and text
// commands go on to the view's text commands.
class StoryViewCmdTarget : public DNXTPBaseCmdTarget
{
    DECLARE_DYNCREATE(StoryViewCmdTarget)

public:
    enum : UINT
    {
        ID_STYLE_PANE = 35053,
        ID_NOTE_PANE = 35052,
        ID_FORMATTING = 35050,
        ID_SHOW_FIELDS = 35049,
        ID_SHOW_SPECIAL = 35029,
        ID_SHOW_SPACES = 35028,
        ID_SHOW_SPECIAL_SPLIT = 35027,
        ID_TEXT_MANAGER = 35273,
        ID_HYPERLINK_MANAGER = 35248,
        ID_WORD_COUNT = 35278,
        ID_PASTE = 57637,
        ID_PASTE_SPECIAL = 57639,
        ID_FIND_REPLACE = 34247,
        ID_PROOF_READER = 35257,
        ID_SPELL_CHECKER = 35269,
        ID_SPELL_CHECKER_OTHER = 35119,
        ID_IMPORT_TEXT = 34698,
        ID_IMPORT_PICTURE = 35149,
        ID_ANCHOR_OBJECT = 34553,
        ID_ATTACH_TO_TEXT = 35453,
    };

    StoryViewCmdTarget();

    StoryView* GetStoryView() const;
    bool HasLayout() const;
    // The editor's selection while it has a place; null otherwise.
    Story::CSelection* GetPlacedSelection() const;
    // The editor's window, which its dialogs stand over.
    QWidget* GetDialogParent() const;

    // Marks without spaces, then no marks; from spaces, marks without.
    void OnShowSpecial();
    // All marks with spaces, or none.
    void OnShowSpaces();
    void OnUpdateShowSpecial(CCmdUI* ui);
    void OnUpdateShowSpaces(CCmdUI* ui);
    void OnWordCount();
    // The view's own dialog of that template, brought forward or started
    // on the editor's text.
    void OnProofingDialog(UINT dialogId);
    // The object placed in the text at the start of the editor's
    // selection; null when the first glyph there is no such object.
    GlyphObject* GetAttachedObject() const;
    // Its properties edited; an OK that changes them is one step.
    void OnAttachedProperties();
    // A text file chosen and put over the editor's selection as one step;
    // a file no format reads gets its message and changes nothing.
    void OnImportText();
    // One picture file chosen and put into the text at the editor's caret
    // as an object in text, one step; never onto a page.
    void OnImportPicture();

private:
    // The clipboard pasted at the editor's selection as one step, in the
    // form chosen; nothing when none is.
    using FormatChooser = std::function<Story::CImportFormat*(Story::CImporter& importer, const COleDataObject& data)>;
    void PasteAs(const FormatChooser& choose);
    // The clipboard's text into the editor's text at its selection.
    bool CanPaste() const;
    void OnPaste();
    // The text forms the clipboard offers, one chosen in the dialog and
    // pasted as one step.
    void OnPasteSpecial();
};
