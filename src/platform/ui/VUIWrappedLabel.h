#pragma once

#include <QLabel>
#include <QMargins>

#include <array>
#include <memory>

class QTextDocument;

// A word-wrapped label that remembers its height for the last few widths.
// Nested layouts ask a wrapped label's height for the same widths again and
// again while a dialog is laid out, and each answer lays the text out
// afresh (twice for rich text); the answers stand while the text and what
// shapes it stay the same.
class VUIWrappedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VUIWrappedLabel(QWidget* parent = nullptr);
    explicit VUIWrappedLabel(const QString& text, QWidget* parent = nullptr);
    ~VUIWrappedLabel() override;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // What a label's height for a width depends on beyond its font and
    // style, which come with a change event; QLabel's setters of these are
    // not virtual, so they are compared on every question.
    struct Shape
    {
        QString text;
        int format = 0;
        int alignment = 0;
        int margin = 0;
        int indent = 0;
        int minimumWidth = 0;
        QMargins contents;
        qint64 pixmap = 0;
        bool operator==(const Shape&) const = default;
    };
    Shape CurrentShape() const;
    void Forget() const;
    // Rich text laid out in a document of its own kept at the last width:
    // the base class lays its document out at the width asked and again
    // at the width it had. Only for a label of no margins, indent, frame
    // or minimum size.
    bool LaysOutRichTextItself(int width) const;
    QTextDocument& RichText() const;
    int RichTextHeight(int width) const;
    // The size hint and minimum of rich text, found in the one document.
    void MeasureRichText() const;

    static constexpr int kRemembered = 8;
    mutable Shape m_Shape;
    mutable std::array<int, kRemembered> m_Widths{};
    mutable std::array<int, kRemembered> m_Heights{};
    mutable int m_nRemembered = 0;
    mutable int m_nNext = 0;
    mutable std::unique_ptr<QTextDocument> m_pDocument;
    mutable QSize m_Hint;
    mutable QSize m_Minimum;
};
