/*
 * Scales pictures while a modeless window shows the progress. ResampleBitmap turns scale factors
 * into a pixel size, ResampleBitmapTo chooses the filter and its radius, and Resample computes the
 * pixels as a callback of CreateResizedClone. Resample handles pending events between blocks of
 * rows, which is how a click on Cancel gets through. The cancel mark is never cleared, so once it
 * is set the same window refuses later pictures too.
 */
#include "dialogs/ImageResampleProgressDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "dialogs/WebImageResampleDlg.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/IBitmapResampler.h"
#include "platform/gdi/bitmaps/ResizedClone.h"
#include "platform/raster/CRasterBands.h"
#include "platform/raster/CResampler.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"

ImageResampleProgressDlg::ImageResampleProgressDlg(int count, QWidget* parent)
    : QDialog(parent), m_pRows(new QProgressBar(this))
{
    // The picture bar is made for two or more pictures; otherwise m_pPictures stays null and
    // Resample skips it.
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
    // Lets the window paint now, before the caller starts long work without returning to the event
    // loop.
    QApplication::processEvents();
}

ImageResampleProgressDlg::~ImageResampleProgressDlg() = default;

// The Cancel button, the Esc key and the window's close box all arrive here. Not calling the base
// class keeps the window and its bars in place while Resample unwinds.
void ImageResampleProgressDlg::reject()
{
    // The window stays until its owner is done; Cancel only marks it.
    m_bCancelled = true;
}

bool ImageResampleProgressDlg::Resample(const VorelGDI::IBitmapResampler& resampler, const QImage& source,
                                        QImage& destination)
{
    // A QImage that could not be allocated is null, so this is reported as a lack of memory.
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
    std::vector<double> rowY(static_cast<std::size_t>(height));
    // With 100 source rows onto 40 new ones the step is 2.5 and the centres are 1.25, 3.75 and so
    // on up to 98.75. They are worked out ahead because a band may start at any row.
    double y = stepY / 2;
    for (double& centre : rowY) {
        centre = y;
        y += stepY;
    }
    // Rows go in blocks that the raster bands share among the cores; the
    // window answers and Cancel is seen between blocks.
    const int bandRows = CRasterBands::RowsPerBand(width);
    // With 16 rows a band and 8 threads a block is 128 rows, so 300 rows end at 128, 256 and 300.
    // The lower limit of 1 keeps a thread limit of zero from giving an empty block, with which the
    // loop would never advance.
    const int blockRows = bandRows * std::max(1, CRasterBands::ThreadLimit());
    for (int first = 0; first < height; first += blockRows) {
        QApplication::processEvents();
        if (m_bCancelled || resampler.IsAborted())
            return false;
        const int last = std::min(height, first + blockRows);
        // The band's bounds count from the start of the block, so first is added to get the real
        // row.
        CRasterBands::For(last - first, bandRows, [&](int begin, int end) {
            for (int row = first + begin; row < first + end; ++row) {
                // Writing whole QRgb values requires a destination with 32 bits a pixel.
                auto* line = reinterpret_cast<QRgb*>(destination.scanLine(row));
                double x = stepX / 2;
                for (int column = 0; column < width; ++column) {
                    line[column] = resampler.Sample(source, x, rowY[static_cast<std::size_t>(row)]);
                    x += stepX;
                }
            }
        });
        m_pRows->setValue(last);
    }
    // Reached only when all rows are done, so a cancelled picture does not move the picture bar.
    if (m_pPictures)
        m_pPictures->setValue(m_pPictures->value() + 1);
    return true;
}

Kernel::CPtr<VorelGDI::CBitmap> ImageResampleProgressDlg::ResampleBitmap(VorelGDI::BitmapResource& bitmap,
                                                                         double scaleX, double scaleY, int method)
{
    const Kernel::CPtr<VorelGDI::CBitmap> picture = bitmap.GetBitmap(true);
    const auto* source = dynamic_cast<const VorelGDI::CLtBitmap*>(picture.get());
    // The cast gives null for another kind of bitmap, which ends here like an invalid one.
    if (!source || !source->IsValid())
        return nullptr;
    const QImage& pixels = source->GetImage();
    // A width of 101 at 0.5 is 50.5 and becomes 51. A result of 0 is possible for tiny scales and
    // is raised to 1 by ResampleBitmapTo.
    return ResampleBitmapTo(bitmap, int(std::floor(pixels.width() * scaleX + 0.5)),
                            int(std::floor(pixels.height() * scaleY + 0.5)), method);
}

Kernel::CPtr<VorelGDI::CBitmap> ImageResampleProgressDlg::ResampleBitmapTo(VorelGDI::BitmapResource& bitmap,
                                                                           int width, int height, int method)
{
    const Kernel::CPtr<VorelGDI::CBitmap> picture = bitmap.GetBitmap(true);
    const auto* source = dynamic_cast<const VorelGDI::CLtBitmap*>(picture.get());
    if (!source || !source->IsValid())
        return nullptr;
    const QImage& pixels = source->GetImage();
    width = std::clamp(width, 1, WebImageResampleDlg::kMaximumPixels);
    height = std::clamp(height, 1, WebImageResampleDlg::kMaximumPixels);
    // Bilinear serves any method value not named in the switch. The reach is the filter's radius
    // in source pixels when the size does not shrink.
    int filter = CResampler::Bilinear;
    double reach = 1;
    switch (method) {
    case WebImageResampleDlg::MethodNearest:
        filter = CResampler::Nearest;
        reach = 0.5;
        break;
    case WebImageResampleDlg::MethodBicubic:
        filter = CResampler::Bicubic;
        reach = 2;
        break;
    case WebImageResampleDlg::MethodLanczos3:
        filter = CResampler::Lanczos3;
        reach = 3;
        break;
    default:
        break;
    }
    // Made smaller, each new pixel gathers the whole stretch of source
    // pixels it stands for.
    const double shrink =
        std::max(1.0, std::max(double(pixels.width()) / width, double(pixels.height()) / height));
    // One radius serves both directions, so the stronger reduction decides. From 4000 x 3000 to
    // 1000 x 1500 the ratios are 4 and 2, and bicubic asks for 2 * 4 = 8, cut to MaxRadius if that
    // is less. Nearest keeps 0.5, as it takes one pixel and gathers none.
    const double radius =
        filter == CResampler::Nearest ? reach : std::min(reach * shrink, CResampler::MaxRadius);
    const std::shared_ptr<CResampler> resampler =
        CResampler::Create(filter, &radius, CResampler::AlphaPremultiplied, CResampler::EdgeClamp, nullptr);
    if (!resampler)
        return nullptr;
    // The pixel loop is passed in as a callback so that this window's bars and Cancel apply to it.
    return VorelGDI::CreateResizedClone(
        *source, width, height, *resampler,
        [this](const VorelGDI::IBitmapResampler& filter, const QImage& from, QImage& to) {
            return Resample(filter, from, to);
        });
}
