#pragma once

#include <QAbstractButton>

#include <memory>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"

class V2DLtGeneral;

namespace VorelGDI {
class CScreenRC;
}

namespace Story {
class CColumn;
class CGlyphAttsDelta;
class CLayout;
class CParaAttsDelta;
class CRoot;
class CSelection;
class CStory;
} // namespace Story

// A radio button showing a thumbnail of a list format: a tiny private
// story of the document's text engine, formatted like the list, laid out
// in one column and drawn greeked (only list markers as text), fitted and
// centred in the button.
class StoryPreviewButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit StoryPreviewButton(QWidget* parent = nullptr);
    ~StoryPreviewButton() override;

    // Makes the private story in the root (held there, unsaved, until the
    // button goes) with one layout and one column of 80,000 by 75,000
    // units, in 10-point Arial of the window's text colour.
    void Init(Story::CRoot* root);
    void SetFlowBox(const CRect& box);
    // Paragraphs of the given number of glyphs, taken from the pattern in
    // turn; a carriage return stands for a line break.
    void SetText(const QString& pattern, int glyphsPerParagraph, int paragraphs);
    // From the start of the first paragraph to the start of the last.
    void ApplyParaDelta(int first, int last, const Story::CParaAttsDelta& delta);
    void ApplyGlyphDelta(int first, int last, const Story::CGlyphAttsDelta& delta);
    void ApplyParaDelta(const Story::CParaAttsDelta& delta);
    void ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta);

    Story::CStory* GetStory() const { return m_story.get(); }
    Story::CColumn* GetColumn() const { return m_column.get(); }
    // How often the thumbnail has been drawn afresh.
    int GetRenderCount() const { return m_nRenders; }

    // The map of the column onto the client rectangle: inset by 5 pixels,
    // the smaller of the two scales, centred.
    static V2DLtGeneral FitTransform(const QRect& client, const CRect& column);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Story::CSelection> Range(int first, int last) const;
    void Changed();
    void Render();

    Story::CRoot* m_pRoot = nullptr;
    Kernel::CPtr<Story::CStory> m_story;
    Kernel::CPtr<Story::CLayout> m_layout;
    Kernel::CPtr<Story::CColumn> m_column;
    std::unique_ptr<VorelGDI::CScreenRC> m_pContext;
    QSize m_renderedSize;
    bool m_bRendered = false;
    int m_nRenders = 0;
};
