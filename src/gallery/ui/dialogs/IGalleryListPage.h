#pragma once

// What the images page holding a gallery list answers for it.
class IGalleryListPage
{
public:
    virtual ~IGalleryListPage() = default;
    // The thumbnail column is now this wide (pixels): the zoom follows.
    virtual void SetZoomFromThumbSize(int width) = 0;
    // The list's rows or marks changed: the editor's buttons follow.
    virtual void NotifyEditor() = 0;
};
