#pragma once

#include <QComboBox>

class ColourScheme;
class QPainter;

// A combo box of colour schemes: each entry shows the scheme's first eight
// colours as small squares, then its name. The host fills it; each entry's
// data is the scheme (a ColourScheme pointer the host keeps alive).
class SchemeCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit SchemeCombo(QWidget* parent = nullptr);

    void AddScheme(ColourScheme* scheme);
    void InsertScheme(int index, ColourScheme* scheme);
    // Null for none.
    ColourScheme* GetScheme(int index) const;

    // Draws an entry: the edit part (inEdit) keeps a smaller inset than the
    // list. Nothing while the combo is disabled.
    void DrawItem(QPainter& painter, const QRect& rect, int index, bool selected, bool inEdit) const;
    // 6 pixels taller than a space of the interface font.
    int MeasureItem() const;
    bool GetGlass() const { return m_bGlass; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Delegate;
    bool m_bGlass = true;
};
