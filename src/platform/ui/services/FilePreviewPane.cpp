#include "platform/ui/services/FilePreviewPane.h"

#include <QMetaObject>
#include <QPixmap>

#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT kLoadingPreview = 2019;
constexpr UINT kNoPreview = 2020;
// The pane's room for the picture, in pixels.
constexpr int kPaneWidth = 150;
constexpr int kPaneHeight = 188;
// The pane's control id, by which the road tests find it.
constexpr int kPreviewControl = 26637;

} // namespace

FilePreviewPane::FilePreviewPane(FilePreviewGetter::Maker maker, QWidget* parent) : QLabel(parent)
{
    setObjectName(QString::number(kPreviewControl));
    setAlignment(Qt::AlignCenter);
    setFixedSize(kPaneWidth, kPaneHeight);
    setFrameShape(QFrame::StyledPanel);
    setText(LoadResString(kNoPreview).ToQString());
    // The worker only asks the pane, on the pane's thread, to take it.
    m_pGetter = std::make_unique<FilePreviewGetter>(std::move(maker), [this] {
        QMetaObject::invokeMethod(this, [this] { TakePreview(); }, Qt::QueuedConnection);
    });
}

FilePreviewPane::~FilePreviewPane()
{
    m_pGetter->Stop();
}

void FilePreviewPane::ShowPreviewOf(const QString& path)
{
    m_shown = QImage();
    setPixmap(QPixmap());
    setText(LoadResString(kLoadingPreview).ToQString());
    m_pGetter->RequestPreview(CString(path));
}

void FilePreviewPane::TakePreview()
{
    const std::optional<QImage> preview = m_pGetter->TakePreview();
    // A late message finds the newest preview taken already.
    if (!preview)
        return;
    m_shown = *preview;
    if (m_shown.isNull()) {
        setPixmap(QPixmap());
        setText(LoadResString(kNoPreview).ToQString());
        return;
    }
    const QSize room = contentsRect().size();
    setPixmap(QPixmap::fromImage(m_shown.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
