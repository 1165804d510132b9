#pragma once

#include "puzzle/board.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace play {

/// The puzzle a kept game is of, small: the part of the picture its cut
/// reads, shrunk to fit `box` with its shape kept. The picture is never held
/// at full size: it is decoded at the smallest of libjpeg's scales that still
/// covers the box, then averaged down. Null when the picture cannot be read.
/// Safe on any thread.
QImage DecodeSmallPicture(const std::string& path, puzzle::GridSize grid, bool scaled, QSize box);

/// Decodes small pictures on threads of its own, one picture at a time per
/// thread, and hands each over on the thread that owns the loader as soon as
/// it is done. Whatever is still to do when the loader goes is dropped.
class SmallPictureLoader : public QObject {
    Q_OBJECT
public:
    struct Request {
        std::string path;
        puzzle::GridSize grid;
        bool scaled = false;
    };

    explicit SmallPictureLoader(QSize box, QObject* parent = nullptr);
    ~SmallPictureLoader() override;

    /// Decodes each request; Ready(i, picture) follows for each, in the
    /// order they finish (a null picture for one that cannot be read).
    void Load(const std::vector<Request>& requests);
    /// Drops whatever is not yet begun and hands nothing more over; the
    /// decodes under way end on their own.
    void Cancel();
    /// Returns once every picture asked for so far is decoded (tests, benches).
    void WaitForDecodes();

Q_SIGNALS:
    void Ready(int index, const QImage& picture);

private:
    QSize box_;
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
    QThreadPool pool_;
};

}  // namespace play
