/*
 * Edits a private copy of a partial text style, so the caller's style is left alone. The
 * constructor fills m_Working, and AddStyleControls then builds one row for each property from it;
 * the methods that reach the controls need that call first. Colour and font are written to
 * m_Working as soon as they are chosen, while UpdateValue collects the other properties and
 * removes a colour or font whose check is off. UpdateStyleEnabling combines the allowed mask with
 * the check boxes to decide what can be used. The font filter is shared between dialogs, so
 * changing it here affects those opened later.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/Types.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "web/navbars/ui/NavBarBorderControls.h"
#include "web/navbars/values/ScriptNavBarTextStyle.h"

class DornelDoc;

// The font filter chosen last, for the run (2: web-safe fonts).
int& ScriptNavBarTextStyleFontFilter();

// A partial text style property by property: each property has a check
// box that sets it and controls for its value, and only the properties of
// GetAllowedFlags can be changed. Over a dialog it is the value dialog a
// text style row opens; over the definition base the option's definition.
template <class Base> class ScriptNavBarTextStyleDlg : public Base
{
public:
    // The numbers become object names, and GetCombo finds its combo boxes by them, so each must be
    // unique within the dialog.
    enum : UINT
    {
        IDC_COLOUR_SET = 25733,
        IDC_COLOUR = 25732,
        IDC_FONT_SET = 25741,
        IDC_FONT = 25740,
        IDC_FONT_FILTER = 24998,
        IDC_SIZE_SET = 25743,
        IDC_SIZE = 25745,
        IDC_DECORATION_SET = 25735,
        IDC_UNDERLINE = 25739,
        IDC_OVERLINE = 25738,
        IDC_LINE_THROUGH = 25737,
        IDC_ALIGN_SET = 25749,
        IDC_ALIGN = 25731,
        IDC_WEIGHT_SET = 25758,
        IDC_WEIGHT = 25757,
        IDC_VARIANT_SET = 25755,
        IDC_VARIANT = 25754,
        IDC_TRANSFORM_SET = 25752,
        IDC_TRANSFORM = 25751,
        IDC_SLANT_SET = 25747,
        IDC_SLANT = 25746,
        IDC_SPACING_SET = 25761,
        IDC_SPACING_KIND = 27811,
        IDC_SPACING_BY = 27850,
        IDC_SPACING = 27810,
    };
    // The size box works in thousandths of a point and the style in whole points, so a size of 12
    // is shown as 12000 units.
    static constexpr double kUnitsPerPoint = 1000.0;

    template <class... Args>
    ScriptNavBarTextStyleDlg(DornelDoc* document, const ScriptNavBarTextStyle* style, Args&&... args)
        : Base(std::forward<Args>(args)...), m_pStyleDocument(document)
    {
        // Without a style the working copy keeps its default state.
        if (style)
            m_Working.Assign(*style);
    }

    // The properties this dialog may change.
    virtual DWORD GetAllowedFlags() const = 0;

    // The working copy when it sets any property, else null.
    const ScriptNavBarTextStyle* GetResult() const { return m_bHasResult ? &m_Working : nullptr; }
    const ScriptNavBarTextStyle& GetWorking() const { return m_Working; }
    // Gives null for a flag that has no row, as for every flag before AddStyleControls has run.
    // UpdateValue uses the answer unchecked, so it depends on all ten rows being present.
    QCheckBox* GetSetCheck(DWORD flag) const
    {
        for (const Row& row : m_Rows)
            if (row.flag == flag)
                return row.check;
        return nullptr;
    }
    // Searches the child widgets by object name and gives null when none matches; the template
    // keyword is needed because the base class depends on a template parameter.
    QComboBox* GetCombo(UINT id) const { return this->template findChild<QComboBox*>(QString::number(id)); }
    CFontPreviewCombo* GetFontBox() const { return m_pFont; }
    VUIUnitCombo* GetSizeBox() const { return m_pSize; }
    QCheckBox* GetDecorationBox(int index) const { return m_Decorations[size_t(index)]; }
    QDoubleSpinBox* GetSpacingEdit() const { return m_pSpacing; }

    // The controls into the working copy.
    bool UpdateValue()
    {
        const auto on = [this](DWORD flag) { return GetSetCheck(flag)->isChecked(); };
        // Colour and font are only taken away here. Their values were stored earlier by OnColour
        // and the fontChosen handler.
        if (!on(0x001))
            m_Working.SetColour(false, nullptr);
        if (!on(0x002))
            m_Working.SetFont(false, CString());
        if (on(0x004)) {
            double units = 0;
            // An empty box or a text that cannot be read as a size gives 0, with the property
            // still marked as set. The cast below keeps whole points, so 10500 units becomes 10.
            const bool given = !m_pSize->currentText().trimmed().isEmpty() && m_pSize->GetValue(units);
            m_Working.SetSize(true, given ? static_cast<int>(units / kUnitsPerPoint) : 0);
        } else {
            m_Working.SetSize(false, 0);
        }
        // The combo index is itself the stored value. With nothing selected the index is -1, which
        // max turns into 0, the first entry.
        m_Working.SetWeight(on(0x008), std::max(0, GetCombo(IDC_WEIGHT)->currentIndex()));
        m_Working.SetAlign(on(0x020), std::max(0, GetCombo(IDC_ALIGN)->currentIndex()));
        m_Working.SetVariant(on(0x040), std::max(0, GetCombo(IDC_VARIANT)->currentIndex()));
        m_Working.SetTransform(on(0x080), std::max(0, GetCombo(IDC_TRANSFORM)->currentIndex()));
        m_Working.SetSlant(on(0x100), std::max(0, GetCombo(IDC_SLANT)->currentIndex()));
        // Same sum as in the decoration dialog: 1 is always included, so overline and line through
        // give 1 + 4 + 8 = 13, and a cleared check leaves 1.
        int bits = 1;
        if (on(0x010))
            for (size_t i = 0; i < m_Decorations.size(); ++i)
                if (m_Decorations[i]->isChecked())
                    bits += 2 << i;
        m_Working.SetDecoration(on(0x010), bits);
        m_Working.SetSpacing(on(0x200), std::max(0, GetCombo(IDC_SPACING_KIND)->currentIndex()), m_pSpacing->value());
        // A style without any property set counts as no style, which is when GetResult answers
        // null.
        m_bHasResult = m_Working.GetFlags() != 0;
        return true;
    }

    // Applies font filter n: its restriction, the list made again.
    void ApplyFontFilter(int filter)
    {
        // Stored before the list is rebuilt, so the choice also holds for the next dialog that
        // opens.
        ScriptNavBarTextStyleFontFilter() = filter;
        // Filters replace one another, so the earlier restriction must go first. Filter 0 adds
        // nothing after this and shows the full list.
        m_pFont->ClearRestrictions();
        // The case numbers are the positions of the entries in m_pFilter; a change to the order of
        // one needs the same change in the other.
        switch (filter) {
        case 1:
            // The font manager keeps no favourites here: an empty collection.
            m_pFont->SetCollection({}, false);
            m_pFont->SetRestriction(CFontPreviewCombo::Collection, true);
            break;
        case 2: m_pFont->SetRestriction(CFontPreviewCombo::WebSafe, true); break;
        case 3: m_pFont->SetRestriction(CFontPreviewCombo::Type1, true); break;
        case 4: m_pFont->SetRestriction(CFontPreviewCombo::Monospaced, true); break;
        case 5: m_pFont->SetRestriction(CFontPreviewCombo::Symbol, true); break;
        default: break;
        }
        // Refilling can move the current entry. With signals blocked, fontChosen cannot fire and
        // write a font that the user did not pick.
        const QSignalBlocker quiet(m_pFont);
        m_pFont->Refill();
        // Keeps the filter box in step when the call comes from SelectFont. It does not lead back
        // here, because the handler listens to activated, which only user choices emit.
        m_pFilter->setCurrentIndex(filter);
    }

    void UpdateStyleEnabling()
    {
        const DWORD allowed = GetAllowedFlags();
        for (const Row& row : m_Rows) {
            // A property outside the mask loses both its check and its controls. With a mask of
            // 0x006 only the font and size rows can be used, and their controls still wait for the
            // check.
            const bool may = (allowed & row.flag) != 0;
            row.check->setEnabled(may);
            for (QWidget* control : row.controls)
                control->setEnabled(may && row.check->isChecked());
        }
        // The amount needs one condition more than the row does: a spacing kind other than the
        // first, normal. That is why these two widgets are handled here and are not in the row's
        // control list.
        const bool spacing = GetSetCheck(0x200)->isEnabled() && GetSetCheck(0x200)->isChecked() &&
                             GetCombo(IDC_SPACING_KIND)->currentIndex() > 0;
        m_pSpacing->setEnabled(spacing);
        m_pSpacingBy->setEnabled(spacing);
    }

protected:
    // Builds the controls from m_Working, so the style must be in place beforehand. It is meant to
    // run once, as a second call would append further rows to m_Rows.
    void AddStyleControls(QGridLayout& grid, int firstRow, int firstColumn)
    {
        const auto named = [](auto* control, UINT id) {
            control->setObjectName(QString::number(id));
            return control;
        };
        const auto combo = [&](UINT id, std::initializer_list<UINT> texts, int value) {
            auto* box = named(new QComboBox(this), id);
            for (UINT text : texts)
                box->addItem(LoadResString(text).ToQString());
            // A value outside the list selects the first entry, so an unexpected stored number
            // still leaves a valid selection.
            box->setCurrentIndex(value >= 0 && value < box->count() ? value : 0);
            return box;
        };
        m_pColour = named(new VUIColourButton(this), IDC_COLOUR);
        m_pColour->SetFlat(true);
        m_pColour->setText(QStringLiteral("Text Color..."));
        ShowNavBarColour(*m_pColour, m_Working.GetColour());
        m_pFont = named(new CFontPreviewCombo(this), IDC_FONT);
        m_pFont->setEditable(true);
        m_pFilter = named(new QComboBox(this), IDC_FONT_FILTER);
        for (UINT text : {2582u, 2397u, 6842u, 2589u, 2585u, 2587u})
            m_pFilter->addItem(LoadResString(text).ToQString());
        m_pSize = named(new VUIUnitCombo(this), IDC_SIZE);
        m_pSize->setEditable(true);
        m_pSize->Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(2000000, VCUnit::DocumentUnits),
                            VCUnit(kUnitsPerPoint, VCUnit::DocumentUnits), VCUnit(1, VCUnit::Points));
        // The list is written in points and converted on adding, so 10.5 goes in as 10500.
        for (double points : {1.0, 2.0, 4.0, 6.0, 7.0, 8.0, 9.0, 10.0, 10.5, 11.0, 12.0, 13.0, 14.0, 18.0, 24.0, 30.0,
                              36.0, 72.0, 120.0, 160.0, 200.0, 250.0})
            m_pSize->AddValue(points * kUnitsPerPoint);
        m_pSize->SetValue(m_Working.GetSize() * kUnitsPerPoint);
        auto* decorations = new QHBoxLayout;
        const std::array<std::pair<UINT, const char*>, 3> boxes = {
            {{IDC_UNDERLINE, "&Underline"}, {IDC_OVERLINE, "&Overline"}, {IDC_LINE_THROUGH, "&Line through"}}};
        for (size_t i = 0; i < boxes.size(); ++i) {
            m_Decorations[i] = named(new QCheckBox(QString::fromLatin1(boxes[i].second), this), boxes[i].first);
            // Tests the bit that UpdateValue writes for the same index: a value of 11 ticks
            // underline (2) and line through (8).
            m_Decorations[i]->setChecked((m_Working.GetDecoration() & (2 << i)) != 0);
            decorations->addWidget(m_Decorations[i]);
        }
        // The texts of this and the following combos must stay in the order of the matching
        // enumerations in NavBarValueEnums.h, since the position in the list is what gets stored.
        auto* weight = combo(IDC_WEIGHT, {3921, 3920}, m_Working.GetWeight());
        auto* align = combo(IDC_ALIGN, {3909, 3907, 3910, 3908}, m_Working.GetAlign());
        auto* variant = combo(IDC_VARIANT, {3918, 3919}, m_Working.GetVariant());
        auto* transform = combo(IDC_TRANSFORM, {3916, 3914, 3917, 3915}, m_Working.GetTransform());
        auto* slant = combo(IDC_SLANT, {3912, 3911, 3913}, m_Working.GetSlant());
        auto* spacingKind = combo(IDC_SPACING_KIND, {7098, 7096, 7097}, m_Working.GetSpacingKind());
        m_pSpacingBy = named(new QLabel(QStringLiteral("&By:"), this), IDC_SPACING_BY);
        m_pSpacing = named(new QDoubleSpinBox(this), IDC_SPACING);
        // Set before the value, which the spin box clamps to the range: an amount of 40 would show
        // as 30, and UpdateValue would then store 30.
        m_pSpacing->setRange(0, 30);
        m_pSpacing->setDecimals(2);
        m_pSpacing->setValue(m_Working.GetSpacingAmount());
        m_pSpacingBy->setBuddy(m_pSpacing);
        auto* spacing = new QHBoxLayout;
        spacing->addWidget(spacingKind);
        spacing->addWidget(m_pSpacingBy);
        spacing->addWidget(m_pSpacing);
        auto* font = new QHBoxLayout;
        font->addWidget(m_pFont, 1);
        font->addWidget(m_pFilter);
        const auto row = [&](DWORD flag, UINT checkId, const char* label, QLayout* layout,
                             std::vector<QWidget*> controls) {
            auto* check = named(new QCheckBox(QString::fromLatin1(label), this), checkId);
            check->setChecked(m_Working.IsSet(flag));
            // The number of rows so far gives the grid line, so it has to be read before
            // push_back. Decoration is the fourth row added and lands on firstRow + 3.
            const int at = firstRow + static_cast<int>(m_Rows.size());
            grid.addWidget(check, at, firstColumn);
            grid.addLayout(layout, at, firstColumn + 1);
            m_Rows.push_back({flag, check, std::move(controls)});
            // Every check box refreshes all the rows, which also brings the spacing amount up to
            // date.
            QObject::connect(check, &QCheckBox::clicked, this, [this] { UpdateStyleEnabling(); });
        };
        const auto single = [](QWidget* control) {
            auto* layout = new QHBoxLayout;
            layout->addWidget(control);
            return layout;
        };
        row(0x001, IDC_COLOUR_SET, "Color:", single(m_pColour), {m_pColour});
        row(0x002, IDC_FONT_SET, "Font:", font, {m_pFont, m_pFilter});
        row(0x004, IDC_SIZE_SET, "Size:", single(m_pSize), {m_pSize});
        row(0x010, IDC_DECORATION_SET, "Decoration:", decorations,
            {m_Decorations[0], m_Decorations[1], m_Decorations[2]});
        row(0x020, IDC_ALIGN_SET, "Alignment:", single(align), {align});
        row(0x008, IDC_WEIGHT_SET, "Weight:", single(weight), {weight});
        row(0x040, IDC_VARIANT_SET, "Variant:", single(variant), {variant});
        row(0x080, IDC_TRANSFORM_SET, "Transform:", single(transform), {transform});
        row(0x100, IDC_SLANT_SET, "Style:", single(slant), {slant});
        // Only the kind belongs to the row; UpdateStyleEnabling treats the amount and its label
        // separately.
        row(0x200, IDC_SPACING_SET, "Spacing:", spacing, {spacingKind});
        // Needs both the font list and the filter box, and comes before SelectFont, which looks
        // for the face in the filtered list.
        ApplyFontFilter(ScriptNavBarTextStyleFontFilter());
        SelectFont();
        // The handlers that change m_Working are connected after the controls have been filled, so
        // that showing the initial values cannot alter the style.
        QObject::connect(m_pColour, &QAbstractButton::clicked, this, [this] { OnColour(); });
        QObject::connect(m_pFilter, &QComboBox::activated, this, [this](int index) {
            // Choosing the current filter again is ignored, which spares a rebuild of the font
            // list.
            if (index != ScriptNavBarTextStyleFontFilter())
                ApplyFontFilter(index);
        });
        // Choosing a font stores it and marks the property as set in one step.
        QObject::connect(m_pFont, &CFontPreviewCombo::fontChosen, this,
                         [this](const QString& face) { m_Working.SetFont(true, CString(face)); });
        // textEdited reports typing only, so the setEditText call in SelectFont does not arrive
        // here.
        if (QLineEdit* edit = m_pFont->lineEdit())
            QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
                // An entry equal to the typed text is selected; typing alone
                // does not change the font.
                const int found = m_pFont->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (found >= 0) {
                    // The matching entry is selected in silence, so m_Working keeps the font it
                    // had.
                    const QSignalBlocker quiet(m_pFont);
                    m_pFont->setCurrentIndex(found);
                    m_pFont->lineEdit()->deselect();
                }
            });
        // Moving to or from the first kind switches the amount on or off.
        QObject::connect(spacingKind, &QComboBox::currentIndexChanged, this, [this] { UpdateStyleEnabling(); });
        // Comes last because it uses the rows and the spacing widgets created above.
        UpdateStyleEnabling();
    }

private:
    // Ties a property's flag to its check box and to the widgets that the check enables. The
    // pointers do not own; the widgets belong to the Qt parent.
    struct Row
    {
        DWORD flag;
        QCheckBox* check;
        std::vector<QWidget*> controls;
    };

    void SelectFont()
    {
        const QString face = m_Working.GetFont().ToQString();
        int found = face.isEmpty() ? -1 : m_pFont->findText(face, Qt::MatchExactly);
        // A face hidden by the current filter is looked for again in the full list. This resets
        // the shared filter to 0, so later dialogs start unfiltered too.
        if (found < 0 && !face.isEmpty() && ScriptNavBarTextStyleFontFilter() != 0) {
            ApplyFontFilter(0);
            found = m_pFont->findText(face, Qt::MatchExactly);
        }
        const QSignalBlocker quiet(m_pFont);
        // The index is -1 for an empty or unknown face, which clears the edit text. The face is
        // therefore written afterwards, and a font missing from the list still shows its name.
        m_pFont->setCurrentIndex(found);
        m_pFont->setEditText(face);
    }
    void OnColour()
    {
        std::unique_ptr<VorelGDI::CColour> chosen =
            PickNavBarColour(m_pStyleDocument, *m_pColour, m_Working.GetColour(), this);
        // No colour was picked, so both the working copy and the button stay as they are.
        if (!chosen)
            return;
        // Sets the property together with its value; the button is then redrawn from the working
        // copy.
        m_Working.SetColour(true, chosen.get());
        ShowNavBarColour(*m_pColour, m_Working.GetColour());
    }

    // Not owned; it is kept only to be handed to the colour picker.
    DornelDoc* m_pStyleDocument;
    ScriptNavBarTextStyle m_Working;
    // False until UpdateValue has run, so before that GetResult is null even for a style that sets
    // properties.
    bool m_bHasResult = false;
    std::vector<Row> m_Rows;
    VUIColourButton* m_pColour = nullptr;
    CFontPreviewCombo* m_pFont = nullptr;
    QComboBox* m_pFilter = nullptr;
    VUIUnitCombo* m_pSize = nullptr;
    std::array<QCheckBox*, 3> m_Decorations{};
    QLabel* m_pSpacingBy = nullptr;
    QDoubleSpinBox* m_pSpacing = nullptr;
};
