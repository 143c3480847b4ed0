// Prints what reading the embedded pictures costs: all eight into QImage, into QPixmap, and the
// icon into QIcon, best and median of many rounds.
//   rebus-load-time [ROUNDS]
#include "Pictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Every BMP picture in the resources, the puzzles' whatever their number.
QStringList allPictures()
{
    QStringList paths;
    for (const QString &name : QDir(assets::pictureFolder).entryList({QStringLiteral("*.bmp")}))
        paths << assets::pictureFolder + QLatin1Char('/') + name;
    return paths;
}

void measure(const char *what, int rounds, const std::function<bool()> &load)
{
    std::vector<qint64> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!load()) {
            std::printf("%-34s FAILED\n", what);
            return;
        }
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    std::printf("%-34s best %8.3f ms   median %8.3f ms\n", what, times.front() / 1e6,
                times[times.size() / 2] / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString(argv[1]).toInt()) : 50;
    const QStringList paths = allPictures();

    qint64 bytes = 0;
    for (const QString &path : paths)
        bytes += QFile(path).size();
    int compressed = 0;
    for (const QString &path : paths)
        compressed += QResource(path).compressionAlgorithm() != QResource::NoCompression ? 1 : 0;
    std::printf("%lld bytes of pictures in %lld files, %d of them compressed\n", bytes,
                qlonglong(paths.size()), compressed);

    measure("first read, 8 pictures to QImage", 1, [&] {
        return std::all_of(paths.begin(), paths.end(), [](const QString &p) { return !QImage(p).isNull(); });
    });
    measure("8 pictures to QImage", rounds, [&] {
        return std::all_of(paths.begin(), paths.end(), [](const QString &p) { return !QImage(p).isNull(); });
    });
    measure("8 pictures to QPixmap", rounds, [&] {
        // Past the pixmap cache, which would otherwise answer every round after the first.
        QPixmapCache::clear();
        return std::all_of(paths.begin(), paths.end(), [](const QString &p) { return !QPixmap(p).isNull(); });
    });
    measure("icon to QIcon (32 x 32 pixmap)", rounds, [&] {
        return !QIcon(assets::applicationIcon).pixmap(32, 32).isNull();
    });
    return 0;
}
