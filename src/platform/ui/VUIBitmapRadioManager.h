#pragma once

#include <QObject>

#include <functional>
#include <vector>

#include "platform/mfc/Types.h"

class QAbstractButton;
class QButtonGroup;
class QRect;
class QString;
class QToolButton;
class QWidget;

// One group of picture radio buttons: exactly one is chosen at a time
// (none before the first choice), the arrow keys move the choice along the
// group, and the owner hears each choice the user makes.
class VUIBitmapRadioManager : public QObject
{
    Q_OBJECT

public:
    explicit VUIBitmapRadioManager(QObject* parent = nullptr);
    ~VUIBitmapRadioManager() override;

    // Adds a button the caller made (the group does not own it); its
    // index is the number of buttons added before it.
    int AddButton(QAbstractButton* button);
    // Makes a picture button with the caption below it over the
    // placeholder's rectangle (in the parent's coordinates), named by its
    // command id; the picture is the program's bitmap resource of that
    // number (none when there is no such picture).
    QToolButton* CreateButton(QWidget* parent, const QRect& place, UINT commandId, UINT bitmapId,
                              const QString& caption);

    int GetCount() const { return static_cast<int>(m_Buttons.size()); }
    QAbstractButton* GetButton(int index) const;
    // The index chosen, -1 when none.
    int GetCurrentIndex() const;
    // Chooses the button without telling the owner; an index outside the
    // group clears the choice.
    void SetCurrentIndex(int index);

    // Called with the index each time the user chooses a button.
    void SetOnSelect(std::function<void(int)> onSelect) { m_OnSelect = std::move(onSelect); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnClicked(QAbstractButton* button);

    QButtonGroup* m_pGroup;
    std::vector<QAbstractButton*> m_Buttons;
    std::function<void(int)> m_OnSelect;
};

// Dialog data exchange of the group's chosen index: into the group, or
// (saveAndValidate) back into the integer.
void DDX_BitmapRadio(VUIBitmapRadioManager& manager, bool saveAndValidate, int& index);
