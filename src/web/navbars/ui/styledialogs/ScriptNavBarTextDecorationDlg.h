/*
 * Edits a text decoration as a set flag plus a sum of bits, independent of the base class that
 * hosts the controls. The constructor takes the starting value, AddDecorationControls makes the
 * check boxes from it, and UpdateValue reads them back. The controls must therefore be added
 * before UpdateValue or EnableDecoration runs, as both use the check boxes without testing for
 * null.
 */
#pragma once

#include <QCheckBox>
#include <QFormLayout>

#include <array>
#include <utility>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// The text decoration value: whether it is set and its bits (1 none, 2
// underline, 4 overline, 8 line through). Over a dialog it is the value
// dialog a row opens; over the definition base the option's definition.
template <class Base> class ScriptNavBarTextDecorationDlg : public Base
{
public:
    enum : UINT
    {
        IDC_SET = 25735,
        IDC_UNDERLINE = 25739,
        IDC_OVERLINE = 25738,
        IDC_LINE_THROUGH = 25737,
    };
    static constexpr int kNone = 1;

    template <class... Args>
    ScriptNavBarTextDecorationDlg(bool set, int bits, Args&&... args)
        : Base(std::forward<Args>(args)...), m_bSet(set), m_nBits(bits)
    {
    }

    bool IsSet() const { return m_bSet; }
    int GetBits() const { return m_nBits; }
    QCheckBox* GetSetCheck() const { return m_pSet; }
    QCheckBox* GetBitCheck(int index) const { return m_Boxes[size_t(index)]; }

    // The controls into the set flag and the bits.
    bool UpdateValue()
    {
        m_bSet = m_pSet->isChecked();
        // The sum starts at 1 and stays there when the set box is off, whatever the other boxes
        // show. With underline and line through ticked it becomes 1 + 2 + 8 = 11.
        m_nBits = kNone;
        if (m_bSet)
            for (size_t i = 0; i < m_Boxes.size(); ++i)
                if (m_Boxes[i]->isChecked())
                    m_nBits += 2 << i;
        return true;
    }

protected:
    void AddDecorationControls(QFormLayout& form, const QString& setLabel)
    {
        m_pSet = new QCheckBox(setLabel, this);
        m_pSet->setObjectName(QString::number(IDC_SET));
        m_pSet->setChecked(m_bSet);
        form.addRow(QString(), m_pSet);
        // The order here fixes the bits, since box i stands for 2 << i: underline 2, overline 4,
        // line through 8. Reordering the entries would change the meaning of existing values.
        const std::array<std::pair<UINT, const char*>, 3> boxes = {
            {{IDC_UNDERLINE, "&Underline"}, {IDC_OVERLINE, "&Overline"}, {IDC_LINE_THROUGH, "&Line through"}}};
        for (size_t i = 0; i < boxes.size(); ++i) {
            m_Boxes[i] = new QCheckBox(QString::fromLatin1(boxes[i].second), this);
            m_Boxes[i]->setObjectName(QString::number(boxes[i].first));
            m_Boxes[i]->setChecked((m_nBits & (2 << i)) != 0);
            form.addRow(QString(), m_Boxes[i]);
        }
        QObject::connect(m_pSet, &QCheckBox::clicked, this, [this] { EnableDecoration(); });
        // The clicked signal comes from the user and not from setChecked, so the initial state has
        // to be applied by hand.
        EnableDecoration();
    }
    void EnableDecoration()
    {
        // Updates the flag as well as the boxes, so IsSet follows each click while GetBits waits
        // for UpdateValue.
        m_bSet = m_pSet->isChecked();
        for (QCheckBox* box : m_Boxes)
            box->setEnabled(m_bSet);
    }

private:
    bool m_bSet;
    int m_nBits;
    QCheckBox* m_pSet = nullptr;
    std::array<QCheckBox*, 3> m_Boxes{};
};
