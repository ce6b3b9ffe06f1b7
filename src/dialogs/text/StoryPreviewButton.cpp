/*
 * Draws a small picture of formatted text on a checkable button by running a private story through
 * the text engine. Init builds the story, its layout and its single column, and has to come first,
 * since the text, box and delta calls do nothing without them. When those calls take effect they
 * end in Changed, which discards the composed layout and asks for a repaint. The real work waits
 * for paintEvent: Render composes the column and draws it into an off-screen bitmap, which is
 * reused until the content or the size changes. The frame, the chosen outline and the focus mark
 * are painted over that bitmap.
 */
#include "dialogs/text/StoryPreviewButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>

#include "model/text/attributes/ColourAtt.h"
#include "model/text/PreviewButtonRenderer.h"
#include "model/text/TextStoryFactory.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"

using namespace Story;

namespace {

constexpr int kInset = 5; // pixels
constexpr int kDefaultWidth = 80000;
constexpr int kDefaultHeight = 75000;

// Red goes in the lowest byte: red 255, green 128 and blue 0 give 0x0080FF.
DWORD ColourWord(const QColor& colour)
{
    return DWORD(colour.red()) | (DWORD(colour.green()) << 8) | (DWORD(colour.blue()) << 16);
}

} // namespace

StoryPreviewButton::StoryPreviewButton(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
}

StoryPreviewButton::~StoryPreviewButton()
{
    m_pContext.reset();
    if (m_layout)
        m_layout->Remove(m_column.get());
    // A story made without a root was never entered anywhere, so there is nothing to take it out
    // of.
    if (m_pRoot && m_story)
        m_pRoot->Remove(m_story.get());
}

void StoryPreviewButton::Init(CRoot* root)
{
    m_pRoot = root;
    // Without a root the story stands alone, and Render then leaves the context's font map as it
    // is.
    m_story = root ? root->NewStory(true) : Kernel::CPtr<CStory>(new CStory);
    m_layout = Kernel::CPtr<CLayout>(new CLayout);
    m_layout->SetStory(m_story.get());
    m_layout->SetFontProvider(&QtHarfBuzzFontProvider::GetShared());
    m_column = Kernel::CPtr<CColumn>(new CColumn);
    m_layout->Insert(0, m_column.get());
    SetFlowBox(CRect(0, 0, kDefaultWidth, kDefaultHeight));

    CGlyphAttsDelta text;
    text.Add(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(
                                   GetTextStoryFactory()->NewColorAtt(ColourWord(palette().color(QPalette::WindowText)))));
    text.Add(GlyphInt::Size, 10000);
    text.Add(GlyphString::FontName, CString(u"Arial"));
    text.Add(GlyphInt::Language, 0);
    // Applied while the story is still empty, so that SetText finds these attributes at position 0
    // and carries them into the text it sets.
    ApplyGlyphDelta(text);
}

void StoryPreviewButton::SetFlowBox(const CRect& box)
{
    if (!m_column)
        return;
    m_column->SetFlowBox(box);
    Changed();
}

// Adds to the text already there, which is why a line feed also precedes the first new paragraph
// when the story is not empty. The place in the pattern runs on from one paragraph to the next:
// "abc" with 2 glyphs and 2 paragraphs gives "ab", then "ca".
void StoryPreviewButton::SetText(const QString& pattern, int glyphsPerParagraph, int paragraphs)
{
    if (!m_story || pattern.isEmpty())
        return;
    QString text = m_story->IsClientEmpty() ? QString() : m_story->GetText().ToQString();
    int next = 0;
    for (int p = 0; p < paragraphs; ++p) {
        if (!text.isEmpty() || p > 0)
            text += u'\n';
        for (int g = 0; g < glyphsPerParagraph; ++g) {
            const QChar c = pattern[next++ % pattern.size()];
            text += c == u'\r' ? QChar(u'\v') : c;
        }
    }
    // The story's own character attributes go with the new text.
    m_story->SetText(CString(text), m_story->GetState(0).GetAttsPtr());
    Changed();
}

std::unique_ptr<CSelection> StoryPreviewButton::Range(int first, int last) const
{
    // Up to the last paragraph's end, so that it is formatted too.
    last = std::clamp(last, first, m_story->GetParagraphCount() - 1);
    const int end = m_story->GetParagraph(last)->size() - 1;
    return std::make_unique<CSelection>(CLogPos(m_story.get(), first, 0), CLogPos(m_story.get(), last, end));
}

