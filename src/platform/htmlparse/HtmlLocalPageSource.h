#pragma once

#include "platform/htmlparse/IHtmlPageSource.h"

// Pages and resources from local files only: a path or a file address, and
// for resources only files inside the folder tree of the first page read.
class HtmlLocalPageSource : public IHtmlPageSource
{
public:
    bool FetchPage(const QString& address, QByteArray& bytes, QString& finalAddress, QString& error) override;
    bool FetchResource(const QString& address, QByteArray& bytes, QString& mimeType) override;

    // The local path of an address, empty when it names no local file.
    static QString LocalPath(const QString& address);

private:
    QString m_root;  // canonical folder of the first page
};
