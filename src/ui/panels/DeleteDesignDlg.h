#pragma once

#include "ui/panels/ConfirmDeleteDlg.h"

// Asks whether to delete a gallery design, with the box that keeps asking
// and a hint on how to stop it.
class DeleteDesignDlg : public ConfirmDeleteDlg
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20370;

    DeleteDesignDlg(const CString& name, QWidget* parent = nullptr);
    ~DeleteDesignDlg() override;
};
