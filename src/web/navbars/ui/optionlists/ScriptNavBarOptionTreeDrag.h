#pragma once

#include <QCursor>
#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>

class QAbstractItemView;
class QLabel;
class QPixmap;
class QTreeWidget;
class QTreeWidgetItem;

// A drag in the option-tree designer that starts on one of its views and
// ends over an item of its group tree. Watching the source view's mouse,
// it starts past the system's drag distance, carries an image of what is
// dragged beside the pointer, marks the group item under the pointer as
// the drop target and hands the release to the gesture. While it runs,
// the source view sees none of the mouse's moves (its selection stays).
// No drag starts while the designer's layout is flat.
class ScriptNavBarOptionTreeDrag : public QObject
{
public:
    using IsFlat = std::function<bool()>;

    ScriptNavBarOptionTreeDrag(QAbstractItemView& source, QTreeWidget& groups, IsFlat flat);
    ~ScriptNavBarOptionTreeDrag() override;

    bool IsDragging() const { return m_bDragging; }
    // The group item whose label lies under a screen point, or none.
    QTreeWidgetItem* GroupLabelAt(const QPoint& screen) const;
    QTreeWidgetItem* GetDropTarget() const { return m_pTarget; }
    // The gesture's steps, in screen coordinates; the mouse handlers call
    // them and so can a test.
    bool Press(const QPoint& screen);
    void Move(const QPoint& screen, Qt::KeyboardModifiers modifiers);
    void Release(const QPoint& screen, Qt::KeyboardModifiers modifiers);

    // The drag cursors: pictures 17022 (copy) and 17023 (move) when the
    // program has them, else the system's shapes.
    static QCursor CopyCursor();
    static QCursor MoveCursor();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Whether a press at this point of the source view may start a drag.
    virtual bool CanStart(const QPoint& viewPoint) = 0;
    // The picture carried along; a null one shows none.
    virtual QPixmap MakeImage() = 0;
    // The cursor over a drop target (never none).
    virtual QCursor CursorOver(Qt::KeyboardModifiers modifiers) const = 0;
    // The release over a target item, or over nothing (none).
    virtual void Drop(QTreeWidgetItem* target, Qt::KeyboardModifiers modifiers) = 0;

    QTreeWidget& Groups() const { return m_Groups; }

private:
    void SetTarget(QTreeWidgetItem* target);
    void End();

    QTreeWidget& m_Groups;
    QWidget* m_pViewport;
    IsFlat m_IsFlat;
    bool m_bPressed = false;
    bool m_bDragging = false;
    QPoint m_PressPoint;
    QTreeWidgetItem* m_pTarget = nullptr;
    std::unique_ptr<QLabel> m_pImage;
};
