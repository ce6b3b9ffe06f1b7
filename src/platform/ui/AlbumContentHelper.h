#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace VorelUiGdi::Album {

// What an album draws its items with: the labels of the detail levels, the
// item size it starts at, the colours, the picture that stands in for a
// missing preview, and the drop shadow.
class AlbumContentHelper
{
public:
    // The labels of the detail levels, in this order.
    enum Label
    {
        LabelName,
        LabelType,
        LabelSize,
        LabelPages,
        LabelCreated,
        LabelModified,
        LabelCount
    };
    static constexpr int kDefaultItemWidth = 132;
    static constexpr int kDefaultItemHeight = 132;
    static constexpr int kDefaultDataWidth = 220;

    // persistent: the owner keeps the sizes between runs; number: the
    // owner's own value, handed on unchanged.
    AlbumContentHelper(bool persistent, int number);
    virtual ~AlbumContentHelper();
    AlbumContentHelper(const AlbumContentHelper&) = delete;
    AlbumContentHelper& operator=(const AlbumContentHelper&) = delete;

    bool IsPersistent() const { return m_bPersistent; }
    int GetNumber() const { return m_nNumber; }

    const QString& GetLabel(int label) const;
    void SetLabel(int label, const QString& text);
    int GetDefaultItemWidth() const { return m_nItemWidth; }
    int GetDefaultItemHeight() const { return m_nItemHeight; }
    int GetDefaultDataWidth() const { return m_nDataWidth; }
    void SetDefaultItemWidth(int width) { m_nItemWidth = width; }
    void SetDefaultItemHeight(int height) { m_nItemHeight = height; }
    void SetDefaultDataWidth(int width) { m_nDataWidth = width; }

    QColor GetBackgroundColour() const { return m_background; }
    QColor GetTextColour() const { return m_text; }
    QColor GetSelectionColour() const { return m_selection; }
    bool GetShadow() const { return m_bShadow; }
    void SetShadow(bool shadow) { m_bShadow = shadow; }
    // A page with a folded corner, drawn once.
    const QImage& GetPlaceholderImage() const;

    // A picture of the size scaled into the box, its proportions kept,
    // centred.
    static QRect FitInto(const QSize& size, const QRect& box);
    // The drop shadow of an item's frame, below and to the right of it.
    static void RenderShadow(QPainter& painter, const QRect& frame);
    static constexpr int kShadowDepth = 4;

private:
    bool m_bPersistent;
    int m_nNumber;
    QStringList m_labels;
    int m_nItemWidth = kDefaultItemWidth;
    int m_nItemHeight = kDefaultItemHeight;
    int m_nDataWidth = kDefaultDataWidth;
    QColor m_background;
    QColor m_text;
    QColor m_selection;
    bool m_bShadow = false;
    mutable QImage m_placeholder;
};

} // namespace VorelUiGdi::Album
