#pragma once

#include <array>

class ColourComponentSpin;
class QLabel;
class QLineEdit;

namespace VorelGDI {
class CColour;
}

// The component controls of the colour picker page, one set every colour
// model shares: four rows of label, value edit, spin and right label; three
// hex pair edits with their spins (the fourth row's place holds the code
// edit); four read-only hex texts.
struct ColourComponentControls
{
    std::array<QLabel*, 4> rowLabels{};
    std::array<QLineEdit*, 4> values{};
    std::array<ColourComponentSpin*, 4> spins{};
    std::array<QLabel*, 4> rightLabels{};
    std::array<QLineEdit*, 3> hexPairs{};
    std::array<ColourComponentSpin*, 3> hexSpins{};
    QLineEdit* code = nullptr;
    std::array<QLabel*, 4> hexTexts{};
};

// One colour model of the picker page: how a colour shows in the component
// edits and how the edits make a colour. Each model owns one colour of its
// own class, which GetColour overwrites; the page copies what it keeps.
class ColourComponentSet
{
public:
    virtual ~ColourComponentSet();
    // Labels, spin bases and ranges and visibility, then the colour.
    virtual void Activate(const VorelGDI::CColour& colour);
    virtual void ShowColour(const VorelGDI::CColour& colour) = 0;
    // Null when the edits make no colour.
    virtual const VorelGDI::CColour* GetColour() = 0;
    virtual const VorelGDI::CColour* GetColourFromHex() { return GetColour(); }

    // The page's one record of its controls, which every model uses.
    void BindControls(const ColourComponentControls* controls) { m_pControls = controls; }

    // The colour a SchemeColour or other referring colour stands for; the
    // colour itself otherwise.
    static const VorelGDI::CColour& Resolve(const VorelGDI::CColour& colour);
    // Whether the colour's own values are inks.
    static bool IsCMYKPreferred(const VorelGDI::CColour& colour);

protected:
    const ColourComponentControls& Controls() const { return *m_pControls; }
    // The rows' labels as "%s:" of the strings; 0 leaves a row's label.
    void SetRowLabels(const std::array<unsigned, 4>& strings);
    // Row 4 shown; hex pairs shown; each row's spin base and range.
    void SetLayout(bool fourthRow, bool hexPairs, const std::array<int, 4>& maxima);
    // The edit's number; 0 when it holds none.
    static int ValueOf(const QLineEdit* edit);
    // Writes the text only when it differs, ignoring case, so that the
    // caret of the edit being typed in stays.
    static void WriteIfDifferent(QLineEdit* edit, const QString& text);

private:
    const ColourComponentControls* m_pControls = nullptr;
};