void StoryPreviewButton::ApplyParaDelta(int first, int last, const CParaAttsDelta& delta)
{
    if (!m_story)
        return;
    // The selection from Range is a temporary that lives until the end of this statement, so it
    // must not be needed after Apply returns.
    CCmdApplyParaDelta(&delta).Apply(&*Range(first, last));
    Changed();
}

void StoryPreviewButton::ApplyGlyphDelta(int first, int last, const CGlyphAttsDelta& delta)
{
    if (!m_story)
        return;
    CCmdApplyGlyphDelta(&delta).Apply(&*Range(first, last));
    Changed();
}

void StoryPreviewButton::ApplyParaDelta(const CParaAttsDelta& delta)
{
    if (m_story)
        ApplyParaDelta(0, m_story->GetParagraphCount() - 1, delta);
}

void StoryPreviewButton::ApplyGlyphDelta(const CGlyphAttsDelta& delta)
{
    if (!m_story)
        return;
    // The whole story, paragraph ends included.
    m_story->ApplyDelta(delta);
    Changed();
}

// Only marks the picture as stale; composing and drawing happen at the next paint, so several
// deltas in a row cost one rendering.
void StoryPreviewButton::Changed()
{
    if (m_layout)
        m_layout->Uncompose();
    m_bRendered = false;
    update();
}

V2DLtGeneral StoryPreviewButton::FitTransform(const QRect& client, const CRect& column)
{
    const QRect work = client.adjusted(kInset, kInset, -kInset, -kInset);
    // An empty column or a button no larger than its insets would give a division by zero or a
    // scale that is not positive, so a fixed scale is used instead.
    if (column.Width() <= 0 || column.Height() <= 0 || work.width() <= 0 || work.height() <= 0)
        return V2DLtGeneral(1.0 / 750, 0, 0, 1.0 / 750, 0, 0);
    // For the default column in an 80 by 64 button the work area is 70 by 54. The scales are 54 /
    // 75000 = 0.00072 and 70 / 80000 = 0.000875; the smaller wins, so the whole column fits. The
    // offsets become 40 - 28.8 = 11.2 and 32 - 27 = 5.
    const double scale = std::min(double(work.height()) / column.Height(), double(work.width()) / column.Width());
    const double centreX = work.left() + work.width() / 2.0, centreY = work.top() + work.height() / 2.0;
    const double dx = centreX - (column.left + column.Width() / 2.0) * scale;
    const double dy = centreY - (column.top + column.Height() / 2.0) * scale;
    return V2DLtGeneral(scale, 0, 0, scale, dx, dy);
}

QSize StoryPreviewButton::sizeHint() const
{
    return QSize(80, 64);
}

void StoryPreviewButton::Render()
{
    if (!m_column)
        return;
    ++m_nRenders;
    m_column->Compose();
    // The context starts at a token size and takes the button's size on every rendering, so one
    // context serves through all resizes.
    if (!m_pContext)
        m_pContext = std::make_unique<VorelGDI::CScreenRC>(1, 1);
    m_pContext->SetRect(CRect(0, 0, width(), height()));
    if (m_pRoot)
        m_pContext->SetFontMap(m_pRoot->GetFontMap());
    m_pContext->SetViewTransform(FitTransform(rect(), m_column->GetFlowBox()));
    const QColor window = palette().color(QPalette::Base);
    if (VorelGDI::CLtBitmap* bitmap = m_pContext->GetBitmap())
        bitmap->Clear(BYTE(window.red()), BYTE(window.green()), BYTE(window.blue()));
    PreviewButtonRenderer renderer(m_pContext.get(), Kernel::CPtr<ColourScheme>());
    renderer.RenderColumn(*m_column);
    m_renderedSize = size();
    m_bRendered = true;
}

void StoryPreviewButton::paintEvent(QPaintEvent*)
{
    // The last test catches a layout that was uncomposed without going through Changed, as can
    // happen when a caller works on the story or column it got from the getters.
    if (!m_bRendered || m_renderedSize != size() || (m_column && !m_column->IsComposed()))
        Render();
    QPainter painter(this);
    if (m_pContext)
        if (VorelGDI::CLtBitmap* bitmap = m_pContext->GetBitmap())
            painter.drawImage(QPoint(0, 0), bitmap->GetImage());
    // A sunken frame; the chosen button is framed in the highlight.
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
    if (isChecked()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(rect().adjusted(2, 2, -2, -2));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
