#pragma once

#include <QByteArray>
#include <QString>

// Where the walk's pages and the layout's resources come from. The crawl's
// fetcher implements it with its limits; HtmlLocalPageSource reads files.
class IHtmlPageSource
{
public:
    virtual ~IHtmlPageSource() = default;
    // A page to walk: its bytes and the address they came from after
    // redirects. False with the reason in error.
    virtual bool FetchPage(const QString& address, QByteArray& bytes, QString& finalAddress, QString& error) = 0;
    // A resource the page refers to (picture, style sheet), only when the
    // source already holds it or may fetch it; false leaves it out of the
    // layout.
    virtual bool FetchResource(const QString& address, QByteArray& bytes, QString& mimeType) = 0;
};
