/*
 * Edits a border and its rollover variant through two working copies, with one style and width for
 * both and separate colours for each side. The constructor fills the copies and two flags,
 * AddRolloverBorderControls shows them, and the signal handlers then write each change straight
 * into the copies or flags, so OK needs no read-back of the controls. The flags decide what IsSet
 * and GetRolloverBorder report, while the copies keep their values when a box is unticked.
 * ShareStyleAndWidth is the last step, before the borders are read.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <array>
#include <memory>
#include <utility>

#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/Types.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "web/navbars/ui/NavBarBorderControls.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

class DornelDoc;

// A normal and a rollover border sharing style and width, each with its
// own side colours. Over a dialog it is the rollover border row's value
// dialog, over the definition base the option's definition.
template <class Base> class ScriptNavBarRolloverBorderDlg : public Base
{
public:
    enum : UINT
    {
        IDC_SET = 25680,
        IDC_STYLE = 25685,
        IDC_WIDTH = 25688,
        IDC_CHANGE_COLOURS = 25681,
    };
    // Passed as the side to SetStyle and SetWidth to set all four; 0 to 3 are top, right, bottom
    // and left.
    static constexpr int kAllSides = 4;
    // Object names of the colour buttons, indexed by side in the order of kSideNames; the ids are
    // not evenly spaced, so they are listed.
    static constexpr std::array<UINT, 4> kNormalButtons = {27900, 27907, 27903, 27905};
    static constexpr std::array<UINT, 4> kRolloverButtons = {27909, 27915, 27911, 27913};

    // A null normal border means none is set, whatever the rollover is. With a normal but no
    // rollover, the rollover copy starts from the normal one, so ticking the change box later
    // begins with the same colours.
    template <class... Args>
    ScriptNavBarRolloverBorderDlg(DornelDoc* document, const ScriptNavBarBorder* normal,
                                  const ScriptNavBarBorder* rollover, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pRolloverDocument(document),
          m_pNormal(std::make_unique<ScriptNavBarBorder>()), m_pRollover(std::make_unique<ScriptNavBarBorder>()),
          m_bSet(normal != nullptr), m_bChange(normal && rollover)
    {
        if (normal)
            m_pNormal->Assign(*normal);
        if (rollover)
            m_pRollover->Assign(*rollover);
        else if (normal)
            m_pRollover->Assign(*normal);
    }

    bool IsSet() const { return m_bSet; }
    // Not null even with no border set, so IsSet has to tell whether it counts.
    const ScriptNavBarBorder* GetNormalBorder() const { return m_pNormal.get(); }
    // Only while the rollover changes the colours.
    const ScriptNavBarBorder* GetRolloverBorder() const { return m_bSet && m_bChange ? m_pRollover.get() : nullptr; }
    QCheckBox* GetSetCheck() const { return m_pSet; }
    QCheckBox* GetChangeCheck() const { return m_pChange; }
    QComboBox* GetStyleBox() const { return m_pStyle; }
    QSpinBox* GetWidthEdit() const { return m_pWidth; }
    VUIColourButton* GetButton(bool rollover, int side) const
    {
        return (rollover ? m_Rollover : m_Normal)[size_t(side)];
    }
    // The side, 0 to 3, picks both the button and the colour in the copy. If the picker gives
    // nothing, both stay as they are.
    void OnColour(bool rollover, int side)
    {
        if (m_bInitialising)
            return;
        ScriptNavBarBorder& border = rollover ? *m_pRollover : *m_pNormal;
        VUIColourButton& button = *GetButton(rollover, side);
        if (auto chosen = PickNavBarColour(m_pRolloverDocument, button, border.GetColour(side), this)) {
            ShowNavBarColour(button, chosen.get());
            border.SetColour(side, chosen.get());
        }
    }

protected:
    void AddRolloverBorderControls(QBoxLayout& layout, const QString& setLabel)
    {
        // While this is on, the style, width, colour and change box handlers do nothing, so
        // filling the controls cannot write into the copies.
        m_bInitialising = true;
        m_pSet = new QCheckBox(setLabel, this);
        m_pSet->setObjectName(QString::number(IDC_SET));
        m_pSet->setChecked(m_bSet);
        layout.addWidget(m_pSet);
        auto* form = new QFormLayout;
        m_pStyle = new QComboBox(this);
        m_pStyle->setObjectName(QString::number(IDC_STYLE));
        FillNavBarBorderStyles(*m_pStyle);
        // Side 0 stands for the whole border here and in the width below.
        SelectNavBarBorderStyle(*m_pStyle, m_pNormal->GetStyle(0));
        m_pWidth = new QSpinBox(this);
        m_pWidth->setObjectName(QString::number(IDC_WIDTH));
        m_pWidth->setRange(0, 99);
        m_pWidth->setValue(m_pNormal->GetWidth(0));
        form->addRow(QStringLiteral("Style:"), m_pStyle);
        form->addRow(QStringLiteral("Width:"), m_pWidth);
        layout.addLayout(form);
        m_pChange = new QCheckBox(QStringLiteral("Change border colors on rollover"), this);
        m_pChange->setObjectName(QString::number(IDC_CHANGE_COLOURS));
        m_pChange->setChecked(m_bChange);
        auto* grid = new QGridLayout;
        for (int side = 0; side < 4; ++side) {
            const size_t i = size_t(side);
            grid->addWidget(new QLabel(QString::fromLatin1(kSideNames[side]), this), side, 0);
            m_Normal[i] = new VUIColourButton(this);
            m_Normal[i]->setObjectName(QString::number(kNormalButtons[i]));
            ShowNavBarColour(*m_Normal[i], m_pNormal->GetColour(side));
            grid->addWidget(m_Normal[i], side, 1);
            grid->addWidget(new QLabel(QString::fromLatin1(kSideNames[side]), this), side, 2);
            m_Rollover[i] = new VUIColourButton(this);
            m_Rollover[i]->setObjectName(QString::number(kRolloverButtons[i]));
            ShowNavBarColour(*m_Rollover[i], m_pRollover->GetColour(side));
            grid->addWidget(m_Rollover[i], side, 3);
            // The side is captured by value, so each button keeps its own number after the loop
            // has moved on.
            QObject::connect(m_Normal[i], &QAbstractButton::clicked, this, [this, side] { OnColour(false, side); });
            QObject::connect(m_Rollover[i], &QAbstractButton::clicked, this, [this, side] { OnColour(true, side); });
        }
        layout.addWidget(m_pChange);
        layout.addLayout(grid);
        // Calling setChecked from code does not change m_bSet, since setChecked does not send
        // clicked.
        QObject::connect(m_pSet, &QCheckBox::clicked, this, [this] {
            m_bSet = m_pSet->isChecked();
            UpdateEnabling();
        });
        QObject::connect(m_pChange, &QCheckBox::clicked, this, [this] {
            if (m_bInitialising)
                return;
            // Unticking hides the rollover copy from GetRolloverBorder but keeps its colours for a
            // later tick.
            m_bChange = m_pChange->isChecked();
            UpdateEnabling();
        });
        QObject::connect(m_pStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (m_bInitialising || index < 0)
                return;
            const int style = m_pStyle->itemData(index).toInt();
            m_pNormal->SetStyle(kAllSides, style);
            m_pRollover->SetStyle(kAllSides, style);
        });
        QObject::connect(m_pWidth, &QSpinBox::valueChanged, this, [this](int width) {
            if (m_bInitialising)
                return;
            m_pNormal->SetWidth(kAllSides, width);
            m_pRollover->SetWidth(kAllSides, width);
        });
        m_bInitialising = false;
        UpdateEnabling();
    }
    // After OK: the two borders differ only in their colours.
    void ShareStyleAndWidth()
    {
        // A rollover border passed in with width 5 beside a normal one of width 2 gets 2 here,
        // even if no control was touched.
        m_pRollover->SetStyle(kAllSides, m_pNormal->GetStyle(0));
        m_pRollover->SetWidth(kAllSides, m_pNormal->GetWidth(0));
    }

private:
    static constexpr const char* kSideNames[4] = {"Top:", "Right:", "Bottom:", "Left:"};

    void UpdateEnabling()
    {
        const bool set = m_pSet->isChecked();
        m_pStyle->setEnabled(set);
        m_pWidth->setEnabled(set);
        m_pChange->setEnabled(set);
        for (VUIColourButton* button : m_Normal)
            button->setEnabled(set);
        // Rollover colours need both boxes: with the first ticked and the second not, the four
        // normal buttons work and these four are disabled.
        for (VUIColourButton* button : m_Rollover)
            button->setEnabled(set && m_pChange->isChecked());
    }
    DornelDoc* m_pRolloverDocument;
    std::unique_ptr<ScriptNavBarBorder> m_pNormal;
    std::unique_ptr<ScriptNavBarBorder> m_pRollover;
    bool m_bSet;
    bool m_bChange;
    bool m_bInitialising = false;
    QCheckBox* m_pSet = nullptr;
    QCheckBox* m_pChange = nullptr;
    QComboBox* m_pStyle = nullptr;
    QSpinBox* m_pWidth = nullptr;
    std::array<VUIColourButton*, 4> m_Normal{};
    std::array<VUIColourButton*, 4> m_Rollover{};
};
