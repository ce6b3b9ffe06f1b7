#pragma once

#include "platform/ui/story/CCrystalTextView.h"

class QMenu;

// The editing view: every change by keys, input methods or the clipboard
// is first checked against the buffer's editable ranges, so text outside
// them cannot be changed or deleted. Undo and Redo take back and repeat
// edits, which all lay inside the ranges.
class CCrystalEditView : public CCrystalTextView
{
    Q_OBJECT

public:
    explicit CCrystalEditView(QWidget* parent = nullptr);
    ~CCrystalEditView() override;

    // Whether the text from start to end (a caret when equal) may change:
    // the buffer's answer.
    virtual bool CanEdit(int start, int end) const;
    // Replaces the selection with the text when it may change.
    bool ReplaceSelection(const QString& text);

    bool IsSelection() const;
    bool CanPaste() const;

    // The context menu for a click at the point (viewport coordinates).
    virtual void FillContextMenu(QMenu& menu, const QPoint& point);

    // Find and Replace commands (Ctrl+F, Ctrl+H); nothing here.
    virtual void OnEditFind() {}
    virtual void OnEditReplace() {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    // The range a key would change, false when the key changes nothing.
    bool RangeOfEditKey(QKeyEvent* event, int& start, int& end) const;
};
