#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include "platform/ui/AlbumItem.h"

namespace VorelUiGdi::Album {

// An album item that stands for a file: its strings, the summary values
// shown in the detail levels, and the preview picture, none until one is
// set (the album then draws its placeholder).
class PhotowellItem : public AlbumItem
{
public:
    // What the detail levels show of the file.
    struct Summary
    {
        QString type;
        qint64 size = 0;
        int pages = 0;
        QDateTime created;
        QDateTime modified;
    };

    PhotowellItem() = default;
    PhotowellItem(const PhotowellItem& other);
    PhotowellItem& operator=(const PhotowellItem& other);
    ~PhotowellItem() override;

    const QString& GetPath() const { return m_strPath; }
    void SetPath(const QString& path) { m_strPath = path; }
    const QString& GetFile() const { return m_strFile; }
    void SetFile(const QString& file) { m_strFile = file; }
    const QString& GetFileName() const { return m_strFileName; }
    void SetFileName(const QString& name) { m_strFileName = name; }
    const QString& GetFileTitle() const { return m_strFileTitle; }
    void SetFileTitle(const QString& title) { m_strFileTitle = title; }
    // Path, file name and title from one full path; the summary's type, size
    // and dates from the file as it is on the disc.
    void SetFromFile(const QString& path);

    const Summary& GetSummary() const { return m_summary; }
    void SetSummary(const Summary& summary) { m_summary = summary; }
    Summary& Details() { return m_summary; }

    // Null until a preview is set.
    const QImage& GetPreview() const { return m_preview; }
    void SetPreview(const QImage& preview, bool opaque);
    bool IsOpaque() const { return m_bOpaque; }
    // Whether a preview was looked for and found; a background pass skips
    // items that have one.
    bool GetHasPreview() const { return m_bHasPreview; }
    void SetHasPreview(bool has) { m_bHasPreview = has; }

    QString GetTooltip() const override;
    bool HasPreview() const override { return !m_preview.isNull(); }
    void Draw(QPainter& painter, const AlbumItemLayout& layout, const AlbumContentHelper& content) const override;

protected:
    // The preview or the placeholder into the image box.
    void DrawPicture(QPainter& painter, const AlbumItemLayout& layout, const AlbumContentHelper& content) const;
    // The preview's size, or the placeholder's without one.
    QSize PictureSize(const AlbumContentHelper& content) const;

private:
    QString m_strPath;
    QString m_strFile;
    QString m_strFileName;
    QString m_strFileTitle;
    Summary m_summary;
    QImage m_preview;
    bool m_bOpaque = true;
    bool m_bHasPreview = false;
};

} // namespace VorelUiGdi::Album
