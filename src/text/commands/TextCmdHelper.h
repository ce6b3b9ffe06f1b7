#pragma once

#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"

#include "platform/common/VorelACC.h"
#include "platform/mfc/CCmdTarget.h"

class CCmdUI;
class CmdTransaction;
class VCFont;
struct InsertSymbol;
class QMenu;
class VUICommandBars;
class CPoint;
class CView;
class DornelDoc;
class DrawObject;
class GlyphObject;
class ObStyleAttBools;
class SpellChecker;
class StoryRoot;
class TextCmdHelperOwner;
namespace Story {
class CCmd;
class CLogRange;
class CGlyphAttsDelta;
class CGlyphAttsRange;
class CParaAttsDelta;
class CParaAttsRange;
class CSelection;
class CStyleSheet;
} // namespace Story

// Turns the text-editing commands of menus, toolbars and shortcuts into
// the text engine's commands, each run as one undo step on the document.
// It owns no selection and no view: its owner (a text tool or the story
// editor) gives it the text to act on and offers it every command first;
// what it does not handle goes on along the owner's own road.
class TextCmdHelper : public CCmdTarget, public VorelACC::Listener
{
    DECLARE_DYNAMIC(TextCmdHelper)
public:
    // The object-style attributes that a character change overrides.
    static ObStyleAttBools DetachedStyleIds(const Story::CGlyphAttsDelta* delta);
    // The text shortcut context this helper listens to.
    static constexpr int kTextShortcutContext = 31312;

    explicit TextCmdHelper(TextCmdHelperOwner* owner);
    ~TextCmdHelper() override;
    TextCmdHelper(const TextCmdHelper&) = delete;
    TextCmdHelper& operator=(const TextCmdHelper&) = delete;

    virtual void ApplyAlignment(int alignment);
    virtual void UpdateAlignment(CCmdUI* ui, int alignment);

    void OnShortcut(int contextId, const CString& text) override;

    // Ends an open live preview, undoing what it changed.
    void AbandonPreview();
    // The open preview's group; null when none is open.
    CmdTransaction* GetPendingGroup() const { return m_pPendingGroup.get(); }

    TextCmdHelperOwner* GetOwner() const { return m_pOwner; }

    // The queries the handlers share.
    bool CanEditText() const;
    StoryRoot* GetStoryRoot() const;
    Story::CStyleSheet* GetStyleSheet() const;
    SpellChecker* GetSpellChecker() const;
    // The window modal dialogs of the helper run over.
    CView* GetDialogParent() const;
    // The one object the page view has selected; null for none, several, or
    // a view without pages.
    DrawObject* GetSingleSelectedObject() const;
    bool IsTextObjectEditing() const;
    // The object whose text is edited: the selected text object, else the
    // object of the first layout of the selection's story.
    DrawObject* GetTextObject() const;
    // An object placed in the text that is all the text selection holds.
    GlyphObject* GetSelectedGlyphObject() const;
    bool IsHtmlFrameStory() const;
    bool IsFrameOrNoObject() const;

    // Selection, clipboard and proofing. The extended commands answer
    // false when the command is not theirs (objects are selected).
    bool SelectAll();
    bool Copy();
    bool Clear();
    bool Cut();
    // The menu of the misspelt word at the selection, with its suggestions;
    // null when the word is not misspelt. The point, when asked for, is
    // where the word lies on the screen. Its items send their commands
    // through the bars given, else the main window's.
    QMenu* ShowSpellingMenu(CPoint* screenPoint = nullptr, VUICommandBars* bars = nullptr);

    // Insertions.
    void InsertCharacter(char32_t character);
    // Applies the symbol's face, then inserts its character.
    void InsertSymbolFromPicker(const InsertSymbol& symbol);
    // The view's Insert Symbol window, showing the face at the caret.
    void ShowInsertSymbol();
    // Widens the selection over the whole run of the link it lies in.
    void ExtendSelectionToHyperlink();
    // Links the selection, the word at the caret, or new link text at the
    // caret; false when the command is not the text's (no text editing).
    bool InsertHyperlink();
    bool RemoveHyperlink();
    // Into the note at the caret, or out of the note the caret is in.
    void GoToNote();
    // Opens the editor that suits the object placed in the text (a form
    // control's dialog, another picture, a fragment's HTML code) through
    // that editor's command; false when none takes it.
    bool EditInlineObject(GlyphObject* glyph);

