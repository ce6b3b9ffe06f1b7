#pragma once

#include <QImage>
#include <QWidget>

// One of the photo wizard's six preview cells: the picture of one variant,
// framed when selected; a click selects it.
class PhotoPreviewCell : public QWidget
{
    Q_OBJECT

public:
    explicit PhotoPreviewCell(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& GetPicture() const { return m_picture; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    // The room a picture has inside the frame.
    QSize GetPictureSize() const;

    QSize sizeHint() const override;

signals:
    void Clicked();
    // The pictures are made for the cell's size.
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage m_picture;
    bool m_bSelected = false;
};
