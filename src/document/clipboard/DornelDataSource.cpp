/*
 * Holds a selection and renders it only when a format is requested. The DelayRender calls announce
 * formats, and the OnRender overrides later build the data from the same pointers. Selection and
 * document must therefore stay alive until the last rendering, unless the source owns them.
 */
#include "document/clipboard/DornelDataSource.h"

#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardManager.h"
#include "model/Selection.h"

IMPLEMENT_DYNCREATE(DornelDataSource, COleDataSource)

DornelDataSource::DornelDataSource() = default;

DornelDataSource::DornelDataSource(Selection* selection)
    : m_pSelection(selection),
      m_pDocument(selection ? dynamic_cast<DornelDoc*>(selection->GetDocument()) : nullptr)
{
}

DornelDataSource::~DornelDataSource()
{
    // The selection goes first, while the document it refers to still exists.
    if (m_bOwnsData) {
        delete m_pSelection;
        delete m_pDocument;
    }
}

void DornelDataSource::DelayRenderNative()
{
    if (!m_pSelection)
        return;
    // Registration must come before Native is read for the call below.
    ClipboardFormatIds::RegisterAll();
    DelayRenderFileData(ClipboardFormatIds::Native);
}

void DornelDataSource::DelayRenderPicture()
{
    if (m_pSelection)
        DelayRenderData(CF_DIB);
}

bool DornelDataSource::OnRenderFileData(CLIPFORMAT format, CFile* file)
{
    // The test against 0 keeps a zero format from matching an id not yet registered.
    if (format == ClipboardFormatIds::Native && format != 0 && m_pSelection && file)
        return ClipboardManager::WriteNativePackage(m_pDocument, *m_pSelection, *file, m_bForceEmbed);
    return COleDataSource::OnRenderFileData(format, file);
}

bool DornelDataSource::OnRenderData(CLIPFORMAT format, QByteArray& data)
{
    if (format == CF_DIB && m_pSelection)
        return ClipboardManager::RenderCopyPicture(m_pDocument, *m_pSelection, data);
    return COleDataSource::OnRenderData(format, data);
}
