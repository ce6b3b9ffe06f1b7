#pragma once

#include <QDialog>

#include <memory>

#include "platform/kernel/CPtr.h"

class QImage;
class QProgressBar;

namespace VorelGDI {
class BitmapResource;
class CBitmap;
class IBitmapResampler;
}

// The modeless window shown while pictures are resampled; it runs the
// pixel loop of each picture, row by row, and can be cancelled between
// rows. Two bars for several pictures (the pictures and the rows), one for
// a single picture.
class ImageResampleProgressDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr unsigned kSeveralTemplate = 20207;
    static constexpr unsigned kOneTemplate = 20208;
    static constexpr unsigned kNoMemory = 2335;

    // Shown at once.
    explicit ImageResampleProgressDlg(int count, QWidget* parent = nullptr);
    ~ImageResampleProgressDlg() override;

    // Fills the destination (its size already set) from the source through
    // the resampler; true when every row was done.
    bool Resample(const VorelGDI::IBitmapResampler& resampler, const QImage& source, QImage& destination);
    // A new bitmap of the picture's kind, depth and resolution, of the
    // picture's pixels scaled (each rounded half up, within 1 to 99,999) or
    // of the given pixel size, by the method value of the resample lists;
    // null when cancelled, short of memory or for a bitmap of another kind.
    Kernel::CPtr<VorelGDI::CBitmap> ResampleBitmap(VorelGDI::BitmapResource& bitmap, double scaleX,
                                                   double scaleY, int method);
    Kernel::CPtr<VorelGDI::CBitmap> ResampleBitmapTo(VorelGDI::BitmapResource& bitmap, int width, int height,
                                                     int method);
    bool IsCancelled() const { return m_bCancelled; }
    void Cancel() { m_bCancelled = true; }

    QProgressBar* GetPictureBar() const { return m_pPictures; }
    QProgressBar* GetRowBar() const { return m_pRows; }

protected:
    void reject() override;

private:
    QProgressBar* m_pPictures = nullptr;
    QProgressBar* m_pRows;
    bool m_bCancelled = false;
};
