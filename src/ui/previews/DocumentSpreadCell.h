#pragma once

#include <QString>

#include <atomic>
#include <memory>

#include "platform/ui/grids/CGridCategoryCell.h"
#include "ui/previews/DocumentPreviewThreadInterface.h"

class DocumentPreviewThread;
class VCFFBitmapPreview;

namespace VorelUiGdi {
class CGridCategoryCtrl;
}

// A site file in a picker's grid: its stored preview (read in the
// background at the first painting) over its display name.
class DocumentSpreadCell : public VorelUiGdi::CGridCategoryCell, public DocumentPreviewThreadInterface
{
public:
    DocumentSpreadCell(const QString& path, const QString& name, int ownerValue, bool smooth = true);
    ~DocumentSpreadCell() override;

    const QString& GetPath() const { return m_strPath; }
    int GetOwnerValue() const { return m_nOwnerValue; }
    bool IsPreviewReady() const { return m_bReady.load(); }
    bool HasStartedThread() const { return m_pThread != nullptr; }

    // The grid's cell of that file (letter case aside) and where it
    // stands; null when the grid has none.
    static DocumentSpreadCell* FindInGrid(const VorelUiGdi::CGridCategoryCtrl& grid, const QString& path,
                                          int& section, int& index);
    // Whether every cell of the grid that began reading its preview has it.
    static bool AreStartedPreviewsRead(const VorelUiGdi::CGridCategoryCtrl& grid);

    void Draw(QPainter& painter, const QRect& cellRect, bool selected) override;
    // On the reading thread: the grid is asked to repaint the cell on its
    // own thread.
    void OnPreviewReady(DocumentPreviewThread* thread) override;

private:
    int m_nOwnerValue;
    std::atomic<bool> m_bReady{false};
    QString m_strPath;
    QString m_strName;
    bool m_bSmooth;
    std::unique_ptr<DocumentPreviewThread> m_pThread;
    std::unique_ptr<VCFFBitmapPreview> m_pPreview;
};
