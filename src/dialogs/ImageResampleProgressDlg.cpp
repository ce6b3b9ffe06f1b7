#include "dialogs/ImageResampleProgressDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/IBitmapResampler.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

ImageResampleProgressDlg::ImageResampleProgressDlg(int count, QWidget* parent)
    : QDialog(parent), m_pRows(new QProgressBar(this))
{
    const bool several = count >= 2;
    setObjectName(QString::number(several ? kSeveralTemplate : kOneTemplate));
    setWindowTitle(several ? QStringLiteral("Resampling Images...") : QStringLiteral("Resampling Image..."));
    auto* layout = new QVBoxLayout(this);
    if (several) {
        layout->addWidget(new QLabel(QStringLiteral("Performing image resample.\nPlease wait."), this));
        m_pPictures = new QProgressBar(this);
        m_pPictures->setRange(0, count);
        m_pPictures->setValue(0);
        layout->addWidget(m_pPictures);
    }
    layout->addWidget(m_pRows);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* cancel = buttons->addButton(DialogText(IDS_BUTTON_CANCEL), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QString::number(IDCANCEL));
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
    layout->addWidget(buttons);
    setModal(false);
    show();
    QApplication::processEvents();
}

ImageResampleProgressDlg::~ImageResampleProgressDlg() = default;

void ImageResampleProgressDlg::reject()
{
    // The window stays until its owner is done; Cancel only marks it.
    m_bCancelled = true;
}

bool ImageResampleProgressDlg::Resample(const VorelGDI::IBitmapResampler& resampler, const QImage& source,
                                        QImage& destination)
{
    if (destination.isNull() || source.isNull()) {
        MessageBoxService::ShowText(kNoMemory, LoadResString(kNoMemory), MB_OK | MB_ICONWARNING, this);
        return false;
    }
    const int width = destination.width();
    const int height = destination.height();
    m_pRows->setRange(0, height);
    m_pRows->setValue(0);
    const double stepX = double(source.width()) / width;
    const double stepY = double(source.height()) / height;
    // Pixel centres: the source point under the middle of each new pixel.
    double y = stepY / 2;
    for (int row = 0; row < height; ++row) {
        QApplication::processEvents();
        if (m_bCancelled || resampler.IsAborted())
            return false;
        auto* line = reinterpret_cast<QRgb*>(destination.scanLine(row));
        double x = stepX / 2;
        for (int column = 0; column < width; ++column) {
            line[column] = resampler.Sample(source, x, y);
            x += stepX;
        }
        y += stepY;
        m_pRows->setValue(row + 1);
    }
    if (m_pPictures)
        m_pPictures->setValue(m_pPictures->value() + 1);
    return true;
}
