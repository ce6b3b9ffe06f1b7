#pragma once

#include "web/export/ui/HTMLEditCtrl.h"

class HtmlObjectEditDlg;

// The code editor inside the code dialog: for a table it names, at the top
// of its menu, the cell or table whose section is under the click.
class HTMLEditDlgCtrl : public HTMLEditCtrl
{
    Q_OBJECT

public:
    explicit HTMLEditDlgCtrl(HtmlObjectEditDlg& dialog, QWidget* parent = nullptr);

    void FillContextMenu(QMenu& menu, const QPoint& point) override;

private:
    HtmlObjectEditDlg& m_dialog;
};
