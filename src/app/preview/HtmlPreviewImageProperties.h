#pragma once

#include <QString>
#include <QVariantMap>

// What a picture in the previewed page says of itself; each value only
// when the page gives it.
struct HtmlPreviewImageProperties
{
    bool found = false;
    QString file;  // the picture's address
    qint64 fileSize = -1;
    int width = -1;
    int height = -1;
    QString id;
    QString title;
    QString alt;

    // From the answer of the element script; the size is read from the
    // disk for a file inside the folder.
    static HtmlPreviewImageProperties FromScript(const QVariantMap& answer, const QString& folder);
    // The address as the user should see it: a file inside the folder as
    // its path within the site.
    static QString ShownFile(const QString& address, const QString& folder);
};
