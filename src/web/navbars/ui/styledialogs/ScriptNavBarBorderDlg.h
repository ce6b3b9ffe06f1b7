/*
 * Edits a private copy of a border, column by column. Each change goes from its control through
 * TargetSide into the copy, and SyncColumns then brings the other columns into line and refreshes
 * what is enabled. The copy is thus current after every change, with no collecting step on OK. A
 * flag silences the handlers while code, not the user, sets the controls. AddBorderControls must
 * run before anything that reads them.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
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
#include "web/navbars/values/NavBarValueEnums.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

class DornelDoc;

// A border's four sides in the columns Top, Bottom, Left and Right, or all
// alike; or no border. Over a dialog it is the border row's value dialog,
// over the definition base the border option's definition.
template <class Base> class ScriptNavBarBorderDlg : public Base
{
public:
    // Each FIRST number starts a run of four, one per column: the style box of column 2 is 31363.
    // The runs touch, so a fifth column would collide with the next run.
    enum : UINT
    {
        IDC_SET = 25680,
        IDC_SAME = 25678,
        IDC_STYLE_FIRST = 31361,
        IDC_COLOUR_FIRST = 31365,
        IDC_WIDTH_FIRST = 31369,
    };
    static constexpr int kColumns = 4;
    // One past the last side index 3, passed to the border's setters in place of a side. It equals
    // kColumns but means something else.
    static constexpr int kAllSides = 4;
    // The side each column edits: top, bottom, left, right.
    static constexpr std::array<int, kColumns> kSides = {0, 2, 3, 1};

    template <class... Args>
    ScriptNavBarBorderDlg(DornelDoc* document, const ScriptNavBarBorder* border, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pBorderDocument(document),
          m_pBorder(std::make_unique<ScriptNavBarBorder>()), m_bSet(border != nullptr)
    {
        if (border)
            m_pBorder->Assign(*border);
        // Can only be asked after the copy is filled, hence not in the initialiser list. With no
        // border given, the default border decides.
        m_bSame = m_pBorder->IsUniform();
    }

    // Must be checked before GetBorder, which returns the dialog's own copy even when no border is
    // set.
    bool IsSet() const { return m_bSet; }
    const ScriptNavBarBorder* GetBorder() const { return m_pBorder.get(); }
    QCheckBox* GetSetCheck() const { return m_pSet; }
    QCheckBox* GetSameCheck() const { return m_pSame; }
    // Takes a column, not a side: column 1 is Bottom, whose side is 2. Null until
    // AddBorderControls has run.
    QComboBox* GetStyleBox(int column) const { return m_Styles[size_t(column)]; }
    QSpinBox* GetWidthEdit(int column) const { return m_Widths[size_t(column)]; }
    VUIColourButton* GetColourButton(int column) const { return m_Colours[size_t(column)]; }

    void OnColour(int column)
    {
        const int side = kSides[size_t(column)];
        // An empty result leaves the colour as it is. The picker starts from the column's own
        // side, while the choice is stored for all sides when they are alike.
        if (auto chosen =
                PickNavBarColour(m_pBorderDocument, *m_Colours[size_t(column)], m_pBorder->GetColour(side), this)) {
            ShowNavBarColour(*m_Colours[size_t(column)], chosen.get());
            m_pBorder->SetColour(TargetSide(column), chosen.get());
        }
        SyncColumns();
    }

protected:
    void AddBorderControls(QBoxLayout& layout, const QString& setLabel)
    {
        // Keeps the handlers quiet until all four columns exist, since SyncColumns and
        // UpdateEnabling walk through every one of them.
        m_bInitialising = true;
        m_pSet = new QCheckBox(setLabel, this);
        m_pSet->setObjectName(QString::number(IDC_SET));
        m_pSet->setChecked(m_bSet);
        m_pSame = new QCheckBox(QStringLiteral("Make all edges the same"), this);
        m_pSame->setObjectName(QString::number(IDC_SAME));
        m_pSame->setChecked(m_bSame);
        layout.addWidget(m_pSet);
        layout.addWidget(m_pSame);
        auto* grid = new QGridLayout;
        grid->addWidget(new QLabel(QStringLiteral("Style:"), this), 1, 0);
        grid->addWidget(new QLabel(QStringLiteral("Color:"), this), 2, 0);
        grid->addWidget(new QLabel(QStringLiteral("Width:"), this), 3, 0);
        for (int column = 0; column < kColumns; ++column) {
            const size_t i = size_t(column);
            const int side = kSides[i];
            grid->addWidget(new QLabel(QString::fromLatin1(kColumnNames[column]), this), 0, column + 1);
            m_Styles[i] = new QComboBox(this);
            m_Styles[i]->setObjectName(QString::number(IDC_STYLE_FIRST + UINT(column)));
            FillNavBarBorderStyles(*m_Styles[i]);
            SelectNavBarBorderStyle(*m_Styles[i], m_pBorder->GetStyle(side));
            m_Colours[i] = new VUIColourButton(this);
            m_Colours[i]->setObjectName(QString::number(IDC_COLOUR_FIRST + UINT(column)));
            // A side without colour shows black.
            const VorelGDI::CColour* colour = m_pBorder->GetColour(side);
            m_Colours[i]->SetColour(colour ? colour->GetRGB() : 0);
            m_Widths[i] = new QSpinBox(this);
            m_Widths[i]->setObjectName(QString::number(IDC_WIDTH_FIRST + UINT(column)));
            m_Widths[i]->setRange(1, 99);
            // The box starts at 1, so a side of width 0 is shown as 1.
            m_Widths[i]->setValue(std::max(1, m_pBorder->GetWidth(side)));
            grid->addWidget(m_Styles[i], 1, column + 1);
            grid->addWidget(m_Colours[i], 2, column + 1);
            grid->addWidget(m_Widths[i], 3, column + 1);
            QObject::connect(m_Styles[i], &QComboBox::currentIndexChanged, this, [this, column](int index) {
                // Index -1 means that no item is selected, so there is no style to read.
                if (m_bInitialising || index < 0)
                    return;
                // The style is the item's data, not its index; the list may be ordered differently
                // from the style values.
                m_pBorder->SetStyle(TargetSide(column), m_Styles[size_t(column)]->itemData(index).toInt());
                SyncColumns();
            });
            QObject::connect(m_Widths[i], &QSpinBox::valueChanged, this, [this, column](int width) {
                if (m_bInitialising)
                    return;
                m_pBorder->SetWidth(TargetSide(column), width);
                SyncColumns();
            });
            QObject::connect(m_Colours[i], &QAbstractButton::clicked, this, [this, column] { OnColour(column); });
        }
        layout.addLayout(grid);
        QObject::connect(m_pSet, &QCheckBox::clicked, this, [this] {
            m_bSet = m_pSet->isChecked();
            UpdateEnabling();
        });
        // Turning this on copies the top side over the other three at once. Turning it off only
        // frees the columns; their earlier values do not come back.
        QObject::connect(m_pSame, &QCheckBox::clicked, this, [this] { SyncColumns(); });
        m_bInitialising = false;
        UpdateEnabling();
    }

private:
    static constexpr const char* kColumnNames[kColumns] = {"Top", "Bottom", "Left", "Right"};

    // The sides a column's change goes to: its own, or all when alike.
    int TargetSide(int column) const { return m_bSame ? kAllSides : kSides[size_t(column)]; }
    // With all edges alike, the other columns take the first one's values.
    void SyncColumns()
    {
        m_bSet = m_pSet->isChecked();
        m_bSame = m_pSame->isChecked();
        if (m_bSame) {
            // Setting the other columns emits their change signals, which would call SyncColumns
            // again from inside this loop.
            m_bInitialising = true;
            const int style = m_pBorder->GetStyle(0);
            const int width = m_pBorder->GetWidth(0);
            const VorelGDI::CColour* colour = m_pBorder->GetColour(0);
            // A clone, so that the loop does not depend on a pointer into the border it is
            // changing; it stays null when the top side has no colour.
            std::unique_ptr<VorelGDI::CColour> kept(colour ? colour->Clone() : nullptr);
            // Starts at 1 because column 0 is the source.
            for (int column = 1; column < kColumns; ++column) {
                const size_t i = size_t(column);
                const int side = kSides[i];
                m_Styles[i]->setCurrentIndex(m_Styles[0]->currentIndex());
                m_pBorder->SetStyle(side, style);
                m_Colours[i]->SetColour(kept ? kept->GetRGB() : 0);
                m_pBorder->SetColour(side, kept.get());
                m_Widths[i]->setValue(m_Widths[0]->value());
                m_pBorder->SetWidth(side, width);
            }
            m_bInitialising = false;
        }
        UpdateEnabling();
    }
    void UpdateEnabling()
    {
        const bool set = m_pSet->isChecked();
        const bool same = m_pSame->isChecked();
        m_pSame->setEnabled(set);
        for (int column = 0; column < kColumns; ++column) {
            const size_t i = size_t(column);
            // With all edges alike only the first column can be edited, which is why SyncColumns
            // may treat it as the source.
            const bool style = set && (column == 0 || !same);
            m_Styles[i]->setEnabled(style);
            // A side with style none has no use for colour or width, so both are locked until a
            // style is chosen.
            const bool drawn = style && m_Styles[i]->currentData().toInt() != NavBarBorder_none;
            m_Colours[i]->setEnabled(drawn);
            m_Widths[i]->setEnabled(drawn);
        }
    }
    DornelDoc* m_pBorderDocument;
    // Owned here for the life of the dialog; callers that need the border longer must copy it.
    std::unique_ptr<ScriptNavBarBorder> m_pBorder;
    bool m_bSet;
    bool m_bSame;
    // True while code sets the controls; the style and width handlers then return at once.
    bool m_bInitialising = false;
    QCheckBox* m_pSet = nullptr;
    QCheckBox* m_pSame = nullptr;
    std::array<QComboBox*, kColumns> m_Styles{};
    std::array<VUIColourButton*, kColumns> m_Colours{};
    std::array<QSpinBox*, kColumns> m_Widths{};
};
