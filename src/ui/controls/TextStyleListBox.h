#pragma once

#include <QPixmap>

#include "platform/mfc/CString.h"
#include "platform/ui/grids/VUIListBox.h"

class TextStylesCell;
namespace Story {
class CRoot;
class RecommendedTextStyles;
} // namespace Story

// The Text Styles tab's list: the two command rows, then the document's
// character styles and its paragraph styles, from the recommended list
// or, on request, the whole sheet. Rows can show each style typeset in
// itself; the selected or hot row has a drop-down button that asks the
// owner (notification 11) for the style's menu.
class TextStyleListBox : public VUIListBox
{
    Q_OBJECT

public:
    static constexpr int NotifyButton = 11;
    static constexpr int kIconWidth = 16;
    static constexpr int kTextLeft = 8;

    explicit TextStyleListBox(QWidget* parent = nullptr);
    ~TextStyleListBox() override;

    bool Create(DWORD style, const QRect& rect, QWidget* parent, UINT id);
    // The strip of the two kind pictures: character style, paragraph style.
    void SetTypeImages(const QPixmap& strip) { m_typeImages = strip; }
    QPixmap GetTypeImage(bool paragraph) const;

    void SetDocument(Story::CRoot* root, Story::RecommendedTextStyles* recommended);
    Story::CRoot* GetRoot() const { return m_pRoot; }
    void SetShowAll(bool all);
    bool IsShowAll() const { return m_bShowAll; }
    void SetShowPreviews(bool previews);
    bool IsShowPreviews() const { return m_bShowPreviews; }
    void SetPressedRow(int index);
    int GetPressedRow() const { return m_nPressed; }

    void Populate();
    // The first style row of the name (case-sensitive), or -1.
    int FindStyle(const CString& name) const;
    void EnsureStyleVisible(const CString& name);
    void EnsureVisible(int index);
    TextStylesCell* GetStyleCell(int index) const;

    // The row's drop-down button, in viewport pixels.
    static QRect ButtonRect(const QRect& row);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap m_typeImages;
    Story::CRoot* m_pRoot = nullptr;
    Story::RecommendedTextStyles* m_pRecommended = nullptr;
    bool m_bShowPreviews = false;
    bool m_bShowAll = false;
    int m_nPressed = -1;
};
