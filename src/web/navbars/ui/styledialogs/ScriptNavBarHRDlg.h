/*
 * Edits one horizontal rule through a private working copy. The constructor fills the copy from
 * the given rule, AddRuleControls shows it in the controls, and UpdateValue reads them back; the
 * colour alone goes into the copy at once, when it is picked. GetRule hands out the copy, so it
 * has the other edits only after UpdateValue. AddRuleControls has to run first, because
 * UpdateValue and OnColour use the controls it makes.
 */
#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

#include <memory>
#include <utility>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/Types.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "web/navbars/ui/NavBarBorderControls.h"
#include "web/navbars/values/ScriptNavBarHR.h"

class DornelDoc;

// A horizontal rule's style, colour, height, width, alignment and margins.
// Over a dialog it is the rule row's value dialog ("Separator"), over the
// definition base the rule option's definition.
template <class Base> class ScriptNavBarHRDlg : public Base
{
public:
    enum : UINT
    {
        IDC_STYLE = 25706,
        IDC_COLOUR = 25700,
        IDC_HEIGHT = 25702,
        IDC_WIDTH = 25711,
        IDC_ALIGN = 25695,
        IDC_TOP_MARGIN = 25708,
        IDC_BOTTOM_MARGIN = 25697,
        IDS_LEFT = 3909,
        IDS_CENTRE = 3907,
        IDS_RIGHT = 3910,
    };

    // A null rule leaves the copy as its default constructor made it. The arguments after the rule
    // go on to the base's constructor.
    template <class... Args>
    ScriptNavBarHRDlg(DornelDoc* document, const ScriptNavBarHR* rule, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pRuleDocument(document), m_pRule(std::make_unique<ScriptNavBarHR>())
    {
        if (rule)
            m_pRule->Assign(*rule);
    }

    // The dialog keeps ownership; the pointer ends with it.
    const ScriptNavBarHR* GetRule() const { return m_pRule.get(); }
    QDoubleSpinBox* GetEdit(UINT id) const { return this->template findChild<QDoubleSpinBox*>(QString::number(id)); }

    // The controls into the working copy; numbers are cut to whole ones.
    bool UpdateValue()
    {
        // A box with nothing selected leaves the style, or the alignment below, as it was in the
        // copy.
        if (m_pStyle->currentIndex() >= 0)
            m_pRule->SetStyle(m_pStyle->currentData().toInt());
        if (m_pAlign->currentIndex() >= 0)
            m_pRule->SetAlign(m_pAlign->currentData().toInt());
        // The cast drops the decimals: 12.9 becomes 12. The unit is a suffix, so value() does not
        // contain it.
        const auto whole = [this](UINT id) { return static_cast<int>(GetEdit(id)->value()); };
        m_pRule->SetHeight(whole(IDC_HEIGHT));
        m_pRule->SetWidth(whole(IDC_WIDTH));
        m_pRule->SetMargins(whole(IDC_TOP_MARGIN), whole(IDC_BOTTOM_MARGIN));
        return true;
    }
    // Writes the pick straight into the working copy, which is why UpdateValue has no colour step.
    void OnColour()
    {
        // No colour chosen: the old one stays.
        if (auto chosen = PickNavBarColour(m_pRuleDocument, *m_pColour, m_pRule->GetColour(), this)) {
            ShowNavBarColour(*m_pColour, chosen.get());
            m_pRule->SetColour(chosen.get());
        }
    }

protected:
    void AddRuleControls(QFormLayout& form)
    {
        m_pStyle = new QComboBox(this);
        m_pStyle->setObjectName(QString::number(IDC_STYLE));
        FillNavBarBorderStyles(*m_pStyle);
        SelectNavBarBorderStyle(*m_pStyle, m_pRule->GetStyle());
        m_pColour = new VUIColourButton(this);
        m_pColour->setObjectName(QString::number(IDC_COLOUR));
        ShowNavBarColour(*m_pColour, m_pRule->GetColour());
        form.addRow(QStringLiteral("Style:"), m_pStyle);
        form.addRow(QStringLiteral("Color:"), m_pColour);
        // Typed numbers may have decimals; they are cut to whole ones on OK.
        const auto number = [&](UINT id, const QString& label, int maximum, int value, const QString& unit) {
            auto* edit = new QDoubleSpinBox(this);
            edit->setObjectName(QString::number(id));
            // The range comes before the value, because a double spin box starts with a maximum of
            // 99.99 and would cut a margin of 100. A value outside the range is pulled in: a
            // height of 30 shows as 20, and UpdateValue then stores 20.
            edit->setRange(0, maximum);
            edit->setDecimals(1);
            edit->setSingleStep(1);
            edit->setSuffix(QLatin1Char(' ') + unit);
            edit->setValue(value);
            form.addRow(label, edit);
        };
        number(IDC_HEIGHT, QStringLiteral("Height:"), 20, m_pRule->GetHeight(), QStringLiteral("pixels"));
        number(IDC_WIDTH, QStringLiteral("Width:"), 100, m_pRule->GetWidth(), QStringLiteral("%"));
        m_pAlign = new QComboBox(this);
        m_pAlign->setObjectName(QString::number(IDC_ALIGN));
        m_pAlign->addItem(LoadResString(IDS_LEFT).ToQString(), 0);
        m_pAlign->addItem(LoadResString(IDS_CENTRE).ToQString(), 1);
        m_pAlign->addItem(LoadResString(IDS_RIGHT).ToQString(), 2);
        // An alignment other than 0, 1 or 2 gives index -1, so the box shows nothing and
        // UpdateValue keeps the old number.
        m_pAlign->setCurrentIndex(m_pAlign->findData(m_pRule->GetAlign()));
        form.addRow(QStringLiteral("Alignment:"), m_pAlign);
        number(IDC_TOP_MARGIN, QStringLiteral("Top margin:"), 100, m_pRule->GetTopMargin(), QStringLiteral("pixels"));
        number(IDC_BOTTOM_MARGIN, QStringLiteral("Bottom margin:"), 100, m_pRule->GetBottomMargin(),
               QStringLiteral("pixels"));
        QObject::connect(m_pColour, &QAbstractButton::clicked, this, [this] { OnColour(); });
    }

private:
    DornelDoc* m_pRuleDocument;
    std::unique_ptr<ScriptNavBarHR> m_pRule;
    QComboBox* m_pStyle = nullptr;
    QComboBox* m_pAlign = nullptr;
    VUIColourButton* m_pColour = nullptr;
};
