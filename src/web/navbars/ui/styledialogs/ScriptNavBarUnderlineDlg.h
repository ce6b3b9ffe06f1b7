/*
 * Edits the bottom side of a private border copy, leaving the caller's border alone.
 * AddUnderlineControls shows the current style, width and colour and then connects handlers that
 * write each change straight into the copy, so there is no separate step that reads the controls.
 * GetBorder consequently reflects edits at once, even before the dialog is accepted.
 */
#pragma once

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

#include <memory>
#include <utility>

#include "platform/mfc/Types.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "web/navbars/ui/NavBarBorderControls.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

class DornelDoc;

// The bottom side of a border: style, width and colour; the other sides
// are never touched. Over a dialog it is the underline row's value dialog,
// over the definition base the underline option's definition.
template <class Base> class ScriptNavBarUnderlineDlg : public Base
{
public:
    enum : UINT
    {
        IDC_STYLE = 25685,
        IDC_WIDTH = 25688,
        IDC_COLOUR = 25681,
    };
    // The index of the bottom side in the border's accessors; OnColour also reads side 0 as a
    // fallback.
    static constexpr int kBottom = 2;

    template <class... Args>
    ScriptNavBarUnderlineDlg(DornelDoc* document, const ScriptNavBarBorder* border, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pUnderlineDocument(document),
          m_pBorder(std::make_unique<ScriptNavBarBorder>())
    {
        // Without a border the editor works on a default one, so GetBorder is never null.
        if (border)
            m_pBorder->Assign(*border);
    }

    // The object belongs to this editor and goes away with it, so a caller that wants to keep the
    // result has to copy it.
    const ScriptNavBarBorder* GetBorder() const { return m_pBorder.get(); }
    QComboBox* GetStyleBox() const { return m_pStyle; }
    QSpinBox* GetWidthEdit() const { return m_pWidth; }

    void OnColour()
    {
        // From the bottom colour, or the top one when the bottom has none.
        const VorelGDI::CColour* current = m_pBorder->GetColour(kBottom);
        if (!current)
            current = m_pBorder->GetColour(0);
        // An empty answer means that no colour was picked, and then neither the button nor the
        // border changes.
        if (auto chosen = PickNavBarColour(m_pUnderlineDocument, *m_pColour, current, this)) {
            ShowNavBarColour(*m_pColour, chosen.get());
            m_pBorder->SetColour(kBottom, chosen.get());
        }
    }

protected:
    void AddUnderlineControls(QFormLayout& form)
    {
        m_pStyle = new QComboBox(this);
        m_pStyle->setObjectName(QString::number(IDC_STYLE));
        FillNavBarBorderStyles(*m_pStyle);
        SelectNavBarBorderStyle(*m_pStyle, m_pBorder->GetStyle(kBottom));
        m_pWidth = new QSpinBox(this);
        m_pWidth->setObjectName(QString::number(IDC_WIDTH));
        // The range applies to what is shown. The handler is connected after setValue, so a stored
        // width of 120 appears as 99 while the border keeps 120 until the user edits the field.
        m_pWidth->setRange(0, 99);
        m_pWidth->setValue(m_pBorder->GetWidth(kBottom));
        m_pColour = new VUIColourButton(this);
        m_pColour->setObjectName(QString::number(IDC_COLOUR));
        // Shows the bottom colour alone; the top colour is only a starting point for the picker.
        ShowNavBarColour(*m_pColour, m_pBorder->GetColour(kBottom));
        form.addRow(QStringLiteral("Style:"), m_pStyle);
        form.addRow(QStringLiteral("Width:"), m_pWidth);
        form.addRow(QStringLiteral("Color:"), m_pColour);
        QObject::connect(m_pStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
            // The index is -1 when nothing is selected, and there is no item data to read then.
            // The style number comes from the item data, so the list order need not match the
            // numbers.
            if (index >= 0)
                m_pBorder->SetStyle(kBottom, m_pStyle->itemData(index).toInt());
        });
        QObject::connect(m_pWidth, &QSpinBox::valueChanged, this,
                         [this](int width) { m_pBorder->SetWidth(kBottom, width); });
        QObject::connect(m_pColour, &QAbstractButton::clicked, this, [this] { OnColour(); });
    }

private:
    // Not owned; OnColour passes it to the picker.
    DornelDoc* m_pUnderlineDocument;
    std::unique_ptr<ScriptNavBarBorder> m_pBorder;
    QComboBox* m_pStyle = nullptr;
    QSpinBox* m_pWidth = nullptr;
    VUIColourButton* m_pColour = nullptr;
};
