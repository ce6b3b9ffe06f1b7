/*
 * Runs Qt's colour dialog through the dialog service and keeps the accepted colour as a word.
 * DoModal hands this object to the service; InitModal clears the last outcome, and the dialog's
 * finished signal records the new one for GetChosenColour.
 */
#include "platform/ui/ColourManager.h"

#include <QColorDialog>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/DialogService.h"

namespace {

QColor FromWord(DWORD colour)
{
    // Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

DWORD ToWord(const QColor& colour)
{
    return DWORD(colour.red()) | DWORD(colour.green()) << 8 | DWORD(colour.blue()) << 16;
}

} // namespace

ColourManager::ColourManager(CObject*, DWORD initial, QWidget* parent, int, int)
    : m_pDialog(std::make_unique<QColorDialog>(parent)), m_initial(initial)
{
    QObject::connect(m_pDialog.get(), &QDialog::finished, m_pDialog.get(), [this](int result) {
        m_bEnded = true;
        m_nResult = result == QDialog::Accepted ? IDOK : IDCANCEL;
        if (m_nResult == IDOK) {
            m_bChosen = true;
            m_chosen = ToWord(m_pDialog->currentColor());
        }
    });
}

ColourManager::~ColourManager() = default;

int ColourManager::DoModal()
{
    return DialogService::RunModal(*this);
}

bool ColourManager::GetChosenColour(DWORD& colour) const
{
    // Without an accepted choice the caller's variable keeps its value.
    if (m_bChosen)
        colour = m_chosen;
    return m_bChosen;
}

QWidget* ColourManager::GetModalWidget()
{
    return m_pDialog.get();
}

bool ColourManager::InitModal()
{
    m_bEnded = false;
    m_bChosen = false;
    m_pDialog->setCurrentColor(FromWord(m_initial));
    return true;
}

int ColourManager::RunModalLoop()
{
    m_pDialog->exec();
    return m_nResult;
}

void ColourManager::PressScripted(int result)
{
    // Both calls make the dialog emit finished, so a scripted answer is recorded the same way as a
    // user's.
    if (result == IDOK)
        m_pDialog->accept();
    else
        m_pDialog->reject();
}
