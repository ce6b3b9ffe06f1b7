#pragma once

#include <QComboBox>

#include <memory>
#include <vector>

namespace VorelGDI {
class CLineStyle;
}

namespace VorelUiGdi {

// A drop-down list of line styles, each entry drawn as a stroke of its
// style: by mask, the styles a line may take, the subset a web page can
// draw, or the line ends. A style that no entry matches can be shown as an
// extra entry of its own at the end.
class CLineStylesCombo : public QComboBox
{
    Q_OBJECT

public:
    enum Mask : unsigned
    {
        AllStyles = 0x1,
        StartLineEnds = 0x10,
        FinishLineEnds = 0x20,
        WebStyles = 0x40000,
    };

    explicit CLineStylesCombo(unsigned mask = AllStyles, QWidget* parent = nullptr);
    ~CLineStylesCombo() override;

    // Empties the list and adds the entries of the mask.
    void Fill(unsigned mask);
    unsigned GetMask() const { return m_nMask; }
    void SetMask(unsigned mask) { m_nMask = mask; }
    // The mask the entries were last filled from.
    unsigned GetFilledMask() const { return m_nFilled; }

    int GetStyleCount() const { return int(m_Styles.size()); }
    // Borrowed; null for a bad index.
    const VorelGDI::CLineStyle* GetStyle(int index) const;
    const VorelGDI::CLineStyle* GetCurStyle() const { return GetStyle(currentIndex()); }
    // For the line-end lists: the catalogue code of the current entry.
    int GetCurLineEnd() const;
    void SelectLineEnd(int code);
    // Selects the first entry of the style's kind (for a dashed style, with
    // the same segments); a style no entry matches is shown as its own.
    void SelectStyle(const VorelGDI::CLineStyle& style);
    // Shows the style as an entry of its own, replacing any earlier one.
    void ShowStyle(const VorelGDI::CLineStyle& style);

    // The built-in styles a line may take, in list order.
    static std::vector<std::unique_ptr<VorelGDI::CLineStyle>> BuiltInStyles();
    // The line ends offered: their codes, none first.
    static constexpr int kLineEndCount = 7;

private:
    void AddEntry(std::unique_ptr<VorelGDI::CLineStyle> style, const QString& text);
    QIcon Picture(const VorelGDI::CLineStyle& style) const;
    QIcon LineEndPicture(int code, bool start) const;
    void DropShownStyle();

    unsigned m_nMask;
    unsigned m_nFilled = 0;
    std::vector<std::unique_ptr<VorelGDI::CLineStyle>> m_Styles;
    bool m_bShownStyle = false;
};

} // namespace VorelUiGdi
