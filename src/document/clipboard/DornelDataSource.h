#pragma once

#include "platform/common/clipboard/COleDataSource.h"

class DornelDoc;
class Selection;

// The data of a drag of page objects: our package, written only when the
// drop asks for it.
class DornelDataSource : public COleDataSource
{
    DECLARE_DYNCREATE(DornelDataSource)

public:
    DornelDataSource();
    explicit DornelDataSource(Selection* selection);
    ~DornelDataSource() override;

    // Offers our format for rendering on demand, when there is a selection.
    void DelayRenderNative();
    // Offers the selection's picture (CF_DIB as PNG) for other programs,
    // rendered on demand, when there is a selection.
    void DelayRenderPicture();

    Selection* GetSelection() const { return m_pSelection; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    // With owned data the source deletes the selection and the document.
    void SetOwnsData(bool owns) { m_bOwnsData = owns; }
    bool GetForceEmbed() const { return m_bForceEmbed; }
    void SetForceEmbed(bool forceEmbed) { m_bForceEmbed = forceEmbed; }

protected:
    bool OnRenderFileData(CLIPFORMAT format, CFile* file) override;
    bool OnRenderData(CLIPFORMAT format, QByteArray& data) override;

private:
    Selection* m_pSelection = nullptr;
    DornelDoc* m_pDocument = nullptr;
    bool m_bOwnsData = false;
    bool m_bForceEmbed = false;
};
