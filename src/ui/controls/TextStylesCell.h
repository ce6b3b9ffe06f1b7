#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/grids/VUIListBoxCell.h"

class StylePreview;
class TextStyleListBox;
namespace Story {
class CRoot;
class CStyleSheet;
} // namespace Story

// One row of the text style list: a style by name, or one of the two
// command rows ("Clear Formatting", "Reapply Styles").
class TextStylesCell : public VUIListBoxCell
{
public:
    enum Kind : int
    {
        KindStyle = 0,
        KindClearFormatting = 1,
        KindReapplyStyles = 2,
    };
    static constexpr int kPreviewHeight = 33;
    static constexpr int kPlainHeight = 20;

    // A command row for its kind (the name is the command's text), or a
    // style row of the root's sheet.
    TextStylesCell(int kind, const CString& name, Story::CRoot* root = nullptr);

    void Draw(const PaintInfo& info) override;
    int GetHeight() const override;

    int GetKind() const { return m_nKind; }
    const CString& GetName() const { return m_strName; }
    bool IsStyle() const { return m_nKind == KindStyle; }
    bool IsHotButton() const { return m_bHotButton; }
    void SetHotButton(bool hot) { m_bHotButton = hot; }
    bool IsPressed() const { return m_bPressed; }
    void SetPressed(bool pressed) { m_bPressed = pressed; }
    // Whether the style is a paragraph style; a name not in the sheet
    // counts as the default glyph style.
    bool IsParagraphStyle() const;
    // Sets the preview to the style: its name typeset in it, at a size
    // the row holds.
    void PreparePreview(StylePreview& preview) const;

private:
    TextStyleListBox* GetStyleList() const;
    void DrawPlain(const PaintInfo& info);
    void DrawPreview(const PaintInfo& info);
    void DrawDecorations(const PaintInfo& info);

    Story::CStyleSheet* m_pSheet = nullptr;
    Story::CRoot* m_pRoot = nullptr;
    int m_nKind = KindStyle;
    CString m_strName;
    bool m_bHotButton = false;
    bool m_bPressed = false;
};
