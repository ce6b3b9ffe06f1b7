#pragma once

#include "ui/previews/PrintPreviewWnd.h"

// The page-setup dialogs' preview: the print preview, which may show a
// sample picture on a paper of its own instead.
class SetupPreviewWnd : public PrintPreviewWnd
{
    Q_OBJECT

public:
    explicit SetupPreviewWnd(QWidget* parent = nullptr);
    ~SetupPreviewWnd() override;

    void Draw() override;
    CSize GetPaperSize() const override;
    virtual void DrawPicture(QPainter& painter) const;

    // The paper in document units; picture 0 for none.
    void SetPrintInfo(DNDocPrintInfo* printInfo, VCPrinter* printer, int width, int height, UINT pictureId);
    UINT GetPictureId() const { return m_nPictureId; }

    static constexpr UINT kIdsPictureType = 5103;

private:
    UINT m_nPictureId = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
