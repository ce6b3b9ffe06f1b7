/*
 * Shows one sample line centred in the window, with guides drawn at its baseline. SetText rebuilds
 * the story through FillText, SetCharAtts then formats it at a limited size, and Draw places the
 * guides from the composed line. GetTransform composes the story itself, so Draw asks for it
 * before reading the line's box and baseline.
 */
#include "ui/previews/StoryPreviewChar.h"

#include <QPalette>

#include <algorithm>

#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fills/CTransparencyNone.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/layout/CLayout.h"

StoryPreviewChar::StoryPreviewChar(QWidget* parent) : StoryPreviewWnd(parent) {}

void StoryPreviewChar::FillText()
{
    if (Story::CLayout* layout = m_story.GetLayout())
        layout->SetIsArtistic(true);
    if (!m_strText.IsEmpty())
        InsertText(m_strText);
    m_story.Compose();
}

void StoryPreviewChar::SetText(const CString& text)
{
    // The same text returns early, which also keeps the formats. Before Init the text is just
    // stored, and FillText picks it up later.
    if (text == m_strText)
        return;
    m_strText = text;
    if (IsInitialised())
        Rebuild();
}

void StoryPreviewChar::SetCharAtts(const Story::CGlyphAttsFlat& atts)
{
    Story::CGlyphAttsFlat shown(atts);
    const int limit = std::max(1, height()) * StylePreview::kUnitsPerPixel;
    const int size = shown.Get(Story::GlyphInt::Size);
    // The upper limit wins in a very low window: with a limit of 3000, a size of 5000 becomes 3000
    // and is not raised to kSmallestSize.
    if (size > limit)
        shown.Set(Story::GlyphInt::Size, limit);
    else if (size < kSmallestSize)
        shown.Set(Story::GlyphInt::Size, kSmallestSize);
    m_nShownSize = shown.Get(Story::GlyphInt::Size);
    ApplyGlyphDeltaToAll(*Story::Delta(shown, Story::CGlyphAttsFlat()));
    m_background = m_story.GetBackground(palette().color(QPalette::Base));
    UpdatePreview();
}

V2DLtGeneral StoryPreviewChar::GetTransform() const
{
    const double scale = 1.0 / StylePreview::kUnitsPerPixel;
    const_cast<StylePreview&>(m_story).Compose();
    const CRect line = m_story.GetFirstLineRect();
    if (m_story.IsEmpty())
        return V2DLtGeneral(scale, 0, 0, scale, 0, 0);
    // The line's centre in pixels is subtracted from the window's: a centre at 40 in a window 100
    // wide shifts the text by 10.
    const double x = (line.left + line.right) / 2.0 * scale;
    const double y = (line.top + line.bottom) / 2.0 * scale;
    return V2DLtGeneral(scale, 0, 0, scale, width() / 2.0 - x, height() / 2.0 - y);
}

void StoryPreviewChar::Draw()
{
    StoryPreviewWnd::Draw();
    VorelGDI::CRenderContextStack* context = GetRenderContext();
    if (!context || m_story.IsEmpty())
        return;
    const V2DLtGeneral transform = GetTransform();
    const CRect line = m_story.GetFirstLineRect();
    const int baseline = m_story.GetFirstBaseline();
    // The window's edges in text units.
    const V2DLtGeneral inverse = transform.GetInverse();
    double left = 0;
    double right = width();
    double y = 0;
    inverse.ApplyTo(left, y);
    // ApplyTo writes both coordinates back, so y has to be reset before the second point.
    y = 0;
    inverse.ApplyTo(right, y);
    const VorelGDI::CFillSolid black(VorelGDI::MakeColourWord(0, 0, 0));
    const VorelGDI::CTransparencyNone opaque;
    context->PushPen(black, opaque, VorelGDI::CLineStyleSolid(kGuideWidth));
    // The guides run from the window's edges and stop kGuideGap short of the text on either side.
    const POINT before[2] = {{int(left), baseline}, {line.left - kGuideGap, baseline}};
    const POINT after[2] = {{line.right + kGuideGap, baseline}, {int(right), baseline}};
    context->Polyline(before, 2);
    context->Polyline(after, 2);
    context->PopPen();
}
