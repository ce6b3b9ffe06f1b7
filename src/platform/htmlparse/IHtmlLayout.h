#pragma once

#include <QByteArray>
#include <QString>

#include "platform/htmlparse/HtmlBoxTable.h"

class IHtmlPageSource;

// Lays a page out and reports its boxes: the HTML given numbers its
// elements (HtmlElementTree::IndexAttribute), and the table answers by those
// numbers. Whatever the page refers to comes only from the source.
class IHtmlLayout
{
public:
    virtual ~IHtmlLayout() = default;
    // An empty table when the page could not be laid out.
    virtual HtmlBoxTable Layout(const QByteArray& numberedHtml, const QString& baseAddress, int width, int height,
                                IHtmlPageSource* source) = 0;
    // The layout engine's major version.
    virtual int MajorVersion() const = 0;
};
