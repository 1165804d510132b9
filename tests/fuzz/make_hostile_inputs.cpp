// Writes the hostile pictures that the tests make into a folder, as seeds
// for the fuzz targets:
//   make-hostile-inputs FOLDER
// FOLDER/pictures holds the pictures and small bombs; FOLDER/previews the
// same but the picture that claims 65500 x 65500 pixels, whose preview takes
// seconds under the sanitizers and would starve the preview's fuzzing;
// FOLDER/settings first lines for the settings reader; FOLDER/exif Exif
// blocks, good and damaged; FOLDER/upright small pictures carrying them;
// FOLDER/choices choices files; FOLDER/games, FOLDER/times, FOLDER/grids
// and FOLDER/restart the other player files; FOLDER/formats pictures in the
// formats besides JPEG, sound and hostile.
#include "play/kept_games_file.h"
#include "play/restart_snapshot.h"
#include "tests/support/hostile_formats.h"
#include "tests/support/hostile_inputs.h"

#include <QImageWriter>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

void Write(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

// A sound 3 x 2 game's file.
std::string SoundGameSeed()
{
    return "quiltara-games 1\n"
           "game 75 3 2 5 0\n"
           "picture puzzle/washington.jpg\n"
           "stamp 1234 1700000000123456789 42\n"
           "edges 3 8 1 10 3 12 5 2 11 8 1 6 7 12 9 2 11 4 1 6 7 4 9 2\n"
           "board 0 -1 -1 -1 -1 -1\n"
           "tray 5 1 2 3 4 -1\n";
}

// A sound game, and the same with a piece in two places.
void WriteGamesSeeds(const std::filesystem::path& folder)
{
    const std::string game = SoundGameSeed();
    Write(folder / "sound", game);
    std::string twice = game;
    twice.replace(twice.find("tray 5 1"), 8, "tray 0 1");
    Write(folder / "twice", twice);
    Write(folder / "two", game + game.substr(game.find("game ")));
}

void WriteTimesSeeds(const std::filesystem::path& folder)
{
    const std::string key(64, 'c');
    Write(folder / "sound", "quiltara-times 1\nbest " + key + " 4 3 90\nwin " + key + " 4 3 95\n");
    Write(folder / "damaged", "quiltara-times 1\nbest " + key + " 40 3 -1\nwin zz 4 3\n");
}

void WriteGridsSeeds(const std::filesystem::path& folder)
{
    Write(folder / "sound", "quiltara-grids 1\r\n7 5 puzzle/washington.jpg\r\n3 3 /photos/a b.jpg\r\n");
    Write(folder / "damaged", "quiltara-grids 1\n11 5 x.jpg\n3 x y.jpg\n4 4 \n4 4 y.jpg\n4 4 y.jpg\n");
}

// A snapshot of each state, the stopped and won ones carrying the games
// seed's game.
void WriteRestartSeeds(const std::filesystem::path& folder)
{
    const std::vector<play::KeptGame> games = play::ParseKeptGames(SoundGameSeed());
    using State = play::RestartSnapshot::State;
    for (const State state : {State::Running, State::Stopped, State::Won}) {
        play::RestartSnapshot snapshot;
        snapshot.state = state;
        if (state != State::Running && !games.empty())
            snapshot.game = games.front();
        snapshot.clockTip = "Best time: 01:15";
        Write(folder / ("state-" + std::to_string(static_cast<int>(state))), play::FormatRestartSnapshot(snapshot));
    }
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-hostile-inputs FOLDER\n");
        return 2;
    }
    namespace hostile = testing_support;
    const std::filesystem::path folder = argv[1];
    for (const hostile::HostileFile& file : hostile::HostilePictures()) {
        std::string name = file.name;
        for (char& c : name)
            c = c == '/' ? '-' : c;
        Write(folder / "pictures" / name, file.bytes);
        if (name != "claims-65500x65500.jpg")
            Write(folder / "previews" / name, file.bytes);
    }
    for (const char* kind : {"pictures", "previews"}) {
        Write(folder / kind / "scans.jpg", hostile::ProgressiveScanBomb(64, 48, 60));
        Write(folder / kind / "damaged.jpg", hostile::DamagedDataBomb(4000, 3000, 512));
    }
    for (const hostile::HostileFile& file : hostile::HostileFormatFiles())
        Write(folder / "formats" / file.name, file.bytes);
    const QImage sound = hostile::CornersPicture(40, 30);
    for (const char* format : {"png", "webp", "bmp", "tiff"})
        Write(folder / "formats" / (std::string("sound.") + format), hostile::Encoded(sound, format));
    Write(folder / "formats" / "sound.gif", hostile::GifBytes({sound.convertToFormat(QImage::Format_Indexed8)
                                                                      .convertToFormat(QImage::Format_RGB32)}));
    // Lossy WebP, opaque and with a see-through part: libwebp's other decoder.
    QImage seeThrough = sound.convertToFormat(QImage::Format_ARGB32);
    seeThrough.setPixel(3, 2, qRgba(0, 0, 0, 0));
    for (const auto& [name, picture] : {std::pair {"lossy.webp", sound}, std::pair {"lossy-alpha.webp", seeThrough}}) {
        QImageWriter writer(QString::fromStdString((folder / "formats" / name).string()), "webp");
        writer.setQuality(75);
        writer.write(picture);
    }

    const char* const lines[] = {
        "", "puzzle/washington.jpg\r\n", "pics/a.jpg\nsecond line\n", "\r\n", "a\rb\n", "no line end",
        "/home/x/\xE9t\xE9 \xFF.jpg\r\n", "\xEF\xBB\xBFpics/a.jpg\r\n", "pics/a.jpg\r\r\n",
    };
    int n = 0;
    for (const char* line : lines)
        Write(folder / "settings" / ("line-" + std::to_string(n++)), line);
    Write(folder / "settings" / ("line-" + std::to_string(n++)), std::string("nul\0byte\r\n", 10));

    const std::string small = hostile::JpegBytes(40, 24);
    const std::string grey = hostile::JpegBytes(40, 24, {.greyscale = true});
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const std::string block = hostile::ExifBlock(orientation, orientation % 2 == 0);
        const std::string name = "orientation-" + std::to_string(orientation);
        Write(folder / "exif" / name, block);
        Write(folder / "upright" / (name + ".jpg"), hostile::WithApp1(orientation < 5 ? small : grey, block));
    }
    for (const hostile::HostileFile& block : hostile::HostileExifBlocks()) {
        Write(folder / "exif" / block.name, block.bytes);
        Write(folder / "upright" / (block.name + ".jpg"), hostile::WithApp1(small, block.bytes));
    }
    const char* const choices[] = {
        "quiltara-choices 1\r\nwhole-picture yes\r\n",
        "quiltara-choices 1\nwhole-picture no\n",
        "quiltara-choices 1\r\nlater 2\r\nwhole-picture yes",
        "quiltara-choices 2\r\nwhole-picture yes\r\n",
    };
    n = 0;
    for (const char* text : choices)
        Write(folder / "choices" / ("choices-" + std::to_string(n++)), text);
    WriteGamesSeeds(folder / "games");
    WriteTimesSeeds(folder / "times");
    WriteGridsSeeds(folder / "grids");
    WriteRestartSeeds(folder / "restart");
    return 0;
}
