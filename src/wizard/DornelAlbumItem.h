#pragma once

#include <QSize>
#include <QString>

#include "platform/ui/PhotowellItem.h"

// One document of a start-up page's album. Built from its strings it finds
// its preview at once: the compound file's stored preview, a preview of an
// older document, the package's preview, in that order, for the file and
// then for the path; without any, a path that is no file shows the
// desktop's icon for it.
class DornelAlbumItem : public VorelUiGdi::Album::PhotowellItem
{
public:
    static constexpr int kOldPreviewSide = 100;
    static constexpr int kIconSide = 32;

    DornelAlbumItem() = default;
    // name, file, title and path as their base strings; the preview is
    // looked for at once.
    DornelAlbumItem(const QString& name, const QString& file, const QString& title, const QString& path);
    DornelAlbumItem(const DornelAlbumItem& other) = default;
    DornelAlbumItem& operator=(const DornelAlbumItem& other) = default;
    ~DornelAlbumItem() override;

    // Each answers whether a preview was set.
    bool LoadStoragePreview(const QString& path);
    bool LoadOldDocumentPreview(const QString& path);
    bool LoadPackagePreview(const QString& path);
    // The size an older document's preview is scaled to: 100 on its longer
    // side, its proportions kept.
    static QSize ScaledOldPreviewSize(const QSize& size);

    void Draw(QPainter& painter, const VorelUiGdi::Album::AlbumItemLayout& layout,
              const VorelUiGdi::Album::AlbumContentHelper& content) const override;

private:
    void ResolvePreview();
    void SetPathStrings(const QString& path);
};
