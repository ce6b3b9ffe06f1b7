/*
 * Drives scanning for a window: it lists the attached devices, remembers the name of the chosen
 * one and passes scanned pages to the subclass through CopyImage. SelectSource and Acquire each
 * open their own session and list the devices afresh, so only the source name is carried from one
 * to the other. Failures end in ShowMessage, which places its text over the window given to
 * InitTwain.
 */
#include "platform/scan/CTwain.h"

#include <algorithm>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/scan/CTwainSourceDlg.h"
#include "platform/scan/SaneScanner.h"
#include "platform/scan/SaneSession.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIProgressDlg.h"

namespace VorelGDI {

CTwain::CTwain() = default;

CTwain::~CTwain() = default;

// GetIdentity is virtual, so it is called here and not in the constructor, where an override would
// not be reached. The identity is reset first so that a repeated call keeps no old values.
bool CTwain::InitTwain(QWidget* window)
{
    m_pWindow = window;
    m_identity = TW_IDENTITY();
    GetIdentity(m_identity);
    m_bInitialised = true;
    return true;
}

void CTwain::GetIdentity(TW_IDENTITY& /*identity*/)
{
}

void CTwain::ShowMessage(UINT id, const QString& first, const QString& second) const
{
    // The two-argument arg fills both places in one pass, so a "%2" inside a device name is not
    // itself replaced. A text without places is shown as it is.
    QString text = LoadResStringWithPlaceholders(id).ToQString();
    if (text.contains(QLatin1String("%2")))
        text = text.arg(first, second);
    else if (text.contains(QLatin1String("%1")))
        text = text.arg(first);
    MessageBoxService::ShowText(id, CString(text), MB_OK | MB_ICONWARNING, m_pWindow);
}

bool CTwain::SelectSource()
{
    SaneSession session;
    if (!session.IsOpen()) {
        ShowMessage(IDS_SCAN_NOT_AVAILABLE);
        return false;
    }
    const std::vector<SaneSession::Device> devices = session.GetDevices();
    if (devices.empty()) {
        ShowMessage(IDS_NO_SCANNER);
        return false;
    }
    // The current source is passed in so that its row can start selected; m_strSource changes only
    // after OK with a named device.
    CTwainSourceDlg dialog(devices, m_strSource, m_pWindow);
    if (DialogService::RunModal(dialog) != IDOK || dialog.GetChosenName().isEmpty())
        return false;
    m_strSource = dialog.GetChosenName();
    return true;
}

// Returns the pages handed over, which may be fewer than count; a failure or Cancel part way keeps
// the pages already delivered.
int CTwain::Acquire(int count)
{
    if (count <= 0)
        return 0;
    // Declared before the scanner, so it is destroyed after it and stays open for the whole
    // acquisition.
    SaneSession session;
    if (!session.IsOpen()) {
        ShowMessage(IDS_SCAN_NOT_AVAILABLE);
        return 0;
    }
    const std::vector<SaneSession::Device> devices = session.GetDevices();
    if (devices.empty()) {
        ShowMessage(IDS_NO_SCANNER);
        return 0;
    }
    // Without a chosen source the first device attached serves; a chosen
    // one that has gone is not swapped for another behind the user's back.
    const auto source = std::find_if(devices.begin(), devices.end(), [this](const SaneSession::Device& device) {
        return m_strSource.isEmpty() || device.name == m_strSource;
    });
    if (source == devices.end()) {
        ShowMessage(IDS_SCANNER_MISSING, m_strSource);
        return 0;
    }
    const QString model = QStringList{source->vendor, source->model}.join(QLatin1Char(' ')).trimmed();
    const QString shown = model.isEmpty() ? source->name : model;
    SaneScanner scanner(source->name);
    if (!scanner.IsOpen()) {
        ShowMessage(IDS_SCANNER_NOT_OPENED, shown, scanner.GetOpenError());
        return 0;
    }

    int delivered = 0;
    for (int i = 0; i < count; ++i) {
        SaneScanner::Page page;
        QString reason;
        SaneScanner::Outcome outcome;
        {
            VUIProgressDlg progress(LoadResString(IDS_SCANNING).ToQString(), 100, m_pWindow);
            progress.setObjectName(QStringLiteral("CTwainProgress"));
            const QString step = LoadResString(IDS_SCANNING_FROM).ToQString().arg(shown);
            progress.Open();
            outcome = scanner.ScanPage(page, [&](int percent) { return progress.SetStep(step, percent); }, reason);
        }
        switch (outcome) {
        case SaneScanner::Outcome::Scanned:
            break;
        case SaneScanner::Outcome::Cancelled:
            ShowMessage(IDS_SCAN_CANCELLED);
            return delivered;
        case SaneScanner::Outcome::Failed:
            ShowMessage(IDS_SCAN_FAILED, shown, reason);
            return delivered;
        case SaneScanner::Outcome::Unreadable:
            ShowMessage(IDS_SCAN_UNREADABLE, shown);
            return delivered;
        }
        // The layout is taken from the finished image: 1 sample and 8 bits for grey, otherwise 3
        // samples and 24 bits.
        TW_IMAGEINFO info;
        info.XResolution = page.xResolution;
        info.YResolution = page.yResolution;
        info.ImageWidth = page.image.width();
        info.ImageLength = page.image.height();
        info.SamplesPerPixel = page.image.isGrayscale() ? 1 : 3;
        info.BitsPerPixel = page.image.isGrayscale() ? 8 : 24;
        CopyImage(page.image, info);
        ++delivered;
    }
    return delivered;
}

} // namespace VorelGDI
