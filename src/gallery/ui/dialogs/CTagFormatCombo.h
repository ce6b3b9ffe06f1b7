#pragma once

#include <QComboBox>

// The caption format box: free text with tag placeholders ("<|key|>"),
// each of which the caret, Backspace, Delete and a selection treat as one
// character. "|" cannot be typed.
class CTagFormatCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit CTagFormatCombo(QWidget* parent = nullptr);

    // Where the next tag goes: the caret as last remembered.
    int GetInsertAt() const { return m_nInsertAt; }
    int GetAnchor() const { return m_nAnchor; }
    // Moves a selection end inside a placeholder to its edge: the start to
    // its "<|", the end past its "|>".
    void SnapSelection();

signals:
    // After each key handled here; the dialog's preview follows.
    void FormatKeyHandled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key was handled here.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void DeleteRange(int from, int to);
    void MoveCaret(int to, bool extend);

    int m_nInsertAt = 0;
    int m_nAnchor = 0;
};
