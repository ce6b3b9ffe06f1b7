#pragma once

#include <QImage>
#include <QWidget>

class DornelDoc;
class DrawObject;

namespace WebFormStdObjectHelper {

// The chosen entry drawn to fit, never larger than its true pixel size;
// a white frame when there is nothing to show.
class CObjectPreview : public QWidget
{
    Q_OBJECT

public:
    explicit CObjectPreview(DornelDoc* document, QWidget* parent = nullptr);

    // Not owned; null for none. Rebuilds the picture.
    void SetObject(DrawObject* object);
    const QImage& GetPicture() const { return m_Picture; }
    // The scale of document units to pixels the picture was drawn at.
    double GetScale() const { return m_dScale; }

    // The object drawn centred in a picture of that size, fitted within a
    // margin of 5 pixels but never larger than its true pixel size; a null
    // picture when the object or the size is empty. The scale it was drawn
    // at goes into scale when given.
    static QImage Draw(DrawObject& object, const QSize& size, DornelDoc* document, double* scale = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rebuild();

    DornelDoc* m_pDocument;
    DrawObject* m_pObject = nullptr;
    QImage m_Picture;
    double m_dScale = 0;
};

} // namespace WebFormStdObjectHelper
