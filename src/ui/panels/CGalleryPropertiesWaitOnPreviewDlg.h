#pragma once

#include "platform/ui/VUIModalProgressDlg.h"

class DornelDoc;
class GalleryItem;

// While a Flash design added to the gallery plays for a few seconds, so
// that its preview shows the movie under way rather than its first frame.
class CGalleryPropertiesWaitOnPreviewDlg : public VUIModalProgressDlg
{
    Q_OBJECT

public:
    static constexpr int kTickMilliseconds = 1000;

    CGalleryPropertiesWaitOnPreviewDlg(DornelDoc* document, GalleryItem* item, UINT textId, int ticks,
                                       QWidget* parent = nullptr);
    ~CGalleryPropertiesWaitOnPreviewDlg() override;

    // One second of playing: the bar moves, and at the last tick the movie
    // stops, the preview is drawn and the dialog ends.
    void OnTimer();
    int GetTicks() const { return m_nTicks; }

protected:
    BOOL OnInitDialog() override;
    void timerEvent(QTimerEvent* event) override;

private:
    DornelDoc* m_pDocument;
    // Held with a reference of its own.
    GalleryItem* m_pItem;
    int m_nTicks = 0;
    int m_nTickCount;
    int m_nTimer = 0;
};
