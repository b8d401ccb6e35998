// The start-up benchmark's reference: the least a Qt program with this
// game's window needs, a main window with a three-item menu bar showing one
// image of the board's size.
#include "surface/BoardSurface.h"
#include "ui/FirstPaintExit.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    for (const char *caption : {"&Help", "&About", "&Quit"})
        window.menuBar()->addAction(QString::fromLatin1(caption));
    QImage image(talvo::BoardSurface::Width, talvo::BoardSurface::Height, QImage::Format_RGB32);
    image.fill(Qt::black);
    auto *picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(image));
    window.setCentralWidget(picture);
    talvo::FirstPaintExit::Watch(*picture);
    window.show();
    return app.exec();
}
