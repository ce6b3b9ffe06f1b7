#pragma once

#include <QImage>
#include <QTreeWidget>

#include <map>

class DornelDoc;
class DrawObject;
class QFontMetrics;

// The form wizard's contents list: rows of one fixed height whose last
// column shows each control drawn to fit (or a hidden value's text).
class CWebFormWizListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 43;
    static constexpr int kPreviewColumn = 3;

    explicit CWebFormWizListCtrl(DornelDoc* document, QWidget* parent = nullptr);

    // A new row of the three texts, previewing the object (not owned) or,
    // without one, showing the text in the preview column.
    QTreeWidgetItem* AddRow(const QStringList& texts, DrawObject* object, const QString& previewText);
    DrawObject* GetRowObject(const QTreeWidgetItem* row) const;
    DornelDoc* GetDocument() const { return m_pDocument; }
    // The row object drawn to fit the size, drawn once per list filling.
    QImage GetPreview(DrawObject& object, const QSize& size);

    // The text when it fits the width, else as many whole words as fit with
    // an ellipsis after them; a first word too long by itself is cut inside.
    static QString CutAtWord(const QFontMetrics& metrics, const QString& text, int width);

private:
    DornelDoc* m_pDocument;
    std::map<const DrawObject*, QImage> m_Previews;
};
