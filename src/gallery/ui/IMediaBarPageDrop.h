#pragma once

#include <QPoint>

class CAlbumImage;
class CView;

// What the media bar asks of the page while one of its pictures is dragged
// out of the strip: the object under the pointer that would take it is
// highlighted, and the drop goes to that object or onto the page as a new
// picture. The application, which knows its views, provides it.
class IMediaBarPageDrop
{
public:
    virtual ~IMediaBarPageDrop() = default;

    // The pointer at a screen point over the view.
    virtual void DragOver(CView* view, const QPoint& screen) = 0;
    // The picture dropped at a screen point over the view, with the flags it
    // carries for this drop; true when something took it or it was placed.
    virtual bool Drop(CView* view, CAlbumImage& image, const QPoint& screen) = 0;
    // The highlighted object is forgotten, without drawing: the document
    // changed and it may have gone.
    virtual void ForgetHighlight() = 0;
};
