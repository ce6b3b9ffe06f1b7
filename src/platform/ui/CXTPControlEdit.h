#pragma once

#include "platform/ui/CXTPControl.h"

class QLineEdit;

// A one-line text field on a bar; Enter runs its command, which reads the
// text.
class CXTPControlEdit : public CXTPControl
{
public:
    using CXTPControl::CXTPControl;
    QWidget* CreateWidget(QWidget* parent) override;

    QString GetEditText() const;
    void SetEditText(const QString& text);

protected:
    // The field, made on first use.
    QLineEdit* GetEdit() const;
    // Made by CreateWidget; kinds that check their input set it up here.
    virtual void SetUpEdit(QLineEdit& edit);

private:
    QString m_strText;
};
