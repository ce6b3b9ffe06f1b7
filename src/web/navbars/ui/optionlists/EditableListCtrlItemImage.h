#pragma once

#include <memory>

#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "ui/controls/EditableListCtrlItemBasic.h"

class WebExportInfo;

// An image row: its own reference to the picture, its own export info and
// size, edited in the picture dialog.
class EditableListCtrlItemImage : public EditableListCtrlItemBasic
{
public:
    EditableListCtrlItemImage(const CString& label, VorelGDI::DocResource* picture, const WebExportInfo* info,
                              bool sizeEditable, bool useOriginalSize, int width, int height);
    ~EditableListCtrlItemImage() override;

    // The picture file's title.
    CString GetValue() const override;
    bool BeginEdit(int row) override;

    VorelGDI::DocResource* GetPicture() const { return m_pPicture.get(); }
    const WebExportInfo* GetExportInfo() const { return m_pInfo.get(); }
    bool UsesOriginalSize() const { return m_bUseOriginalSize; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

private:
    Kernel::CPtr<VorelGDI::DocResource> m_pPicture;
    std::unique_ptr<WebExportInfo> m_pInfo;
    bool m_bSizeEditable;
    bool m_bUseOriginalSize;
    int m_nWidth;
    int m_nHeight;
};
