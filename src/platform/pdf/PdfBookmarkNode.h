#pragma once

#include <QPointF>
#include <QString>

#include <vector>

// One bookmark of a file's outline with those below it.
struct PdfBookmarkNode
{
    QString title;
    // 1-based page of the file.
    int page = 1;
    // With a point the bookmark shows the page from there (points from the
    // top left), otherwise the whole page.
    bool hasPoint = false;
    QPointF point;
    bool open = false;
    std::vector<PdfBookmarkNode> children;
};
