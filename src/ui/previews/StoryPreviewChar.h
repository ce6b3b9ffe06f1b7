#pragma once

#include "ui/previews/StoryPreviewWnd.h"

namespace Story {
class CGlyphAttsFlat;
}

// A preview of character formats: the sample on one line, centred, at a
// size the window holds, with a baseline guide either side of it.
class StoryPreviewChar : public StoryPreviewWnd
{
    Q_OBJECT

public:
    static constexpr int kSmallestSize = 6000;
    static constexpr int kGuideGap = 12000;
    static constexpr int kGuideWidth = 500;

    explicit StoryPreviewChar(QWidget* parent = nullptr);

    // Every attribute of the set, applied to all the text; large sizes
    // come down to the window's height and small ones up to 6 points.
    void SetCharAtts(const Story::CGlyphAttsFlat& atts);
    // The size the text is shown at, after the last SetCharAtts.
    int GetShownSize() const { return m_nShownSize; }
    // The sample becomes the text; formats set before it are gone, so the
    // text comes first.
    void SetText(const CString& text);
    const CString& GetText() const { return m_strText; }

    V2DLtGeneral GetTransform() const override;
    void Draw() override;

protected:
    void FillText() override;

private:
    int m_nShownSize = 0;
    CString m_strText;
};
