// The widget that shows the board's persistent picture and reports presses.
#pragma once

#include "game/Board.h"

#include <QPointF>
#include <QWidget>

class QImage;

namespace talvo {

class BoardView final : public QWidget {
    Q_OBJECT

public:
    // The image is the board's off-screen picture; it must outlive the view.
    explicit BoardView(const QImage &image, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Tells a screen reader the level, how many cubes stand on the board
    // and of which colours. Moves change none of that; starting a level
    // and loading a board do.
    void Describe(int levelNo, const Board &cubea);

Q_SIGNALS:
    // A mouse button went down at this client-area position. Every button,
    // with any modifier, is reported alike.
    void Pressed(QPointF position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    const QImage &m_image;
};

} // namespace talvo
