// The help window: the rules on one page, with example cubes painted by the
// board's own cube painter.
#pragma once

#include "render/ColourMarks.h"

#include <QImage>
#include <QWidget>

class QPaintEvent;

namespace talvo {

class frmHelp final : public QWidget {
    Q_OBJECT

public:
    // Lays out the labels and paints the example cubes, once, with their
    // colour marks when asked; the window destroys itself when it is closed.
    explicit frmHelp(ColourMarks marks = ColourMarks::Off, QWidget *parent = nullptr);

    // The persistent picture of the example cubes, top-left at the client
    // area's origin, as large as the restored client area (which holds
    // every cube); beyond it the window shows its background.
    const QImage &picture() const { return m_picture; }

    // Shows the window maximised, or brings it to the front if it is shown.
    void ShowModeless();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void CreateLabels();
    void Form_Load(ColourMarks marks);

    QImage m_picture;
};

} // namespace talvo
