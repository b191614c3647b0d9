// A bare Qt Widgets program: an 800 x 600 QGraphicsView with a few dozen painted
// pixmap items (48, or as many as --tiles gives). It quits after the
// milliseconds given by --quit-after (default 1000), or as soon as the first
// frame is painted with --quit-when-shown.

#include <QApplication>
#include <QCommandLineParser>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption quitAfter("quit-after", "Quit after <ms> milliseconds.", "ms", "1000");
    const QCommandLineOption quitWhenShown("quit-when-shown", "Quit once the window is painted.");
    const QCommandLineOption tiles("tiles", "Paint <n> tiles.", "n", "48");
    parser.addOptions({quitAfter, quitWhenShown, tiles});
    parser.addHelpOption();
    parser.process(app);

    QGraphicsScene scene(0, 0, 800, 600);
    QPixmap background(800, 600);
    background.fill(QColor(0, 100, 40));
    scene.addPixmap(background);
    const int tileCount = parser.value(tiles).toInt();
    for (int i = 0; i < tileCount; ++i) {
        QPixmap tile(38, 64);
        tile.fill(Qt::transparent);
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(240, 230, 200));
        painter.drawRoundedRect(QRectF(0.5, 0.5, 37, 63), 4, 4);
        painter.setBrush(Qt::black);
        for (int pip = 0; pip <= i % 7; ++pip)
            painter.drawEllipse(QPointF(10 + pip % 3 * 9, 10 + pip / 3 * 20), 3, 3);
        painter.end();
        scene.addPixmap(tile)->setPos(20 + (i % 16) * 48, 40 + (i / 16) * 160);
    }
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setFixedSize(800, 600);
    view.setWindowFlags(Qt::FramelessWindowHint);
    view.show();

    if (parser.isSet(quitWhenShown)) {
        QTimer::singleShot(0, &app, [&view, &app] {
            view.viewport()->repaint();
            app.quit();
        });
    } else {
        QTimer::singleShot(parser.value(quitAfter).toInt(), &app, &QCoreApplication::quit);
    }
    return app.exec();
}
