#pragma once

class CView;
class DornelDoc;

// What the windows that follow every document ask of the frame they belong
// to (the main frame, or a status bar's own frame). The window layer
// implements it.
class IHintFrame
{
public:
    enum class ViewKind
    {
        Page,
        Logo,
        HtmlPreview,
        Other
    };

    virtual ~IHintFrame() = default;
    // The frame's own active view, or null.
    virtual CView* GetActiveView() = 0;
    // The active child frame (the active MDI child), or null.
    virtual IHintFrame* GetActiveFrame() = 0;
    virtual ViewKind GetViewKind(CView* view) = 0;
    // The document a view shows (the page preview's shown document), or null.
    virtual DornelDoc* GetViewDocument(CView* view) = 0;
};
