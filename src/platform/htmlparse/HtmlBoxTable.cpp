/*
 * Looks up laid-out boxes by element and child number, and builds such a table from tab-separated
 * text. FromText goes line by line and chooses by the first field; positions and sizes pass
 * through Coordinate, name=value pairs through ReadStyle. A later line for the same element or
 * text child replaces the earlier one.
 */
#include "platform/htmlparse/HtmlBoxTable.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace
{
// Layout coordinates stay well inside LONG so that sums of boxes never wrap.
constexpr double kLimit = 1000000.0;

LONG Coordinate(const QByteArray& field)
{
    bool ok = false;
    double value = field.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    // Clamped before the cast, because converting a double outside LONG's range is undefined.
    return LONG(std::clamp(value, -kLimit, kLimit));
}

COLORREF Colour(const QByteArray& text, bool* ok)
{
    *ok = text.size() == 7 && text.startsWith('#');
    if (!*ok)
        return 0;
    uint rgb = text.mid(1).toUInt(ok, 16);
    // COLORREF keeps red in the low byte, so red and blue change places: #102030 becomes 0x302010.
    return COLORREF(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

// Unknown names are ignored. A size, spacing or colour that does not read leaves the box as it
// was, but a weight or align that does not read becomes 0, which is what toInt gives on failure.
void ReadStyle(HtmlBox& box, const QByteArray& name, const QByteArray& value)
{
    bool ok = false;
    if (name == "face")
        box.face = QString::fromUtf8(value);
    else if (name == "weight")
        box.weight = std::clamp(value.toInt(), 0, 1000);
    else if (name == "italic")
        box.italic = value == "1";
    else if (name == "underline")
        box.underline = value == "1";
    else if (name == "size") {
        double size = value.toDouble(&ok);
        if (ok && std::isfinite(size))
            box.sizePx = std::clamp(size, 0.0, 10000.0);
    } else if (name == "spacing") {
        double spacing = value.toDouble(&ok);
        if (ok && std::isfinite(spacing))
            box.letterSpacing = std::clamp(spacing, -1000.0, 1000.0);
    } else if (name == "colour") {
        COLORREF colour = Colour(value, &ok);
        if (ok)
            box.colour = colour;
    } else if (name == "background") {
        COLORREF colour = Colour(value, &ok);
        // The flag is set only along with a colour that was read, so the default white is not
        // taken for a stated background.
        if (ok) {
            box.background = colour;
            box.hasBackground = true;
        }
    } else if (name == "image")
        box.backgroundImage = QString::fromUtf8(value);
    else if (name == "align")
        box.textAlign = std::clamp(value.toInt(), 0, 4);
    else if (name == "hidden")
        box.hidden = value == "1";
    else if (name == "positioned")
        box.positioned = value == "1";
}
} // namespace

// The pointer leads into the hash, so it must not be kept across a later SetElement.
const HtmlBox* HtmlBoxTable::Element(int index) const
{
    auto it = m_elements.constFind(index);
    return it == m_elements.constEnd() ? nullptr : &it.value();
}

CRect HtmlBoxTable::Text(int element, int child) const
{
    return m_texts.value(Key(element, child));
}

HtmlBoxTable HtmlBoxTable::FromText(const QByteArray& text)
{
    HtmlBoxTable table;
    for (const QByteArray& line : text.split('\n')) {
        // Trimming removes the carriage return of a CRLF line, and trailing tabs too, so empty
        // fields at the end do not count towards the sizes required below.
        QList<QByteArray> fields = line.trimmed().split('\t');
        if (fields.isEmpty())
            continue;
        const QByteArray& kind = fields.front();
        if (kind == "page" && fields.size() >= 3) {
            table.m_pageSize = CSize(std::max<LONG>(0, Coordinate(fields[1])), std::max<LONG>(0, Coordinate(fields[2])));
        } else if (kind == "e" && fields.size() >= 6) {
            bool ok = false;
            int index = fields[1].toInt(&ok);
            if (!ok)
                continue;
            HtmlBox box;
            LONG left = Coordinate(fields[2]);
            LONG top = Coordinate(fields[3]);
            // Negative sizes count as 0, so right is never less than left: left 10 with width -5
            // gives right 10.
            box.box = CRect(left, top, left + std::max<LONG>(0, Coordinate(fields[4])),
                            top + std::max<LONG>(0, Coordinate(fields[5])));
            for (qsizetype i = 6; i < fields.size(); ++i) {
                qsizetype equals = fields[i].indexOf('=');
                // A pair needs a name before the equals sign. Only the first sign splits, so an
                // image address may contain more of them.
                if (equals > 0)
                    ReadStyle(box, fields[i].left(equals), fields[i].mid(equals + 1));
            }
            table.m_elements.insert(index, box);
        } else if (kind == "t" && fields.size() >= 7) {
            bool okElement = false, okChild = false;
            int element = fields[1].toInt(&okElement);
            int child = fields[2].toInt(&okChild);
            if (!okElement || !okChild)
                continue;
            LONG left = Coordinate(fields[3]);
            LONG top = Coordinate(fields[4]);
            table.SetText(element, child, CRect(left, top, left + std::max<LONG>(0, Coordinate(fields[5])),
                                                top + std::max<LONG>(0, Coordinate(fields[6]))));
        }
    }
    return table;
}
