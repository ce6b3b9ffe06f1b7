#pragma once

#include <QImage>
#include <QListWidget>

#include <optional>
#include <vector>

#include "settings/PhotoCDLibrary.h"

// The thumbnails of a Photo CD overview in a grid, each loaded from the
// disc the first time it is drawn and kept.
class DNMcGalleryLb : public QListWidget
{
    Q_OBJECT

public:
    // The handle belongs to the gallery dialog.
    DNMcGalleryLb(PhotoCDLibrary& library, const PhotoCDLibrary::Handle* overview, QWidget* parent = nullptr);

    void ResetContent();
    // One item, and one empty place in the cache, per overview image.
    void Fill(int count);
    // The columns and rows shown at once.
    void SetArraySize(int columns, int rows);
    // The thumbnail of the item; null for an index the overview does not
    // have, or one that does not decode (then not kept).
    QImage GetThumbnail(int index);
    bool IsLoaded(int index) const;

private:
    PhotoCDLibrary& m_library;
    const PhotoCDLibrary::Handle* m_pOverview;
    std::vector<std::optional<QImage>> m_thumbnails;
    int m_nColumns = 3;
    int m_nRows = 4;
};
