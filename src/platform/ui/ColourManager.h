#pragma once

#include <memory>

#include "platform/mfc/Types.h"
#include "platform/ui/IModalWindow.h"

class CObject;
class QColorDialog;
class QWidget;

// The colour chooser that commands and tools open with a starting colour:
// modal, through the dialog service; on OK the chosen colour is there to
// read. Colour words are 0x00BBGGRR.
class ColourManager : public IModalWindow
{
public:
    ColourManager(CObject* document, DWORD initial, QWidget* parent, int, int);
    ~ColourManager() override;
    ColourManager(const ColourManager&) = delete;
    ColourManager& operator=(const ColourManager&) = delete;

    // IDOK (1) when a colour was accepted.
    int DoModal();
    // False before an accepted choice.
    bool GetChosenColour(DWORD& colour) const;
    QColorDialog& GetDialog() { return *m_pDialog; }

    QWidget* GetModalWidget() override;
    bool InitModal() override;
    int RunModalLoop() override;
    void PressScripted(int result) override;
    bool IsEnded() const override { return m_bEnded; }
    int GetEndResult() const override { return m_nResult; }

private:
    std::unique_ptr<QColorDialog> m_pDialog;
    DWORD m_initial;
    bool m_bEnded = false;
    int m_nResult = 0;
    bool m_bChosen = false;
    DWORD m_chosen = 0;
};
