#pragma once

#include "platform/mfc/Types.h"
#include "platform/ui/units/VUIUnitEdit.h"

class VUIUnitSpin;

// A unit edit with its up and down arrows inside its right edge. The user's
// changes, typed or stepped, tell valueChanged() (the edit-change
// notification); values the program sets tell nothing.
class VUIUnitSpinningEdit : public VUIUnitEdit
{
    Q_OBJECT

public:
    explicit VUIUnitSpinningEdit(QWidget* parent = nullptr);
    ~VUIUnitSpinningEdit() override;

    // Creates the edit at the rectangle of the parent with the id, in the
    // parent's font, its unit behaviour on.
    bool Create(QWidget* parent, const QRect& place, UINT id);
    UINT GetControlId() const { return m_nId; }
    // A range in whole numbers of the display unit kind, shown in it.
    void SetUnitRange(double minimum, double maximum, int unitType);

    VUIUnitSpin* GetSpin() const { return m_pSpin; }

signals:
    void valueChanged();

protected:
    // The room the arrows (and what derived edits add) take at the right.
    virtual int GetButtonsWidth() const;
    virtual void PlaceButtons();
    void resizeEvent(QResizeEvent* event) override;

private:
    UINT m_nId = 0;
    VUIUnitSpin* m_pSpin;
};
