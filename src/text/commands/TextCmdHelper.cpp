/*
 * Maps the text commands at construction and answers the shared questions about what is being
 * edited. The queries ask the owner for its selection, document and view on each call, so the
 * helper keeps no copy that could go stale. The state it does keep is the pending preview group,
 * replaced through SetPendingGroup and taken back by AbandonPreview. The owner pointer is used
 * without a null check, so the owner must be valid whenever a query runs.
 */
#include "text/commands/TextCmdHelper.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "document/text/SpellChecker.h"
#include "document/text/StoryRoot.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/CStoryProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/TextObject.h"
#include "model/tables/TableLayout.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "text/commands/ITextCmdServices.h"
#include "text/commands/TextCmdHelperOwner.h"

IMPLEMENT_DYNAMIC(TextCmdHelper, CCmdTarget)

namespace {

constexpr UINT kHelpCommand = 35435;
constexpr int kHelpTopic = 102;

} // namespace

TextCmdHelper::TextCmdHelper(TextCmdHelperOwner* owner) : m_pOwner(owner)
{
    VorelACC::AddListener(kTextShortcutContext, this);
    MapCommands();
}

TextCmdHelper::~TextCmdHelper()
{
    VorelACC::RemoveListener(kTextShortcutContext, this);
    // A preview still open when the owner goes is taken back, never kept.
    try {
        // An exception leaving a destructor would end the program, so a failed undo is swallowed.
        AbandonPreview();
    } catch (...) {
    }
}

void TextCmdHelper::MapCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(kHelpCommand, [] {
        if (ITextCmdServices* services = ITextCmdServices::Get())
            services->ShowHelp(kHelpTopic);
    });
    map.OnUpdate(kHelpCommand, [](CCmdUI* ui) { ui->Enable(TRUE); });
    MapSelectionCommands();
    MapFormattingCommands();
    MapInsertionCommands();
    MapComboCommands();
    MapInlineObjectCommands();
}

void TextCmdHelper::AbandonPreview()
{
    if (!m_pPendingGroup)
        return;
    // Emptying the member first means a nested call during Abandon finds nothing pending and
    // returns.
    std::unique_ptr<CmdTransaction> group = std::move(m_pPendingGroup);
    group->Abandon();
    group.reset();
}

void TextCmdHelper::SetPendingGroup(CmdTransaction* group)
{
    // Without this test, passing the current group again would destroy it and then store the
    // dangling pointer.
    if (group == m_pPendingGroup.get())
        return;
    AbandonPreview();
    m_pPendingGroup.reset(group);
}

void TextCmdHelper::OnShortcut(int contextId, const CString& text)
{
    if (contextId != kTextShortcutContext)
        return;
    // A null result, as when the style is committed at once, abandons any preview still pending.
    SetPendingGroup(ApplyStyleByName(text, false));
}

Story::CSelection* TextCmdHelper::GetSelection() const
{
    return m_pOwner->GetSelection();
}

DornelDoc* TextCmdHelper::GetDocument() const
{
    return m_pOwner->GetDocument();
}

bool TextCmdHelper::CanEditText() const
{
    // Selected objects take precedence: text editing is refused even if a text position exists.
    if (m_pOwner->HasObjectSelection())
        return false;
    Story::CSelection* selection = GetSelection();
    return selection && selection->HasPosition();
}

StoryRoot* TextCmdHelper::GetStoryRoot() const
{
    DornelDoc* document = GetDocument();
    // Null passes down the chain: without a document there is no root, and so no style sheet.
    return document ? &document->GetTextRoot() : nullptr;
}

Story::CStyleSheet* TextCmdHelper::GetStyleSheet() const
{
    StoryRoot* root = GetStoryRoot();
    return root ? root->GetStyleSheet() : nullptr;
}

SpellChecker* TextCmdHelper::GetSpellChecker() const
{
    DornelDoc* document = GetDocument();
    return document ? document->GetSpellChecker() : nullptr;
}

CView* TextCmdHelper::GetDialogParent() const
{
    return m_pOwner->GetView();
}

DrawObject* TextCmdHelper::GetSingleSelectedObject() const
{
    IDornelView* view = m_pOwner->GetDornelView();
    Selection* objects = view ? view->GetSelection() : nullptr;
    return objects && objects->GetCount() == 1 ? objects->GetAt(0) : nullptr;
}

bool TextCmdHelper::IsTextObjectEditing() const
{
    IDornelView* view = m_pOwner->GetDornelView();
    // A missing page view counts as text editing, whereas a page view without a selection does
    // not.
    if (!view)
        return true;
    Selection* objects = view->GetSelection();
    if (!objects)
        return false;
    for (int i = 0; i < objects->GetCount(); ++i)
        if (dynamic_cast<TextObject*>(objects->GetAt(i)))
            return true;
    return false;
}

DrawObject* TextCmdHelper::GetTextObject() const
{
    // A single selected text object wins; with none, several or another kind selected, the story's
    // first layout decides.
    DrawObject* single = GetSingleSelectedObject();
    if (dynamic_cast<TextObject*>(single))
        return single;
    Story::CSelection* selection = GetSelection();
    Story::CStory* story = selection ? selection->GetStory() : nullptr;
    StoryRoot* root = GetStoryRoot();
    if (!story || !root)
        return nullptr;
    // This vector's smart pointers hold the layouts while the raw pointer below is in use.
    const std::vector<Kernel::CPtr<BaseLayout>> layouts = root->GetStoryLayouts().GetLayouts(story);
    if (layouts.empty())
        return nullptr;
    BaseLayout* first = layouts.front().get();
    // A frame layout without frames gives null at once; the other layout kinds are not tried.
    if (auto* frames = dynamic_cast<FrameLayout*>(first))
        return frames->GetFrameCount() > 0 ? frames->GetFrame(0) : nullptr;
    if (auto* table = dynamic_cast<TableLayout*>(first))
        return table->GetTableObject();
    if (auto* art = dynamic_cast<ArtTextLayout*>(first))
        return art->GetOwner();
    return nullptr;
}

GlyphObject* TextCmdHelper::GetSelectedGlyphObject() const
{
    if (m_pOwner->HasObjectSelection())
        return nullptr;
    // A null selection is passed on as it is, so FromTextSelection has to cope with it.
    return GlyphObject::FromTextSelection(GetSelection(), false);
}

bool TextCmdHelper::IsHtmlFrameStory() const
{
    Story::CSelection* selection = GetSelection();
    // Casting null gives null, so one test covers no selection, no story and a story of another
    // class.
    auto* proxy = dynamic_cast<CStoryProxy*>(selection ? selection->GetStory() : nullptr);
    return proxy && proxy->IsHtmlFrame();
}

bool TextCmdHelper::IsFrameOrNoObject() const
{
    DrawObject* single = GetSingleSelectedObject();
    // Several selected objects also give true, because the single-object query returns null for
    // them: two pictures pass, one picture does not.
    return !single || dynamic_cast<Frame*>(single);
}

void TextCmdHelper::ApplyAlignment(int alignment)
{
    // The worker is private, so an override that wants the default behaviour must call this base
    // version.
    ApplyAlignmentTo(alignment);
}

void TextCmdHelper::UpdateAlignment(CCmdUI* ui, int alignment)
{
    UpdateAlignmentOf(ui, alignment);
}
