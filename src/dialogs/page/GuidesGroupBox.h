#pragma once

#include <QColor>
#include <QWidget>

// The frame round one list of the guides page, with its caption; drawn in
// its own two colours while its direction is the one being edited, etched
// otherwise.
class GuidesGroupBox : public QWidget
{
    Q_OBJECT

public:
    explicit GuidesGroupBox(const QString& caption, QWidget* parent = nullptr);

    void SetColours(const QColor& light, const QColor& dark);
    void SetHighlight(bool on);
    bool IsHighlighted() const { return m_bHighlighted; }
    const QString& GetCaption() const { return m_strCaption; }
    // Where the frame's lines run: below the caption's middle.
    int GetFrameTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strCaption;
    QColor m_Light;
    QColor m_Dark;
    bool m_bHighlighted = false;
};
