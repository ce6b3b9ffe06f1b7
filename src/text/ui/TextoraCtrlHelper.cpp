/*
 * Carries the behaviour that the main text control and the note controls share, working on the
 * control and owner handed to the constructor. A typed character becomes a command that goes
 * through the control's ApplyCmd, which the controls route back to ApplyOnDocument; AutoCorrect
 * follows once the character is in the text. Render paints in layers: window colour, run
 * backgrounds, text, selection, then break lines. Init must run before typing for AutoCorrect to
 * take part, since it makes the corrector.
 */
#include "text/ui/TextoraCtrlHelper.h"

#include <QImage>
#include <QPainter>
#include <QPalette>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/text/TextoraSelectionHighlighter.h"
#include "platform/common/VCCmd.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/story/CBaseCtrl.h"
#include "text/autocorrect/AutoCorrector.h"
#include "text/ui/ITextoraCtrlOwner.h"
#include "text/ui/StoryViewCfgOptions.h"
#include "text/ui/StoryViewRenderer.h"

namespace {
constexpr int kScreenDpi = 96;
}

TextoraCtrlHelper::TextoraCtrlHelper(VuiStory::CBaseCtrl& control, ITextoraCtrlOwner& owner)
    : m_control(control), m_owner(owner)
{
    m_control.SetCanMultiRange(true);
    // The controls take their selection from the owner, so the caret and ranges are common to
    // them.
    m_control.SetSelection(owner.GetSelection(), false);
}

TextoraCtrlHelper::~TextoraCtrlHelper() = default;

void TextoraCtrlHelper::Init()
{
    DornelDoc* document = m_owner.GetOwnerDocument();
    // A second Init keeps the corrector it finds. Without a document there is none, and OnChar
    // then just types.
    if (!m_pAutoCorrector && document)
        m_pAutoCorrector = std::make_unique<AutoCorrector>(document);
    m_control.SetSelectMarginWidth(kSelectMargin);
    m_control.SetScrollMarginWidth(kScrollMargin);
    m_control.SetUnusedBorder(CRect());
    m_control.SetCmdStack(document ? document->GetCmdStack() : nullptr, false);
}

void TextoraCtrlHelper::OnChar(UINT character, UINT repeat, UINT flags)
{
    Story::CSelection* selection = m_control.GetSelection();
    if (m_control.IsReadOnly() || !selection || !selection->HasPosition())
        return;
    // A repeat of 0 still types one character. A repeat of 3 gives three commands, each followed
    // by its own AutoCorrect pass, and the first command refused ends the run.
    for (UINT i = 0; i < std::max(1u, repeat); ++i) {
        if (!m_control.ApplyCmd(m_control.MakeCharCmd(character, flags)))
            return;
        // The rules see each character once it stands in the text.
        if (m_pAutoCorrector && selection->HasPosition()) {
            m_pAutoCorrector->SetSelection(selection);
            m_pAutoCorrector->OnCharTyped(character, 1, flags);
            // AutoCorrect may have changed the text after the command's own composing, so the
            // lines are composed and painted again.
            m_control.Compose();
            m_control.update();
        }
    }
}

bool TextoraCtrlHelper::ApplyOnDocument(const Kernel::CPtr<VCCmd>& command)
{
    Story::CSelection* selection = m_control.GetSelection();
    DornelDoc* document = m_owner.GetOwnerDocument();
    if (!command || !selection || m_control.IsReadOnly())
        return false;
    // The qualified call goes past the controls' ApplyCmd override, which leads back here and
    // would recurse without end.
    if (!document)
        return m_control.VuiStory::CBaseCtrl::ApplyCmd(command);
    // The selection is shared, so it is pointed at this control's layout before the command uses
    // it.
    selection->SetLayout(m_control.GetCurrentLayout());
    {
        // The inner block ends the transaction before the control composes and places its caret.
        CmdTransaction transaction(document, CString());
        transaction.DoCmd(command, selection);
        transaction.FastUpdate();
    }
    m_control.Compose();
    m_control.AfterCaretMove();
    return true;
}

void TextoraCtrlHelper::SyncZoom(double percent)
{
    // A control's SetZoom comes through here first. When the options already hold the percentage
    // the owner is not asked again, which stops the calls from going round.
    if (GetStoryViewOptions().GetZoom() != percent)
        m_owner.SetZoom(percent);
}

unsigned long TextoraCtrlHelper::GetRenderFlags() const
{
    const StoryViewCfgOptions& options = GetStoryViewOptions();
    unsigned long flags = 0;
    // The values are separate bits: an unfocused control that shows spaces gives 128 + 2048 =
    // 2176.
    if (!m_control.hasFocus())
        flags |= kUnfocused;
    if (options.GetShowCharsSpecial())
        flags |= kShowSpecial;
    if (options.GetShowCharsSpaces())
        flags |= kShowSpaces;
    return flags;
}

void TextoraCtrlHelper::Render(QImage& target, const CRect& clip, bool notes)
{
    const QPalette palette = m_control.palette();
    const QColor window = palette.color(QPalette::Base);
    {
        QPainter fill(&target);
        fill.fillRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()), window);
    }
    Story::CLayout* layout = m_control.GetCurrentLayout();
    std::vector<Story::CColumn*> columns;
    m_control.VisitColumns([&](Story::CColumn& column) { columns.push_back(&column); });
    // The main text draws its story's column; the notes each note shown.
    if (columns.empty() || (!notes && (!layout || !m_control.GetCurrentStory())))
        return;
    // Declared outside the block because the marks are needed after the renderer and its stack are
    // gone. The stack ends before the last painter opens on the image, as Qt allows one active
    // painter per device.
    std::vector<StoryViewRenderer::BreakMark> breaks;
    {
        VorelGDI::CRenderContextStack stack(target, kScreenDpi);
        stack.SetMapMode(true);
        stack.SetViewTransform(m_control.GetLtColumnToDevice());
        const unsigned long flags = GetRenderFlags();
        // Each flag is set or cleared outright, so none depends on the stack's initial state.
        for (const unsigned long flag : {kUnfocused, kShowSpecial, kShowSpaces})
            stack.SetRCFlag(flag, (flags & flag) != 0);
        const QColor text = palette.color(QPalette::Text);
        // Run backgrounds first, then the text over them.
        StoryViewRenderer under(&stack, window, text);
        under.drawText = false;
        under.drawHighlights = true;
        // Spelling marks belong to the second pass; here the text would be drawn over them.
        under.SetSpellingMarks(false);
        for (Story::CColumn* column : columns)
            under.RenderColumn(*column);
        StoryViewRenderer renderer(&stack, window, text);
        // The notes test comes first because the story may be null for notes; the early return
        // checks it for the main text alone.
        renderer.SetSpellingMarks(!notes && m_control.GetCurrentStory()->IsSpellCheckEnabled());
        for (Story::CColumn* column : columns)
            renderer.RenderColumn(*column);
        // Just this pass's marks are taken, so a break is not drawn twice.
        breaks = renderer.GetBreakMarks();
        // The layout is tested again because notes get this far without one.
        if (Story::CSelection* selection = m_control.GetSelection(); layout && selection && selection->HasPosition()) {
            TextoraSelectionHighlighter highlighter(stack, notes);
            highlighter.VisitSelection(*selection, *layout);
        }
    }
    // The break labels go over the text, on the device.
    QPainter painter(&target);
    painter.setFont(m_control.font());
    StoryViewRenderer::DrawBreaks(painter, breaks);
}
