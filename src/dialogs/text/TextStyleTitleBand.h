#pragma once

#include <QWidget>

// The band above a tree dialog's page: a gradient from the button shadow
// colour at the left to the button face colour at the right, the page's
// title at its left and its description at its right.
class TextStyleTitleBand : public QWidget
{
    Q_OBJECT

public:
    explicit TextStyleTitleBand(QWidget* parent = nullptr);

    // Empty texts draw the gradient alone.
    void SetTexts(const QString& title, const QString& description);
    const QString& GetTitle() const { return m_title; }
    const QString& GetDescription() const { return m_description; }

    // The colour of a column: each channel from shadow times 256, growing by
    // ((face - shadow) * 256) / width a column, never past the face value.
    static QColor ColumnColour(const QColor& shadow, const QColor& face, int column, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_description;
};
