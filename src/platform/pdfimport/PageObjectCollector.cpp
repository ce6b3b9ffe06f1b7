/*
 * Receives poppler's drawing calls for one page and builds a tree of groups, paths, pictures and
 * text columns from them. New objects go into m_pCurrent: a clip opens a nested group and makes it
 * current, and saving and restoring the graphics state brings the earlier group back. Characters
 * gather in m_column until EndColumn adds it to the current group. startPage must run first, since
 * it sets the shift that page coordinates rely on. Spend counts points, pixels and objects, and
 * refuses everything once a limit is passed.
 */
#include "platform/pdfimport/PageObjectCollector.h"

#include <GfxFont.h>
#include <GfxState.h>
#include <Stream.h>

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

#include "platform/pdfimport/CErrorHandler.h"
#include "platform/pdfimport/PdfFontName.h"

namespace VorelPdfImport {

namespace {

QPainterPath ToPainterPath(const GfxPath* path, bool evenOdd)
{
    QPainterPath out;
    out.setFillRule(evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    if (!path)
        return out;
    for (int i = 0; i < path->getNumSubpaths(); ++i) {
        const GfxSubpath* sub = path->getSubpath(i);
        const int count = sub->getNumPoints();
        if (count < 1)
            continue;
        out.moveTo(sub->getX(0), sub->getY(0));
        for (int j = 1; j < count;) {
            // Three points make up a curve: two control points and its end. A flagged point with
            // fewer than two after it is drawn as a line, so no index passes the end.
            if (sub->getCurve(j) && j + 2 < count) {
                out.cubicTo(sub->getX(j), sub->getY(j), sub->getX(j + 1), sub->getY(j + 1), sub->getX(j + 2),
                            sub->getY(j + 2));
                j += 3;
            } else {
                out.lineTo(sub->getX(j), sub->getY(j));
                ++j;
            }
        }
        if (sub->isClosed())
            out.closeSubpath();
    }
    return out;
}

// A null path counts as zero points.
qint64 PointCount(const GfxPath* path)
{
    qint64 count = 0;
    for (int i = 0; path && i < path->getNumSubpaths(); ++i)
        count += path->getSubpath(i)->getNumPoints();
    return count;
}

// One subpath of straight segments over exactly the four corners of an
// upright rectangle.
bool IsUprightRectangle(const GfxPath* path, QRectF& rect)
{
    if (!path || path->getNumSubpaths() != 1)
        return false;
    const GfxSubpath* sub = path->getSubpath(0);
    const int count = sub->getNumPoints();
    // Four points are enough, since a fill closes the shape anyway; a fifth must repeat the first.
    if (count < 4 || count > 5)
        return false;
    for (int j = 0; j < count; ++j)
        if (sub->getCurve(j))
            return false;
    if (count == 5 && (sub->getX(4) != sub->getX(0) || sub->getY(4) != sub->getY(0)))
        return false;
    for (int j = 0; j < 4; ++j) {
        const int k = (j + 1) % 4;
        // Neighbouring corners must share an x or a y, which rules out slanted sides.
        if (sub->getX(j) != sub->getX(k) && sub->getY(j) != sub->getY(k))
            return false;
    }
    // Corners 0 and 2 lie opposite each other: (0,0), (4,0), (4,3), (0,3) gives a rectangle 4 wide
    // and 3 high. Normalizing allows for either drawing direction.
    rect = QRectF(QPointF(sub->getX(0), sub->getY(0)), QPointF(sub->getX(2), sub->getY(2))).normalized();
    // A flat rectangle, with one side zero, still counts; a single point does not.
    return rect.width() > 0 || rect.height() > 0;
}

QColor ToColour(const GfxRGB& rgb)
{
    return QColor(colToByte(rgb.r), colToByte(rgb.g), colToByte(rgb.b));
}

QTransform ToTransform(const double* m)
{
    return QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

// Drops the shift, for mapping directions and distances rather than positions.
QTransform Linear(const QTransform& t)
{
    return QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
}

// Compares only the linear parts, so two transforms that differ in their shift still count as
// equal.
bool NearlyEqual(const QTransform& a, const QTransform& b)
{
    const double tolerance = 1e-6;
    return std::abs(a.m11() - b.m11()) < tolerance && std::abs(a.m12() - b.m12()) < tolerance &&
           std::abs(a.m21() - b.m21()) < tolerance && std::abs(a.m22() - b.m22()) < tolerance;
}


CPaint FillPaint(GfxState* state)
{
    CPaint paint;
    paint.on = true;
    GfxRGB rgb;
    state->getFillRGB(&rgb);
    paint.colour = ToColour(rgb);
    paint.opacity = std::clamp(state->getFillOpacity(), 0.0, 1.0);
    return paint;
}

CPen StrokePen(GfxState* state)
{
    CPen pen;
    pen.on = true;
    GfxRGB rgb;
    state->getStrokeRGB(&rgb);
    pen.colour = ToColour(rgb);
    pen.opacity = std::clamp(state->getStrokeOpacity(), 0.0, 1.0);
    // A width that is not finite becomes 0, as does a negative one.
    pen.width = std::isfinite(state->getLineWidth()) ? std::max(0.0, state->getLineWidth()) : 0.0;
    pen.cap = state->getLineCap() == 1 ? Qt::RoundCap : state->getLineCap() == 2 ? Qt::SquareCap : Qt::FlatCap;
    pen.join = state->getLineJoin() == 1 ? Qt::RoundJoin : state->getLineJoin() == 2 ? Qt::BevelJoin : Qt::MiterJoin;
    double start = 0;
    for (const double dash : state->getLineDash(&start))
        if (std::isfinite(dash) && dash >= 0)
            pen.dashes.push_back(dash);
    // Dashes that are all zero would draw nothing sensible, so the line becomes solid; an empty
    // list passes here too and stays empty.
    if (std::all_of(pen.dashes.begin(), pen.dashes.end(), [](double dash) { return dash == 0; }))
        pen.dashes.clear();
    return pen;
}

} // namespace

PageObjectCollector::PageObjectCollector(const QRectF& trimBox, CErrorHandler* errors)
    : m_pErrors(errors)
    , m_trimBox(trimBox)
    , m_page(std::make_unique<CGroup>())
{
    // A plain pointer into the tree that m_page owns; it moves as clips open and states are
    // restored.
    m_pCurrent = m_page.get();
}

PageObjectCollector::~PageObjectCollector() = default;

void PageObjectCollector::Report(int type)
{
    if (m_pErrors)
        m_pErrors->OnError(type);
}

void PageObjectCollector::ReportOnce(int type)
{
    // Each type is passed on once per collector, so a page with thousands of such characters or
    // pictures gives one report.
    if (std::find(m_reported.begin(), m_reported.end(), type) != m_reported.end())
        return;
    m_reported.push_back(type);
    Report(type);
}

// Books one object with its points and pixels before it is built. The first request over a limit
// sets m_bCutShort, and from then on even small requests fail, so callers just return. The totals
// themselves never pass the limits.
bool PageObjectCollector::Spend(qint64 points, qint64 pixels)
{
    if (m_bCutShort)
        return false;
    if (m_nPoints + points > kLargestPagePoints || m_nPixels + pixels > kLargestPagePixels ||
        m_nObjects + 1 > kLargestPageObjects) {
        m_bCutShort = true;
        return false;
    }
    ++m_nObjects;
    m_nPoints += points;
    m_nPixels += pixels;
    return true;
}

QTransform PageObjectCollector::UserToPage(const GfxState* state) const
{
    // Qt applies the left factor first: user space to device space, then the shift to the page's
    // corner.
    return ToTransform(state->getCTM()) * m_deviceToPage;
}

bool PageObjectCollector::useShadedFills(int)
{
    // Poppler then paints the shading as many small fills.
    ReportOnce(CErrorHandler::FillsAndPatterns);
    return false;
}

void PageObjectCollector::startPage(int, GfxState* state, XRef* xref)
{
    // Kept for FontProgram, which reads embedded fonts through it.
    m_pXRef = xref;
    double left = 0, top = 0;
    bool first = true;
    // All four corners are mapped because a turned or flipped page can bring any of them to the
    // top left. If they land at x 10 and 210 and y 480 and 780, the shift is -10 and -480.
    for (const QPointF& corner : {m_trimBox.topLeft(), m_trimBox.topRight(), m_trimBox.bottomLeft(),
                                  m_trimBox.bottomRight()}) {
        double x = 0, y = 0;
        state->transform(corner.x(), corner.y(), &x, &y);
        left = first ? x : std::min(left, x);
        top = first ? y : std::min(top, y);
        first = false;
    }
    m_deviceToPage = QTransform::fromTranslate(-left, -top);
}

void PageObjectCollector::saveState(GfxState*)
{
    // Saves only the group; the other graphics state is read from poppler at each call.
    m_saved.push_back(m_pCurrent);
}

void PageObjectCollector::restoreState(GfxState*)
{
    // A restore without a matching save is ignored.
    if (m_saved.empty())
        return;
    // The column must end before m_pCurrent changes, since EndColumn adds to the current group and
    // the text belongs inside the clip it was drawn under.
    if (m_column && m_saved.back() != m_pCurrent)
        EndColumn();
    m_pCurrent = m_saved.back();
    m_saved.pop_back();
}

void PageObjectCollector::AddPath(GfxState* state, bool fill, bool evenOdd, bool stroke)
{
    const GfxPath* gfxPath = state->getPath();
    if (!gfxPath || gfxPath->getNumSubpaths() == 0)
        return;
    const QPainterPath path = ToPainterPath(gfxPath, evenOdd);
    const QTransform transform = UserToPage(state);
    // A fill and stroke of one path arrives as a fill, then a stroke.
    if (stroke && !fill && !m_pCurrent->GetChildren().empty()) {
        // The stroke joins the last object only if that is a path without a pen and with the same
        // shape and transform. Joining costs no budget, as no object is added.
        if (auto* last = dynamic_cast<CPath*>(m_pCurrent->GetChildren().back().get());
            last && !last->pen.on && last->transform == transform && last->path == path) {
            last->pen = StrokePen(state);
            return;
        }
    }
    if (!Spend(PointCount(gfxPath), 0))
        return;
    auto object = std::make_unique<CPath>();
    object->path = path;
    object->transform = transform;
    // The rectangle is in the path's own coordinates, so the object's transform applies to it as
    // well.
    object->isRectangle = IsUprightRectangle(gfxPath, object->rectangle);
    if (fill)
        object->brush = FillPaint(state);
    if (stroke)
        object->pen = StrokePen(state);
    m_pCurrent->Add(std::move(object));
}

void PageObjectCollector::stroke(GfxState* state)
{
    AddPath(state, false, false, true);
}

void PageObjectCollector::fill(GfxState* state)
{
    AddPath(state, true, false, false);
}

void PageObjectCollector::eoFill(GfxState* state)
{
    AddPath(state, true, true, false);
}

void PageObjectCollector::AddClip(GfxState* state, bool evenOdd)
{
    // Text drawn so far was not under the new clip, so it goes into the old group first.
    if (m_column)
        EndColumn();
    const GfxPath* gfxPath = state->getPath();
    if (!Spend(PointCount(gfxPath), 0))
        return;
    // Clips are stored in page coordinates, unlike paths, which keep their own transform.
    QPainterPath clip = UserToPage(state).map(ToPainterPath(gfxPath, evenOdd));
    if (clip.isEmpty())
        clip.addRect(QRectF(clip.currentPosition(), QSizeF(0, 0)));
    auto group = std::make_unique<CGroup>();
    group->SetClip(clip);
    // Everything drawn from here goes into the clip's group, until restoreState goes back to the
    // group that was current at the matching save.
    m_pCurrent = static_cast<CGroup*>(m_pCurrent->Add(std::move(group)));
}

void PageObjectCollector::clip(GfxState* state)
{
    AddClip(state, false);
}

void PageObjectCollector::eoClip(GfxState* state)
{
    AddClip(state, true);
}

void PageObjectCollector::clipToStrokePath(GfxState* state)
{
    // As in AddClip, earlier text must stay outside the new group.
    if (m_column)
        EndColumn();
    const GfxPath* gfxPath = state->getPath();
    if (!Spend(PointCount(gfxPath), 0))
        return;
    QPainterPathStroker stroker;
    stroker.setWidth(std::max(0.0, state->getLineWidth()));
    // The outline is made in user space and mapped afterwards, so a transform that scales unevenly
    // distorts the line's width too.
    const QPainterPath outline = UserToPage(state).map(stroker.createStroke(ToPainterPath(gfxPath, false)));
    auto group = std::make_unique<CGroup>();
    group->SetClip(outline);
    m_pCurrent = static_cast<CGroup*>(m_pCurrent->Add(std::move(group)));
}

void PageObjectCollector::beginTextObject(GfxState*)
{
    EndColumn();
}

void PageObjectCollector::endTextObject(GfxState*)
{
    EndColumn();
}

void PageObjectCollector::EndColumn()
{
    if (!m_column)
        return;
    // Taking the column out first leaves m_column null on every path, so the next character starts
    // a new one. A column without lines is dropped.
    std::unique_ptr<CColumn> column = std::move(m_column);
    if (!column->lines.empty())
        m_pCurrent->Add(std::move(column));
}

// Adds one character to the current column. It splits the character's transform into a size and a
// column transform, finds its place in column coordinates, and then continues the last run, starts
// a new run on the same line, or starts a new line.
void PageObjectCollector::drawChar(GfxState* state, double x, double y, double dx, double dy, double, double,
                                   CharCode, int, const Unicode* u, int uLen)
{
    // The low two bits tell fill (0), stroke (1), both (2) or neither (3). Modes 4 to 7 are the
    // same with clipping added, which the mask drops, so mode 7 counts as invisible.
    const int render = state->getRender() & 3;
    // Invisible text (a scan's recognised words) draws nothing.
    if (render == 3 || !state->getFont())
        return;
    // Without Unicode values a glyph cannot become text, so it is left out and reported.
    if (uLen <= 0 || !u) {
        ReportOnce(CErrorHandler::UndecodedText);
        return;
    }
    if (!Spend(1, 0))
        return;
    const QTransform userToPage = UserToPage(state);
    // Horizontal scaling, text matrix and page transform in the order they apply, without any
    // shift.
    const QTransform linear =
        QTransform(state->getHorizScaling(), 0, 0, 1, 0, 0) * Linear(ToTransform(state->getTextMat())) * Linear(userToPage);
    // The root of the determinant is the mean scale: stretching by 2 across and 8 up gives 4,
    // which turns a 12 point font into size 48.
    const double scale = std::sqrt(std::abs(linear.determinant()));
    // Written as a negated comparison so that NaN is refused as well. A scale near zero would make
    // the divisions below blow up.
    if (!(scale > 1e-9) || !std::isfinite(scale))
        return;
    // What is left once the scale is taken out: rotation, skew and uneven stretch, in the example
    // above 0.5 across and 2 up. The first factor flips y, because glyph space runs upwards and
    // column coordinates run downwards.
    const QTransform columnToPage =
        QTransform(1, 0, 0, -1, 0, 0) *
        QTransform(linear.m11() / scale, linear.m12() / scale, linear.m21() / scale, linear.m22() / scale, 0, 0);
    // A column has one transform, so text set at another angle or stretch needs a new one.
    if (m_column && !NearlyEqual(m_column->transform, columnToPage))
        EndColumn();
    if (!m_column) {
        m_column = std::make_unique<CColumn>();
        m_column->transform = columnToPage;
    }
    const QTransform pageToColumn = columnToPage.inverted();
    const QPointF point = userToPage.map(QPointF(x, y)) * pageToColumn;
    // The advance is a distance, so it is mapped without the page's shift.
    const QPointF advance = QPointF(dx, dy) * Linear(userToPage) * pageToColumn;
    const double size = state->getFontSize() * scale;
    QString text;
    for (int i = 0; i < uLen; ++i)
        text += QString::fromUcs4(reinterpret_cast<const char32_t*>(&u[i]), 1);
    // Some writers map the space glyph to a tab or another blank: within a
    // line each is a space.
    for (QChar& c : text)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');

    const GfxFont& font = *state->getFont();
    CTextRun made;
    const PdfFontName name(font.getName() ? QString::fromLatin1(font.getName()->c_str()) : QString());
    const GooString* family = font.getFamily();
    // The family given in the font's descriptor comes first; the one worked out from the font's
    // name is the fallback.
    made.family = family && family->getLength() > 0 ? QString::fromLatin1(family->c_str()) : name.GetFamily();
    // Any one sign of boldness is enough, since files often set only some of them.
    made.bold = font.isBold() || font.getWeight() >= GfxFont::W600 || name.IsBold();
    made.italic = font.isItalic() || name.IsItalic();
    Ref embedded;
    made.embedded = font.getEmbeddedFontID(&embedded);
    if (made.embedded)
        made.program = FontProgram(*state->getFont());
    made.size = size;
    made.origin = point;
    // Bit 2 means filled and bit 1 stroked, so render modes 0, 1 and 2 become 2, 1 and 3.
    made.flags = render == 0 ? 2 : render == 1 ? 1 : 3;
    if (made.flags & 2)
        made.brush = FillPaint(state);
    if (made.flags & 1)
        made.pen = StrokePen(state);

    std::vector<CTextLine>& lines = m_column->lines;
    CTextRun* run = lines.empty() || lines.back().runs.empty() ? nullptr : &lines.back().runs.back();
    // The right end of the last run, where the next character would stand if nothing came between.
    const double end = run ? run->origin.x() + run->width : 0;
    // At size 10 with the run ending at 100, a character stays on the line if its baseline is less
    // than 3 away and it starts right of 90. This leaves room for kerning and raised text, while a
    // jump back to the margin starts a new line.
    const bool sameLine = run && std::abs(point.y() - run->origin.y()) < 0.3 * size && point.x() > end - size;
    if (!sameLine) {
        lines.emplace_back();
        run = nullptr;
    }
    // At size 10 a gap above 2 adds a space. It goes to the earlier run, even when the new
    // character starts a run of its own.
    const double gap = run ? point.x() - end : 0;
    // A gap as wide as a space, where the file placed words apart.
    if (run && gap > 0.2 * size && !run->text.endsWith(QLatin1Char(' ')) && text != QLatin1String(" "))
        run->text += QLatin1Char(' ');
    // The baseline must match far more closely than for the line, so a superscript stays on the
    // line but gets its own run.
    const bool sameRun = run && run->family == made.family && run->bold == made.bold && run->italic == made.italic &&
                         std::abs(run->size - size) < 1e-3 * size && run->flags == made.flags &&
                         run->brush.colour == made.brush.colour && run->brush.opacity == made.brush.opacity &&
                         run->pen.colour == made.pen.colour && std::abs(point.y() - run->origin.y()) < 1e-3 * size;
    if (!sameRun) {
        lines.back().runs.push_back(made);
        // Adding to the list can move its runs in memory, so the pointer is taken anew.
        run = &lines.back().runs.back();
    }
    run->text += text;
    // Measured from the run's origin to the end of this character's advance; the maximum keeps the
    // run from shrinking when a character is set further back.
    run->width = std::max(run->width, point.x() + advance.x() - run->origin.x());
}

// Gives the bytes of an embedded font, shared by all runs that use it. Null means there are none,
// they could not be read, or they exceed kLargestFontProgram.
std::shared_ptr<const QByteArray> PageObjectCollector::FontProgram(GfxFont& font)
{
    Ref id;
    if (!m_pXRef || !font.getEmbeddedFontID(&id))
        return nullptr;
    const auto found = m_programs.find(id.num);
    if (found != m_programs.end())
        return found->second;
    std::shared_ptr<const QByteArray> program;
    if (const std::optional<std::vector<unsigned char>> bytes = font.readEmbFontFile(m_pXRef);
        bytes && !bytes->empty() && qint64(bytes->size()) <= kLargestFontProgram)
        program = std::make_shared<const QByteArray>(reinterpret_cast<const char*>(bytes->data()),
                                                     qsizetype(bytes->size()));
    // Failures are stored as null too, so a font that cannot be read is tried only once.
    m_programs[id.num] = program;
    return program;
}

void PageObjectCollector::AddPicture(GfxState* state, QImage image)
{
    // A picture that could not be read arrives here as a null image and is left out.
    if (image.isNull())
        return;
    auto bitmap = std::make_unique<CBitmap>();
    const double width = image.width(), height = image.height();
    // PDF draws a picture into a unit square with its first row at the top, y 1. For 200 by 100
    // pixels, pixel corner (0,0) goes to (0,1) and (200,100) to (1,0), before the page transform
    // applies.
    bitmap->transform = QTransform(1.0 / width, 0, 0, -1.0 / height, 0, 1) * UserToPage(state);
    bitmap->image = std::move(image);
    bitmap->opacity = std::clamp(state->getFillOpacity(), 0.0, 1.0);
    m_pCurrent->Add(std::move(bitmap));
}

QImage PageObjectCollector::ReadImage(Stream* str, int width, int height, GfxImageColorMap* colorMap,
                                      const int* maskColors)
{
    // The product is taken in 64 bits, because two large int sides could overflow before the
    // comparison.
    if (width < 1 || height < 1 || !colorMap || !colorMap->isOk() ||
        qint64(width) * height > kLargestPicturePixels) {
        ReportOnce(CErrorHandler::UndecodedImage);
        return QImage();
    }
    // Charged before the image is allocated, so a refused picture takes no memory.
    if (!Spend(0, qint64(width) * height))
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) {
        ReportOnce(CErrorHandler::UndecodedImage);
        return QImage();
    }
    const int components = colorMap->getNumPixelComps();
    ImageStream pixels(str, width, components, colorMap->getBits());
    pixels.reset();
    // Masked pixels are skipped and missing rows are never written, so both stay transparent.
    image.fill(Qt::transparent);
    for (int row = 0; row < height; ++row) {
        unsigned char* line = pixels.getLine();
        if (!line) {
            ReportOnce(CErrorHandler::UndecodedImage);
            // The rows read so far are kept when the data ends early.
            break;
        }
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < width; ++column) {
            const unsigned char* pixel = line + column * components;
            bool masked = maskColors != nullptr;
            // maskColors holds a lowest and a highest value for each component, compared with the
            // raw samples before colour conversion. A pixel is masked only if all its components
            // lie within their ranges.
            for (int c = 0; masked && c < components; ++c)
                masked = pixel[c] >= maskColors[2 * c] && pixel[c] <= maskColors[2 * c + 1];
            if (masked)
                continue;
            GfxRGB rgb;
            colorMap->getRGB(pixel, &rgb);
            out[column] = qRgb(colToByte(rgb.r), colToByte(rgb.g), colToByte(rgb.b));
        }
    }
    pixels.close();
    return image;
}

// Reads a mask as one alpha byte per pixel. With a colour map the grey level becomes the alpha;
// without one the samples are single bits that either paint fully or not at all.
QImage PageObjectCollector::ReadMask(Stream* str, int width, int height, bool invert, GfxImageColorMap* maskColorMap)
{
    if (width < 1 || height < 1 || qint64(width) * height > kLargestPicturePixels ||
        (maskColorMap && !maskColorMap->isOk())) {
        ReportOnce(CErrorHandler::UndecodedImage);
        return QImage();
    }
    if (!Spend(0, qint64(width) * height))
        return QImage();
    QImage mask(width, height, QImage::Format_Alpha8);
    if (mask.isNull())
        return QImage();
    // Rows that cannot be read stay at 0, which hides that part of the picture.
    mask.fill(0);
    const int bits = maskColorMap ? maskColorMap->getBits() : 1;
    ImageStream samples(str, width, 1, bits);
    samples.reset();
    for (int row = 0; row < height; ++row) {
        unsigned char* line = samples.getLine();
        if (!line)
            break;
        uchar* out = mask.scanLine(row);
        for (int column = 0; column < width; ++column) {
            if (maskColorMap) {
                GfxGray gray;
                maskColorMap->getGray(line + column, &gray);
                out[column] = colToByte(gray);
            } else {
                // A stencil's 0 samples paint, unless its decoding is inverted.
                out[column] = (invert ? line[column] != 0 : line[column] == 0) ? 255 : 0;
            }
        }
    }
    samples.close();
    return mask;
}

namespace {

// Multiplies the mask into the image's own alpha. The image must not be premultiplied yet, as only
// the alpha is changed and the colours are left alone; callers convert afterwards.
QImage WithAlpha(QImage image, const QImage& mask)
{
    // Without a usable mask the image comes back unchanged, so it is drawn unmasked rather than
    // lost.
    if (image.isNull() || mask.isNull())
        return image;
    // The mask is fitted to the image, so a mask finer than its image loses detail.
    const QImage alpha = mask.size() == image.size() ? mask : mask.scaled(image.size());
    for (int row = 0; row < image.height(); ++row) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(row));
        const uchar* level = alpha.constScanLine(row);
        // An alpha of 255 under a mask level of 128 gives 128, and a pixel that was already
        // transparent stays so.
        for (int column = 0; column < image.width(); ++column)
            pixel[column] = qRgba(qRed(pixel[column]), qGreen(pixel[column]), qBlue(pixel[column]),
                                  qAlpha(pixel[column]) * level[column] / 255);
    }
    return image;
}

} // namespace

