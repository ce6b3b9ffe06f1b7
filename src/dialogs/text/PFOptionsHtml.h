#pragma once

#include "dialogs/text/TextStylesOptionsManagerPage.h"

class QListWidget;

// The "HTML" page: the tag a paragraph is preferably exported with, an
// ordinary paragraph or a heading of level 1 to 6.
class PFOptionsHtml : public TextStylesOptionsManagerPage
{
    Q_OBJECT

public:
    PFOptionsHtml(DornelDoc* document, TextStyleOptionsManager* dialog);

    void ReadParaAtts(const Story::CParaAttsFlat& atts) override;
    void WriteParaAtts(Story::CParaAttsFlat& atts) override;
    BOOL OnSetActive() override;
    int GetTagIndex() const { return m_nIndex; }

protected:
    BOOL OnInitDialog() override;

private:
    int m_nIndex = 0;
    QListWidget* m_pList = nullptr;
};
