#pragma once

#include <vector>

#include "platform/common/VCUnit.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"

// The font size box of the text context toolbar: the standard point sizes
// in ascending order, and any size typed, with or without its unit. Sizes
// are thousandths of a point ("10" stands for 10000); the box shows them in
// the document's text unit, points unless set otherwise.
class DNFontSizeToolbarCombo : public CXTPControlComboBox
{
public:
    // The largest size the box hands over.
    static constexpr int kMaxSize = 2000 * 1000;

    explicit DNFontSizeToolbarCombo(UINT id, CXTPCommandBar* parent = nullptr);

    // The standard point sizes, in tenths of a point.
    static const std::vector<int>& StandardSizes();

    // Adds a row for the size unless its text is a row already, before the
    // first larger size.
    void AddSize(int value);
    // The size of the row under the pointer (when asked and one is) or of
    // the text in the box, within 1 and kMaxSize; false when the text is no
    // length.
    bool GetSize(int& value, bool useHot) const;
    // Shows the size; true when it differs from the size the box showed.
    bool SetSize(int value);

    // The unit sizes are shown in and a bare number is read in; the rows
    // are listed again in a new unit, the size shown kept.
    void SetUnit(int unitType);
    int GetUnit() const { return m_nUnit; }

    // The text of a size, and the size a text gives (a number in the unit,
    // or a length with its unit: "12pt", "0.5in", "1cm", "10mm", "16px").
    static QString FormatSize(int value, int unitType = VCUnit::Points);
    static bool ParseSize(const QString& text, int& value, int unitType = VCUnit::Points);

private:
    void ListStandardSizes();

    int m_nUnit = VCUnit::Points;
    // The size last shown and its text: read back unchanged, it is that
    // size exactly, though its text in another unit is rounded.
    int m_nShown = 0;
    QString m_shownText;
};
