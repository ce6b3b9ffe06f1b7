/*
 * Owns the sample story behind the text previews and draws its column over a background colour.
 * Init creates the story and has the virtual FillText supply the content; derived classes then
 * format it through the Apply methods, which pass on to m_story. Rebuild and SetRoot free the old
 * story before making the next, so formats have to be applied again afterwards. Draw renders the
 * column in two passes.
 */
#include "ui/previews/StoryPreviewWnd.h"

#include <QPalette>

#include <algorithm>

#include "model/text/TextRenderer.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/text/CStory.h"

StoryPreviewWnd::StoryPreviewWnd(QWidget* parent)
    : CPreviewWnd(parent), m_background(palette().color(QPalette::Base))
{
}

StoryPreviewWnd::~StoryPreviewWnd()
{
    FreeStory();
}

void StoryPreviewWnd::Init(Story::CRoot* root)
{
    // Later calls do nothing, even with another root; SetRoot is the way to change it. The filling
    // happens here and not in the constructor, where a derived FillText could not yet be reached.
    if (m_bInitialised)
        return;
    CPreviewWnd::Init();
    m_pRoot = root;
    CreateStory(root);
    FillText();
    m_bInitialised = true;
    UpdatePreview();
}

void StoryPreviewWnd::Rebuild()
{
    // The root kept by Init is used again. No repaint is requested here, which leaves callers free
    // to format the new text first.
    FreeStory();
    CreateStory(m_pRoot);
    FillText();
}

void StoryPreviewWnd::SetRoot(Story::CRoot* root)
{
    // The first real root goes through the full Init. Later ones replace the story, and a null
    // root leaves it freed.
    if (!m_bInitialised && root) {
        Init(root);
        return;
    }
    FreeStory();
    m_pRoot = root;
    if (root) {
        CreateStory(root);
        FillText();
    }
}

void StoryPreviewWnd::CreateStory(Story::CRoot* root)
{
    m_story.Init(root);
    ++m_nBuilds;
}

void StoryPreviewWnd::FreeStory()
{
    m_story.Free();
}

void StoryPreviewWnd::InsertText(const CString& text)
{
    m_story.InsertText(text);
}

void StoryPreviewWnd::ApplyParaDelta(const Story::CParaAttsDelta& delta, int from, int to)
{
    m_story.ApplyParaDelta(delta, from, to);
}

void StoryPreviewWnd::ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta, int from, int to)
{
    m_story.ApplyGlyphDelta(delta, from, to);
}

int StoryPreviewWnd::GetLastParagraph() const
{
    const Story::CStory* story = m_story.GetStory();
    if (!story)
        return 0;
    // The story's last paragraph is its closing one when there are more.
    return std::max(0, story->GetParagraphCount() - (story->GetParagraphCount() > 1 ? 2 : 1));
}

void StoryPreviewWnd::ApplyParaDeltaToAll(const Story::CParaAttsDelta& delta)
{
    m_story.ApplyParaDelta(delta);
}

void StoryPreviewWnd::ApplyGlyphDeltaToAll(const Story::CGlyphAttsDelta& delta)
{
    m_story.ApplyGlyphDelta(delta);
}

void StoryPreviewWnd::ApplyParaDeltaToFirst(const Story::CParaAttsDelta& delta)
{
    ApplyParaDelta(delta, 0, 0);
}

void StoryPreviewWnd::ApplyGlyphDeltaToFirst(const Story::CGlyphAttsDelta& delta)
{
    ApplyGlyphDelta(delta, 0, 0);
}

void StoryPreviewWnd::ApplyParaDeltaToLast(const Story::CParaAttsDelta& delta)
{
    const int last = GetLastParagraph();
    ApplyParaDelta(delta, last, last);
}

void StoryPreviewWnd::ApplyGlyphDeltaToLast(const Story::CGlyphAttsDelta& delta)
{
    const int last = GetLastParagraph();
    ApplyGlyphDelta(delta, last, last);
}

std::unique_ptr<TextRenderer> StoryPreviewWnd::MakeRenderer(VorelGDI::CRenderContextStack* context)
{
    return std::make_unique<TextRenderer>(context, Kernel::CPtr<ColourScheme>());
}

void StoryPreviewWnd::DrawBackground(COLORREF)
{
    // The colour passed in is ignored in favour of m_background, which derived previews may change
    // to suit their text.
    CPreviewWnd::DrawBackground(
        VorelGDI::MakeColourWord(BYTE(m_background.red()), BYTE(m_background.green()), BYTE(m_background.blue())));
}

void StoryPreviewWnd::Draw()
{
    CPreviewWnd::Draw();
    VorelGDI::CRenderContextStack* context = GetRenderContext();
    Story::CColumn* column = m_story.GetColumn();
    // A disabled window keeps what the base has drawn, without text.
    if (!context || !column || !isEnabled())
        return;
    // Highlights and rules first, then the text over them.
    std::unique_ptr<TextRenderer> under = MakeRenderer(context);
    under->drawText = false;
    under->drawHighlights = true;
    under->RenderColumn(*column);
    // A second renderer starts from its own settings, so the switches set for the first pass do
    // not carry over.
    std::unique_ptr<TextRenderer> text = MakeRenderer(context);
    text->SetSpellingMarks(false);
    text->RenderColumn(*column);
}
