#pragma once

#include <QString>

#include <atomic>
#include <memory>

#include "platform/kernel/CPtr.h"
#include "platform/ui/grids/CGridCategoryCell.h"
#include "ui/previews/DocumentSpreadPreviewThreadInterface.h"

class DocumentSpreadPreviewThread;
class Spread;
class WebTemplateSpreadCell;

// Told, on the UI thread, when a spread cell's picture is ready.
class WebTemplateSpreadCellListener
{
public:
    virtual ~WebTemplateSpreadCellListener() = default;
    virtual void OnSpreadPreviewReady(WebTemplateSpreadCell* cell) = 0;
};

// One spread of a design template in the template spread chooser: its
// picture, drawn in the background at the first painting, over a check box
// and its name; a click anywhere on the cell ticks or clears the box.
class WebTemplateSpreadCell : public VorelUiGdi::CGridCategoryCell, public DocumentSpreadPreviewThreadInterface
{
public:
    static constexpr int kPreviewSize = 400;
    static constexpr int kCheckSize = 13;

    // The spread stays unchanged while its picture is drawn.
    WebTemplateSpreadCell(Spread* spread, WebTemplateSpreadCellListener* listener, bool renderOnFirstPaint);
    ~WebTemplateSpreadCell() override;

    bool IsChecked() const { return m_bChecked; }
    void SetChecked(bool checked) { m_bChecked = checked; }
    void SetName(const QString& name);
    const QString& GetName() const { return m_strName; }
    Spread* GetSpread() const { return m_pSpread; }
    bool HasStartedThread() const { return m_pThread != nullptr; }
    bool IsRenderPending() const { return m_bRenderPending; }
    // The picture once drawn (24 bits per pixel); null before.
    Kernel::CPtr<VorelGDI::CLtBitmap> GetBitmap() const;

    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;
    // The press on the cell: toggles the box; the new state.
    bool OnLButtonDown();

    // Tells the drawing thread to stop without waiting for it (the cell's
    // end waits), so that many cells stop together.
    void StopThread();

    // On the drawing thread.
    void OnAllDone() override;

private:
    void Ready();

    bool m_bChecked = true;
    bool m_bDrawBackgrounds = true;
    bool m_bRenderPending = true;
    bool m_bRenderOnFirstPaint;
    QString m_strName;
    Spread* m_pSpread;
    std::unique_ptr<DocumentSpreadPreviewThread> m_pThread;
    Kernel::CPtr<VorelGDI::CLtBitmap> m_pBitmap;
    std::atomic<bool> m_bReady{false};
    // Raised by the drawing thread once its picture is written; read where
    // the picture is taken over, so the hand-over does not rest on the
    // event queue alone.
    std::atomic<bool> m_bDrawn{false};
    WebTemplateSpreadCellListener* m_pListener;
    // Lets a report posted from the thread find out the cell is gone.
    std::shared_ptr<WebTemplateSpreadCell*> m_pAlive;
};
