#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

// The smallest Qt Widgets program that does what `quorvin --screenshot` does: show a window,
// draw it once into a picture, write the picture and end. Its time and memory are the floor
// the program's start-up is measured against.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QWidget window;
    window.setFixedSize(773, 547);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Bare window"), &window));
    window.show();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