void PageObjectCollector::drawImageMask(GfxState* state, Object*, Stream* str, int width, int height, bool invert,
                                        bool, bool)
{
    // A stencil has no colours of its own: its mask is laid over a picture filled with the current
    // fill colour.
    const QImage mask = ReadMask(str, width, height, invert, nullptr);
    if (mask.isNull())
        return;
    GfxRGB rgb;
    state->getFillRGB(&rgb);
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(ToColour(rgb));
    AddPicture(state, WithAlpha(image, mask).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void PageObjectCollector::drawImage(GfxState* state, Object*, Stream* str, int width, int height,
                                    GfxImageColorMap* colorMap, bool, const int* maskColors, bool)
{
    const QImage image = ReadImage(str, width, height, colorMap, maskColors);
    // A null image stays null through the conversion, and AddPicture then drops it.
    AddPicture(state, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void PageObjectCollector::drawMaskedImage(GfxState* state, Object*, Stream* str, int width, int height,
                                          GfxImageColorMap* colorMap, bool, Stream* maskStr, int maskWidth,
                                          int maskHeight, bool maskInvert, bool)
{
    QImage image = ReadImage(str, width, height, colorMap, nullptr);
    // The mask may have its own size, and it draws on the same pixel budget as the image.
    const QImage mask = ReadMask(maskStr, maskWidth, maskHeight, maskInvert, nullptr);
    AddPicture(state, WithAlpha(std::move(image), mask).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void PageObjectCollector::drawSoftMaskedImage(GfxState* state, Object*, Stream* str, int width, int height,
                                              GfxImageColorMap* colorMap, bool, Stream* maskStr, int maskWidth,
                                              int maskHeight, GfxImageColorMap* maskColorMap, bool)
{
    QImage image = ReadImage(str, width, height, colorMap, nullptr);
    // Here the mask's grey levels give partial transparency, read through its own colour map.
    const QImage mask = ReadMask(maskStr, maskWidth, maskHeight, false, maskColorMap);
    AddPicture(state, WithAlpha(std::move(image), mask).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void PageObjectCollector::setSoftMask(GfxState*, const double*, bool, Function*, GfxColor*)
{
    // The soft mask is not applied: what is drawn under it is collected as if it were not there,
    // and the loss is reported.
    ReportOnce(CErrorHandler::Transparency);
}

void PageObjectCollector::updateBlendMode(GfxState* state)
{
    // Other blend modes are only reported; the objects are still collected, without their mode.
    if (state->getBlendMode() != gfxBlendNormal)
        ReportOnce(CErrorHandler::Transparency);
}

} // namespace VorelPdfImport
