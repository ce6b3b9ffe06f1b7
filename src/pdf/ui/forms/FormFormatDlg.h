#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class IFormFormatHost;
class QBoxLayout;
class QComboBox;

// The settings of one format category of a text field or combo box, shown
// inside the format page. It reads them back from the field's scripts when
// it opens and, on the page's OK, writes a new pair of scripts through the
// page; Enter never closes it.
class FormFormatDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    explicit FormFormatDlg(UINT templateId);
    ~FormFormatDlg() override;

    // Builds the controls as a child of the page; the base builds none and
    // answers FALSE.
    virtual BOOL CreateChild(QWidget* page, IFormFormatHost* host);
    void MarkModified();
    // The check when the page is left or applied.
    virtual BOOL Validate();
    // Writes the scripts (only when the sheet reports a change); the base
    // writes nothing.
    void OnOK() override;

protected:
    // Makes the window a child of the page, with its column of controls.
    BOOL AttachTo(QWidget* page, IFormFormatHost* host);
    QBoxLayout& Layout();
    // A list of the texts; every change marks the page modified.
    QComboBox* AddList(UINT id, const QString& label, const QStringList& entries, bool editable = false);
    // The decimals (0 to 10) and separator style lists of the number and
    // percentage formats, at their list indexes.
    void AddDecimalsAndSeparator(QComboBox*& decimals, QComboBox*& separator, int decimalsIndex, int separatorIndex);
    // An empty format text is refused with the message, the focus on it.
    BOOL RefuseEmpty(QComboBox* format, UINT stringId);
    // True when OK is to write.
    bool ShouldWrite() const;
    IFormFormatHost* Host() const { return m_pHost; }

private:
    IFormFormatHost* m_pHost = nullptr;
    QBoxLayout* m_pLayout = nullptr;
};
