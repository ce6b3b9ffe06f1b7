#pragma once

#include <QDialog>

#include <memory>

class QImage;
class QProgressBar;

namespace VorelGDI {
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
