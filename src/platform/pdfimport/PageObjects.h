#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

// What one PDF page draws, as the import walks it: groups with their clips,
// paths, pictures and text columns. Page coordinates are points from the
// top-left corner of the page's trim box, y downwards, the page's rotation
// applied.
namespace VorelPdfImport {

class CVisitor;
class CGroup;

class CPageObject
{
public:
    virtual ~CPageObject() = default;
    virtual void Accept(CVisitor& visitor) const = 0;
    // The enclosing group; null only for the page's own group.
    const CGroup* GetParent() const { return m_pParent; }
    void SetParent(const CGroup* parent) { m_pParent = parent; }

private:
    const CGroup* m_pParent = nullptr;
};

// How a path or text is filled or outlined; opacity 0 to 1.
struct CPaint
{
    bool on = false;
    QColor colour = Qt::black;
    double opacity = 1.0;
};

struct CPen : CPaint
{
    // In the path's own coordinates.
    double width = 1.0;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
    // Lengths in the path's own coordinates; empty for a solid line.
    std::vector<double> dashes;
};

// The objects drawn while a clip held. A group without a clip stands for
// the page.
class CGroup : public CPageObject
{
public:
    void Accept(CVisitor& visitor) const override;

    bool HasClip() const { return !m_clip.isEmpty(); }
    // In page coordinates.
    const QPainterPath& GetClip() const { return m_clip; }
    void SetClip(const QPainterPath& clip) { m_clip = clip; }
    // The clip is an upright rectangle.
    bool IsRectangularClip() const;
    const std::vector<std::unique_ptr<CPageObject>>& GetChildren() const { return m_children; }
    CPageObject* Add(std::unique_ptr<CPageObject> child);

private:
    QPainterPath m_clip;
    std::vector<std::unique_ptr<CPageObject>> m_children;
};

class CPath : public CPageObject
{
public:
    void Accept(CVisitor& visitor) const override;

    // In the path's own coordinates (PDF user space).
    QPainterPath path;
    // The path's coordinates to page coordinates.
    QTransform transform;
    // Set when the path is one upright rectangle of its own coordinates.
    bool isRectangle = false;
    QRectF rectangle;
    CPaint brush;
    CPen pen;
};

class CBitmap : public CPageObject
{
public:
    void Accept(CVisitor& visitor) const override;

    // Premultiplied ARGB.
    QImage image;
    // The picture's pixel coordinates (0 to width, 0 to height, y
    // downwards) to page coordinates.
    QTransform transform;
    double opacity = 1.0;
};

// Characters of one font, size and colour along one baseline.
struct CTextRun
{
    QString text;
    // The family the font names, without a subset prefix or style suffix.
    QString family;
    bool bold = false;
    bool italic = false;
    // The font was embedded in the file, with its program when it could
    // be read (shared by the runs of that font).
    bool embedded = false;
    std::shared_ptr<const QByteArray> program;
    // In column coordinates.
    double size = 12.0;
    QPointF origin;
    double width = 0.0;
    // Text flags: bit 0 outlined, bit 1 filled.
    int flags = 2;
    CPaint brush;
    CPen pen;
};

struct CTextLine
{
    std::vector<CTextRun> runs;
};

// Lines of text set in one text object, in column coordinates: points of
// the text's own direction, y downwards.
class CColumn : public CPageObject
{
public:
    void Accept(CVisitor& visitor) const override;

    // From the first line's top to the last line's bottom.
    QRectF GetBox() const;

    std::vector<CTextLine> lines;
    // Column coordinates to page coordinates: any turn, shear or uneven
    // scale of the text; an even scale is in the run sizes.
    QTransform transform;
};

} // namespace VorelPdfImport
