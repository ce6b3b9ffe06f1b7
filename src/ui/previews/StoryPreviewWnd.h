#pragma once

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/CPreviewWnd.h"
#include "ui/previews/StylePreview.h"

class TextRenderer;
namespace VorelGDI {
class CRenderContextStack;
}
namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
class CRoot;
} // namespace Story

// A window showing sample text in the formats being edited: a private
// story of the document's text root into which each subclass puts its
// sample, and to which attribute changes go as text commands.
class StoryPreviewWnd : public VorelUiGdi::CPreviewWnd
{
    Q_OBJECT

public:
    explicit StoryPreviewWnd(QWidget* parent = nullptr);
    ~StoryPreviewWnd() override;

    using CPreviewWnd::Init;
    // Once: the story is made and filled, and the preview drawn.
    virtual void Init(Story::CRoot* root);
    virtual void Rebuild();
    // Before initialisation the same as Init; afterwards the story is made
    // again on the new root (none for null).
    virtual void SetRoot(Story::CRoot* root);
    virtual void InsertText(const CString& text);
    virtual void ApplyParaDelta(const Story::CParaAttsDelta& delta, int from, int to);
    virtual void ApplyGlyphDelta(const Story::CGlyphAttsDelta& delta, int from, int to);
    void ApplyParaDeltaToAll(const Story::CParaAttsDelta& delta);
    void ApplyGlyphDeltaToAll(const Story::CGlyphAttsDelta& delta);
    void ApplyParaDeltaToFirst(const Story::CParaAttsDelta& delta);
    void ApplyGlyphDeltaToFirst(const Story::CGlyphAttsDelta& delta);
    // The last paragraph before the story's closing one.
    void ApplyParaDeltaToLast(const Story::CParaAttsDelta& delta);
    void ApplyGlyphDeltaToLast(const Story::CGlyphAttsDelta& delta);
    virtual std::unique_ptr<TextRenderer> MakeRenderer(VorelGDI::CRenderContextStack* context);

    void Draw() override;
    void DrawBackground(COLORREF colour) override;

    bool IsInitialised() const { return m_bInitialised; }
    StylePreview& GetStory() { return m_story; }
    const StylePreview& GetStory() const { return m_story; }
    // The colour the preview is drawn on.
    QColor GetBackground() const { return m_background; }
    void SetBackground(const QColor& colour) { m_background = colour; }
    // How many times the story was made.
    int GetStoryBuilds() const { return m_nBuilds; }

protected:
    virtual void CreateStory(Story::CRoot* root);
    virtual void FillText() = 0;
    virtual void FreeStory();
    int GetLastParagraph() const;

    StylePreview m_story;
    Story::CRoot* m_pRoot = nullptr;
    bool m_bInitialised = false;
    QColor m_background;
    int m_nBuilds = 0;
};