    // Formatting. A group is a CmdTransaction: given, the change joins it;
    // null, a new one is opened on the heap and returned, the caller's.
    // A marked change tells the owner around it (a live preview).
    CmdTransaction* ApplyGlyphDelta(const Story::CGlyphAttsDelta* delta, bool marked, CmdTransaction* group,
                                    Story::CSelection* selection = nullptr);
    CmdTransaction* ApplyParaDelta(const Story::CParaAttsDelta* delta, bool marked, CmdTransaction* group,
                                   Story::CSelection* selection = nullptr);
    // One undo step with the description; a null delta reapplies styles.
    void ApplyGlyphDeltaCmd(const Story::CGlyphAttsDelta* delta, const CString& description,
                            Story::CSelection* selection = nullptr);
    void ApplyParaDeltaCmd(const Story::CParaAttsDelta* delta, const CString& description,
                           Story::CSelection* selection = nullptr);
    Kernel::CPtr<Story::CGlyphAttsRange> GetGlyphAttsRange() const;
    Kernel::CPtr<Story::CParaAttsRange> GetParaAttsRange() const;
    // 0 off, 1 on, 2 mixed or no text.
    int GetGlyphBoolState(int kind) const;
    int GetBaselineState(int value) const;
    // Each returns the open group when previewing, else null (committed).
    CmdTransaction* ApplyFont(const VCFont& font, bool preview);
    CmdTransaction* ApplyFontSize(double size, bool preview);
    CmdTransaction* ApplyNamedStyle(const CString& name, bool preview);
    CmdTransaction* ClearFormatting(bool preview);
    CmdTransaction* ReapplyStyles(bool preview);
    CmdTransaction* ApplyStyleByName(const CString& name, bool preview);
    // The toolbar combos' road: pointing at an entry of an open list
    // previews it (replacing the previous preview), choosing applies it as
    // one step, closing the list takes the preview back.
    void PreviewFont(const VCFont& font);
    void ChooseFont(const VCFont& font);
    void PreviewFontSize(double size);
    void ChooseFontSize(double size);
    void PreviewStyle(const CString& name);
    void ChooseStyle(const CString& name);
    void CloseComboList();

    bool GetCurrentStyleName(CString& name) const;
    void RecordUsedStyles();
    // The auto-fit scale of the selection's layout: 1 without auto-fit.
    double GetTextScale() const;
    bool IsTextScaled() const;
    // The owner's text selection (the panels run style commands on it).
    Story::CSelection* GetSelection() const;

protected:
    DornelDoc* GetDocument() const;
    // A preview's group becomes the pending one (after the old one was
    // abandoned); null clears it.
    void SetPendingGroup(CmdTransaction* group);

private:
    void MapCommands();
    void MapSelectionCommands();
    void MapFormattingCommands();
    void MapInsertionCommands();
    void MapComboCommands();
    void MapInlineObjectCommands();
    // Whether the command acts on the glyph's object in the edited text
    // object, and running it there; false when it does not.
    bool TakesInlineObjectCommand(UINT command, GlyphObject* glyph) const;
    bool RunInlineObjectCommand(UINT command, GlyphObject* glyph);
    void FocusView();
    void UpdateFontCombo(CCmdUI* ui);
    void UpdateSizeCombo(CCmdUI* ui);
    void UpdateStyleCombo(CCmdUI* ui);
    void FillStyleCombo();
    void OnComboPointed(UINT id);
    void OnComboChosen(UINT id);

    bool InsertBreak(int type, UINT description);
    void ExportText();
    void InsertField(UINT command, const char* dialogClass);
    void InsertFootnote();
    void MarkIndex();
    void DeleteWord(bool next);
    // Deletes the selected text as the step "Clear", with the bookmarks of
    // its anchors when the user agreed to lose them.
    void ClearText(bool withAnchorBookmarks);
    bool GetMisspeltWord(Story::CLogRange& range, std::vector<CString>& suggestions) const;
    void ApplySuggestion(int index);
    void IgnoreMisspelling(UINT command);
    static CString TextOfRange(const Story::CLogRange& range);
    int GetSelectionLanguage() const;
    bool HasThesaurus(int language) const;
    void Thesaurus();
    void ChangeCaseOf(int mode);
    bool CanSort() const;
    void Sort();

    // Runs an attribute command on the selection in the group (a new one
    // when null), first detaching the selected objects from those
    // attributes of their object style.
    CmdTransaction* ApplyDelta(Story::CCmd* command, const ObStyleAttBools& detach, bool marked,
                               CmdTransaction* group, Story::CSelection* selection);
    void ToggleGlyphBool(int kind, UINT description);
    void ToggleBaseline(int value, UINT description);
    void ApplyAlignmentTo(int alignment);
    void UpdateAlignmentOf(CCmdUI* ui, int alignment);
    void ChangeLevel(int direction);
    // Opens the text format dialog on the page; its changes are one step.
    void ShowAttributesDialog(int startPage);
    void ToggleList(int kind);
    void UpdateList(CCmdUI* ui, int kind);
    // Whether a style of that name is applied to whole paragraphs.
    bool IsParagraphStyle(const CString& name) const;
    bool IsEmptyOrWholeParagraphs() const;

    TextCmdHelperOwner* m_pOwner;
    std::unique_ptr<CmdTransaction> m_pPendingGroup;
};
