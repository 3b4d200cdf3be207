// Prints the size of a picture and how many colours it has ("773x563 1234"), so the install
// test can tell a real window from an empty or missing one without an image tool.
#include <QImage>
#include <QSet>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_facts FILE.png\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]), "PNG");
    if (picture.isNull()) {
        std::fprintf(stderr, "picture_facts: %s is no PNG picture\n", argv[1]);
        return 1;
    }
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            colours.insert(line[x]);
    }
    std::printf("%dx%d %lld\n", pixels.width(), pixels.height(), qint64(colours.size()));
    return 0;
}
