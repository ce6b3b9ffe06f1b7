#pragma once

#include <QComboBox>

// A list whose entries each show a colour swatch before their text: the
// swatch is the entry's colour (its item data, a QRgb), or the inactive
// caption text colour while the entry is disabled.
class SelectionComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit SelectionComboBox(QWidget* parent = nullptr);

    void AddEntry(const QString& text, QRgb colour);
    QRgb GetEntryColour(int index) const;
};
