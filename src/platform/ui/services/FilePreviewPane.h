#pragma once

#include <QLabel>

#include <memory>

#include "platform/ui/services/FilePreviewGetter.h"

// The preview pane of a file dialog: "Loading Preview" while the picture
// of the file last chosen is made, then the picture scaled to fit, or "No
// Preview".
class FilePreviewPane : public QLabel
{
    Q_OBJECT

public:
    FilePreviewPane(FilePreviewGetter::Maker maker, QWidget* parent = nullptr);
    ~FilePreviewPane() override;

    void ShowPreviewOf(const QString& path);
    // The picture shown, null while a text is shown.
    const QImage& GetShownPreview() const { return m_shown; }

private:
    void TakePreview();

    QImage m_shown;
    std::unique_ptr<FilePreviewGetter> m_pGetter;
};
