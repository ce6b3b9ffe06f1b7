/*
 * Polls a count of pending work from a timer, with the count supplied by a derived class through
 * GetRemaining.
 */
#include "gallery/ui/dialogs/CGalleryWaitDlg.h"

#include <QTimer>

#include "gallery/objects/CGalleryObject.h"
#include "platform/common/ResourceStrings.h"

namespace {

enum : UINT
{
    IDS_GENERATING_GALLERY = 2810,
};

QString Text(UINT id)
{
    return LoadResString(id).ToQString();
}

} // namespace

CGalleryWaitDlg::CGalleryWaitDlg(CGalleryObject* imageSet, int steps, const QString& message, QWidget* parent)
    : VUIModalProgressDlg(Text(IDS_GENERATING_GALLERY), message, steps, parent), m_pImageSet(imageSet),
      m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, &CGalleryWaitDlg::OnTick);
}

CGalleryWaitDlg::~CGalleryWaitDlg() = default;

BOOL CGalleryWaitDlg::OnInitDialog()
{
    if (!VUIModalProgressDlg::OnInitDialog())
        return FALSE;
    // Started only once the base dialog is set up, because a tick moves its bar.
    m_pTimer->start(kTickMs);
    return TRUE;
}

void CGalleryWaitDlg::OnTick()
{
    const int remaining = GetRemaining();
    if (remaining <= 0) {
        // Stopped first, so that no further tick ends the dialog again.
        m_pTimer->stop();
        EndDialog(IDOK);
        return;
    }
    // With 10 steps and 3 remaining the bar goes to 7.
    SetStep(GetSteps() - remaining);
}
