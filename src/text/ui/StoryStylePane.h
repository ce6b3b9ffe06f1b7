#pragma once

#include <QWidget>

#include <functional>

#include "platform/geom/V2DLtGeneral.h"

class QPainter;
namespace Story {
class CColumn;
class CRoot;
} // namespace Story
namespace VuiStory {
class CBaseCtrl;
}

// The narrow pane beside the story editor's text that names, level with
// each paragraph, its text style. It follows its control's scrolling and
// zoom through the control's transform, repaints a paragraph's band when
// the engine draws it, and selects text when clicked or dragged in, as a
// selection margin does.
class StoryStylePane : public QWidget
{
public:
    StoryStylePane(VuiStory::CBaseCtrl& owner, QWidget* parent = nullptr);
    ~StoryStylePane() override;

    virtual void SetColumn(Story::CColumn* column);
    Story::CColumn* GetColumn() const { return m_pColumn; }
    virtual bool IsShowingColumn(const Story::CColumn* column) const { return column && column == m_pColumn; }
    // The columns whose names the pane shows: its one column here.
    virtual void VisitColumns(const std::function<void(Story::CColumn&)>& visit) const;
    // The column a press at the point selects in: its own here.
    virtual Story::CColumn* ColumnAt(const QPoint& point) const;
    void SetTransform(const V2DLtGeneral& transform);
    const V2DLtGeneral& GetTransform() const { return m_transform; }
    // Listens to the root's drawing events (none for none).
    void SetRoot(Story::CRoot* root);

    // The style names of the column's paragraphs, each beside its first
    // line, into the painter (the pane's pixels).
    void DrawNames(QPainter& painter) const;

protected:
    VuiStory::CBaseCtrl& GetOwner() const { return m_owner; }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The text's client point level with a point of the pane.
    QPoint ToControl(const QPoint& pane) const;

    VuiStory::CBaseCtrl& m_owner;
    Story::CColumn* m_pColumn = nullptr;
    Story::CRoot* m_pRoot = nullptr;
    V2DLtGeneral m_transform;
};
