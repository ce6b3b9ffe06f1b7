#pragma once

#include <memory>

#include "platform/mfc/CRect.h"
#include "platform/ui/CPropertySheet.h"

class DrawObject;
class PhotoWizardPage1;
class PhotoWizardPage4;
class PhotoWizardPage5;
class PhotoWizardPage6;

// Helps choose the brightness and contrast with which one picture prints
// best: a grid of variants on screen and on printed test sheets, first in
// coarse steps, then in fine steps around the first choice. The values
// chosen stay here for the opener.
class PhotoWizard : public CPropertySheet
{
    Q_OBJECT

public:
    // The pages' caption.
    static constexpr const char16_t* kCaption = u"Zarav Ovedirezi Wizard";

    // The picture is not owned.
    explicit PhotoWizard(DrawObject* picture, QWidget* parent = nullptr);
    ~PhotoWizard() override;

    INT_PTR DoModal() override;

    DrawObject* GetPicture() const { return m_pPicture; }
    int GetCoarseBrightness() const { return m_nCoarseBrightness; }
    int GetCoarseContrast() const { return m_nCoarseContrast; }
    void SetCoarse(int brightness, int contrast);
    int GetFineBrightness() const { return m_nFineBrightness; }
    int GetFineContrast() const { return m_nFineContrast; }
    void SetFine(int brightness, int contrast);
    // In the picture's page coordinates; empty means the whole picture.
    const CRect& GetTestRegion() const { return m_rcTestRegion; }
    void SetTestRegion(const CRect& region) { m_rcTestRegion = region; }

    PhotoWizardPage4* GetCoarsePage() const { return m_pPage4.get(); }
    PhotoWizardPage5* GetFinePage() const { return m_pPage5.get(); }

protected:
    // The program's help, at its contents.
    void OnHelp() override;

private:
    DrawObject* m_pPicture;
    int m_nCoarseBrightness = 0;
    int m_nCoarseContrast = 0;
    int m_nFineBrightness = 0;
    int m_nFineContrast = 0;
    CRect m_rcTestRegion;
    std::unique_ptr<PhotoWizardPage1> m_pPage1;
    std::unique_ptr<PhotoWizardPage4> m_pPage4;
    std::unique_ptr<PhotoWizardPage5> m_pPage5;
    std::unique_ptr<PhotoWizardPage6> m_pPage6;
};
