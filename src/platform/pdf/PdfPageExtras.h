#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// What a written page carries besides its drawing. Rectangles and points
// are in points from the page's top left corner, as the page was drawn.

struct PdfLink
{
    enum Kind
    {
        Web,    // address
        Page,   // 1-based page of the file, shown whole
        Anchor, // 1-based page of the file, at the point
    };
    Kind kind = Web;
    QRectF area;
    QString address;
    int page = 0;
    QPointF point;
};

struct PdfNote
{
    QRectF area;
    QString contents;
    QString author;
    // "comment", "help", "insert", "key", "paragraph", "newparagraph" or
    // "note".
    QByteArray icon = "note";
    bool open = false;
};

// A sound or film the page plays while it is shown.
struct PdfMedia
{
    QString path;
    QByteArray mimeType;
};

struct PdfPageExtras
{
    // Where the design is trimmed and how far its bleed reaches; empty for
    // the whole page.
    QRectF trimBox, bleedBox;
    // A transition keyword ("split", "fade", ...); empty for none.
    QByteArray transition;
    // Seconds before the next page; negative for none.
    double duration = -1;
    std::vector<PdfLink> links;
    std::vector<PdfNote> notes;
    // Started as the page opens; the media started by the previous page
    // (stopPrevious) is stopped first, and that of this page (stopOnClose)
    // when the file closes on this page.
    std::vector<PdfMedia> media;
    bool stopPreviousMedia = false;
    bool stopMediaOnClose = false;
    // Scripts run as the page opens, after the media actions.
    QStringList openScripts;
    // Transparency group colour space: "DeviceRGB" or "DeviceCMYK"; empty
    // for none.
    QByteArray transparencyGroup;
};
