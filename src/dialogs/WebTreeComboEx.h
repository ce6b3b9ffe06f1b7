#pragma once

#include <QComboBox>

#include <vector>

class DornelDoc;
class Spread;

// The page filter of the Site Manager's site-wide lists: "All Pages", the
// master pages by name, the site's pages in site-tree order (indented by
// depth), then "Pasteboard".
class WebTreeComboEx : public QComboBox
{
    Q_OBJECT

public:
    static constexpr unsigned IdsPasteboard = 4401;

    explicit WebTreeComboEx(QWidget* parent = nullptr);

    // Fills the combo for the document; the remembered selection comes
    // back when the entry count is the remembered one, else "All Pages".
    void Fill(DornelDoc* document, int& rememberedCount, int& rememberedSelection);
    // Null for "All Pages" or no selection; the master, page or pasteboard
    // spread otherwise.
    Spread* GetSelectedSpread() const;

private:
    DornelDoc* m_pDocument = nullptr;
    // The spread of each entry (null for "All Pages").
    std::vector<Spread*> m_Spreads;
};
