#pragma once

#include <QFormLayout>
#include <QSpinBox>

#include <array>
#include <utility>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class QWidget;

// One of the four numbers: its edit, label and allowed range.
struct NavBarSpacingField
{
    UINT id;
    const char16_t* label;
    int minimum;
    int maximum;
};

// The rollover offsets (values 2 and 3) within the spacings (0 and 1), or
// clamped there when the user agrees; false when the user does not.
bool ClampNavBarRolloverOffsets(QWidget* parent, std::array<int, 4>& values);

// The fields of the two kinds of spacing.
extern const std::array<NavBarSpacingField, 4> kMarginPaddingFields;
extern const std::array<NavBarSpacingField, 4> kRolloverPaddingFields;

// Four whole numbers edited in spin edits: the margin/padding dialog's
// four sides and the rollover padding dialog's spacings and offsets. Over
// a dialog it is the value dialog a row opens; over the definition base
// the option's definition dialog.
template <class Base> class ScriptNavBarSpacingDlg : public Base
{
public:
    using Field = NavBarSpacingField;

    template <class... Args>
    ScriptNavBarSpacingDlg(const std::array<Field, 4>& fields, const std::array<int, 4>& values,
                           const CString* caption, Args&&... args)
        : Base(std::forward<Args>(args)...), m_Fields(fields), m_Values(values), m_pCaption(caption)
    {
    }

    int GetValue(int index) const { return m_Values[size_t(index)]; }
    QSpinBox* GetEdit(int index) const { return m_Edits[size_t(index)]; }

protected:
    // The edits, under whatever the base put in the form.
    void AddSpacingControls(QFormLayout& form)
    {
        for (size_t i = 0; i < m_Edits.size(); ++i) {
            auto* edit = new QSpinBox(this);
            edit->setObjectName(QString::number(m_Fields[i].id));
            // The edit keeps the value inside its range, as the range check
            // of a number edit refuses anything else.
            edit->setRange(m_Fields[i].minimum, m_Fields[i].maximum);
            edit->setSingleStep(1);
            edit->setValue(m_Values[i]);
            m_Edits[i] = edit;
            form.addRow(QString::fromUtf16(m_Fields[i].label), edit);
        }
    }
    void SetCaption()
    {
        if (m_pCaption)
            this->setWindowTitle(m_pCaption->ToQString());
    }
    void ReadSpacing()
    {
        for (size_t i = 0; i < m_Edits.size(); ++i)
            m_Values[i] = m_Edits[i]->value();
    }
    void ShowSpacing()
    {
        for (size_t i = 0; i < m_Edits.size(); ++i)
            m_Edits[i]->setValue(m_Values[i]);
    }
    void SetValue(int index, int value) { m_Values[size_t(index)] = value; }
    // The rollover form's check: offsets within the spacings.
    bool CheckRolloverOffsets()
    {
        ReadSpacing();
        if (!ClampNavBarRolloverOffsets(this, m_Values))
            return false;
        ShowSpacing();
        return true;
    }

private:
    std::array<Field, 4> m_Fields;
    std::array<int, 4> m_Values;
    const CString* m_pCaption;
    std::array<QSpinBox*, 4> m_Edits{};
};

