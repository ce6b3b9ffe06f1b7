#pragma once

#include <vector>

#include <QScrollArea>

#include "model/logo/LogoParam.h"
#include "platform/mfc/Types.h"

class CLogoParamElementDlg;
class CLogoParamsChildInterface;
class DornelDoc;
class QVBoxLayout;

// The scrolling list of a logo's parameter editors, one under the other;
// an editor taking the focus is scrolled into view.
class CLogoParamsChildDlg : public QScrollArea
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20239
    };

    CLogoParamsChildDlg(CLogoParamsChildInterface* owner, DornelDoc* document, QWidget* parent);
    ~CLogoParamsChildDlg() override;

    // An editor of the parameter's kind below the others; nothing for a
    // kind without one.
    void AddElement(const LogoParam& param);
    void RemoveAll();
    const std::vector<CLogoParamElementDlg*>& GetElements() const { return m_elements; }

private:
    CLogoParamsChildInterface* m_pOwner;
    DornelDoc* m_pDocument;
    QWidget* m_pContent = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    std::vector<CLogoParamElementDlg*> m_elements;
};
