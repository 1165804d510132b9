// Draws the pictures that ship with the game:
//   make-artwork <folder>          bg.jp_, the puzzle/ pictures and the sounds/, into <folder>
//   make-artwork --skin <folder>   the window skin as pixel files, into <folder>
//   make-artwork --icons <folder>  the desktop icons as an icon theme's size folders
// The output depends on nothing but this program, so every run gives the same bytes.
#include "tools/artwork/data_pictures.h"
#include "tools/artwork/skin.h"
#include "tools/sounds/sound_synth.h"
#include "toolkit/pixel_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

namespace {

bool WriteSounds(const QDir& folder)
{
    for (const sounds::GameSound& sound : sounds::GameSounds()) {
        QFile file(folder.filePath(QString::fromStdString(sound.path)));
        folder.mkpath(QFileInfo(file.fileName()).path());
        const std::string bytes = sounds::WavBytes(sound.samples);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            return false;
    }
    return true;
}

bool WriteDataPictures(const QDir& folder)
{
    for (const artwork::DataPicture& picture : artwork::DataPictures()) {
        const QString path = folder.filePath(picture.path);
        folder.mkpath(QFileInfo(picture.path).path());
        if (!tools::WriteJpeg(path.toStdString(), picture.image, picture.options))
            return false;
    }
    return WriteSounds(folder);
}

bool WritePngs(const QDir& folder, const std::vector<artwork::SkinPicture>& pictures)
{
    for (const artwork::SkinPicture& picture : pictures) {
        const QString path = folder.filePath(picture.name + QStringLiteral(".png"));
        folder.mkpath(QFileInfo(path).path());
        if (!picture.image.save(path, "PNG"))
            return false;
    }
    return true;
}

bool WritePixelFiles(const QDir& folder, const std::vector<artwork::SkinPicture>& pictures)
{
    for (const artwork::SkinPicture& picture : pictures) {
        QFile file(folder.filePath(picture.name + QStringLiteral(".pixels")));
        folder.mkpath(QFileInfo(file.fileName()).path());
        const QByteArray bytes = toolkit::PixelFileBytes(picture.image);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool skin = argc == 3 && std::strcmp(argv[1], "--skin") == 0;
    const bool icons = argc == 3 && std::strcmp(argv[1], "--icons") == 0;
    if (argc != 2 && !skin && !icons) {
        std::fprintf(stderr, "usage: make-artwork [--skin | --icons] <folder>\n");
        return 2;
    }
    const char* target = argv[argc - 1];
    const QDir folder(QString::fromLocal8Bit(target));
    const bool ok = skin    ? WritePixelFiles(folder, artwork::SkinPictures())
                    : icons ? WritePngs(folder, artwork::DesktopIcons())
                            : WriteDataPictures(folder);
    if (!ok)
        std::fprintf(stderr, "make-artwork: cannot write into %s\n", target);
    return ok ? 0 : 1;
}
