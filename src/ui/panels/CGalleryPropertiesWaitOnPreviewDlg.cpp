/*
 * Runs a gallery item for a set number of timer ticks behind a progress bar, then stops it,
 * renders its preview and closes with IDOK.
 */
#include "ui/panels/CGalleryPropertiesWaitOnPreviewDlg.h"

#include <QTimerEvent>

#include "document/designgallery/GalleryItem.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT kTitle = 7130;
}

CGalleryPropertiesWaitOnPreviewDlg::CGalleryPropertiesWaitOnPreviewDlg(DornelDoc* document, GalleryItem* item,
                                                                       UINT textId, int ticks, QWidget* parent)
    : VUIModalProgressDlg(LoadResString(kTitle).ToQString(), LoadResString(textId).ToQString(), ticks + 1, parent),
      m_pDocument(document), m_pItem(item), m_nTickCount(ticks)
{
    // The dialog keeps its own reference until the destructor, so the item outlives the wait even
    // if others release it.
    if (m_pItem)
        m_pItem->AddRef();
}

CGalleryPropertiesWaitOnPreviewDlg::~CGalleryPropertiesWaitOnPreviewDlg()
{
    if (m_nTimer)
        killTimer(m_nTimer);
    if (m_pItem)
        m_pItem->Release();
}

BOOL CGalleryPropertiesWaitOnPreviewDlg::OnInitDialog()
{
    if (m_pItem)
        m_pItem->SetPlaying(true);
    m_nTimer = startTimer(kTickMilliseconds);
    return TRUE;
}

void CGalleryPropertiesWaitOnPreviewDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nTimer)
        OnTimer();
}

void CGalleryPropertiesWaitOnPreviewDlg::OnTimer()
{
    ++m_nTicks;
    // With a count of 3, ticks 1 and 2 only move the bar and tick 3 finishes.
    if (m_nTicks < m_nTickCount) {
        SetStep(m_nTicks);
        return;
    }
    // Stopped first, so no further tick arrives during rendering or closing.
    if (m_nTimer) {
        killTimer(m_nTimer);
        m_nTimer = 0;
    }
    if (m_pItem) {
        m_pItem->SetPlaying(false);
        m_pItem->RenderPreviewAlways(m_pDocument);
    }
    EndDialog(IDOK);
}
