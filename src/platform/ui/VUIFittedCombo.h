#pragma once

#include <QComboBox>
#include <QFont>
#include <QHash>
#include <QSize>

#include <memory>

// A combo box sized to its widest entry, as the base class sizes it, that
// measures each entry text once: the base class measures every entry for
// the size hint, again for the minimum and again when first shown, which
// on a list of the pages of a large site is most of a dialog's layout.
// Lists of the same entries can share their measures. An editable list, or
// one with icons, a placeholder or a minimum length, is sized by the base
// class.
class VUIFittedCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit VUIFittedCombo(QWidget* parent = nullptr);
    ~VUIFittedCombo() override;

    // `other` takes its entry widths from the ones this list measures.
    void ShareMeasuresWith(VUIFittedCombo& other);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The width of each entry text, for the font it was measured in.
    struct Measures
    {
        QFont font;
        QHash<QString, int> widths;
    };
    // Sized to its entries alone, as the base class would size them.
    bool SizedToEntries() const;
    QSize ComputeHint() const;
    void OnEntriesChanged();

    const QAbstractItemModel* m_pEntries = nullptr;
    std::shared_ptr<Measures> m_pMeasures = std::make_shared<Measures>();
    mutable QSize m_Hint;
    mutable QSize m_Minimum;
    bool m_bShown = false;
};
