#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

namespace VorelGDI {
class CColourMapper;
class CGDIMetafile;
}

// The colour mapper's preview: the picture drawn into the whole area
// through its own copy of the mapping.
class MetaFilePreview : public QWidget
{
    Q_OBJECT

public:
    explicit MetaFilePreview(QWidget* parent = nullptr);
    ~MetaFilePreview() override;

    // The picture is not owned; it is drawn at once.
    void SetMetafile(const VorelGDI::CGDIMetafile* metafile, const VorelGDI::CColourMapper& mapper);
    // Draws again with a copy of the mapping.
    void Render(const VorelGDI::CColourMapper& mapper);

    // What the preview shows, at its size.
    const QImage& GetImage() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Draw();

    const VorelGDI::CGDIMetafile* m_pMetafile = nullptr;
    std::unique_ptr<VorelGDI::CColourMapper> m_pMapper;
    QImage m_image;
};
