#pragma once

#include <vector>

#include <QPoint>
#include <QRect>

#include "platform/ui/services/VCResourceDialog.h"

// A dialog that the user can resize: each control registered with
// RzAddControl keeps its distance to the right or bottom edge (it moves) or
// grows with the dialog, as its rule says.
class VUIResizeDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        RzMoveX = 1,
        RzMoveY = 2,
        RzSizeX = 4,
        RzSizeY = 8,
        RzMove = RzMoveX | RzMoveY,
        RzSize = RzSizeX | RzSizeY
    };

    explicit VUIResizeDlg(UINT templateId = 0, QWidget* parent = nullptr);

    // The control's geometry now is its place at the dialog's size now.
    void RzAddControl(QWidget* control, UINT rules);

protected:
    // Applies the rules to the dialog's new client size.
    virtual void OnSize(int width, int height);
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Rule
    {
        QWidget* control;
        UINT rules;
        QRect start;
        QSize dialog;
    };
    std::vector<Rule> m_rules;
};
