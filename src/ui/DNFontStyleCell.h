#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QPalette;
class QRect;

namespace Story {
class CStyle;
class CStyleSheet;
} // namespace Story

// One row of the toolbar's text style box: a style of the sheet previewed
// in its own font and colour, or one of the fixed rows ("Clear
// Formatting", "Reapply Styles", "More...") in the interface face. The look
// is worked out when the row is made, so a row never reaches back into a
// sheet that may have gone.
class DNFontStyleCell
{
public:
    static constexpr int kRowHeight = 30;
    enum Icon : int
    {
        NoIcon = -1,
        CharacterIcon = 0,
        ParagraphIcon = 1,
    };

    // A null style is a fixed row; without a sheet only the frame shows.
    DNFontStyleCell(const Story::CStyleSheet* sheet, const Story::CStyle* style, const QString& text);

    const QString& GetText() const { return m_text; }
    int GetHeight() const { return kRowHeight; }
    bool HasLook() const { return m_bLook; }
    bool IsFixed() const { return m_bFixed; }
    const QFont& GetFont() const { return m_font; }
    const QColor& GetColour() const { return m_colour; }
    int GetIcon() const { return m_nIcon; }
    // "72 pt"; empty when the row shows no size.
    const QString& GetSizeLabel() const { return m_sizeLabel; }

    void Draw(QPainter& painter, const QRect& rect, bool selected, const QPalette& palette) const;

    // Whether the text is one of the three fixed rows.
    static bool IsFixedText(const QString& text);

private:
    QString m_text;
    bool m_bLook = false;
    bool m_bFixed = false;
    QFont m_font;
    QColor m_colour = Qt::black;
    int m_nIcon = NoIcon;
    QString m_sizeLabel;
};
