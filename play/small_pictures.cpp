#include "play/small_pictures.h"

#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_upright.h"
#include "puzzle/grid_choice.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <exception>

namespace play {

QImage DecodeSmallPicture(const std::string& path, puzzle::GridSize grid, bool scaled, QSize box)
{
    try {
        const toolkit::JpegHeader header = toolkit::ReadJpegHeader(path);
        const puzzle::PictureUse use = puzzle::UsePicture(header, scaled, grid);
        const QRect part = puzzle::CutPart(use);
        if (part.isEmpty() || box.isEmpty())
            return QImage();
        const double shrink = std::min({1.0, double(box.width()) / part.width(), double(box.height()) / part.height()});
        const QSize whole(std::max(1, int(std::ceil(use.upright.width() * shrink))),
                          std::max(1, int(std::ceil(use.upright.height() * shrink))));
        const QImage decoded = toolkit::DecodeUprightScaled(path, whole);
        const QSize small = QSize(int(std::lround(part.width() * shrink)), int(std::lround(part.height() * shrink)))
                                .boundedTo(decoded.size())
                                .expandedTo(QSize(1, 1));
        // A scaled cut leaves out a centred sliver: its part starts inside the picture.
        const QPoint from = QPoint(int(std::lround(part.left() * shrink)), int(std::lround(part.top() * shrink)));
        const QRect taken = QRect(from, small) & decoded.rect();
        return decoded.copy(taken.isEmpty() ? QRect(QPoint(0, 0), small) : taken).convertToFormat(QImage::Format_RGB32);
    } catch (const std::exception&) {
        // A picture that cannot be read keeps its placeholder; the entry says why.
        return QImage();
    }
}

SmallPictureLoader::SmallPictureLoader(QSize box, QObject* parent) : QObject(parent), box_(box)
{
    // One core stays free for the window that waits for the pictures.
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

SmallPictureLoader::~SmallPictureLoader()
{
    Cancel();
    pool_.waitForDone();
}

void SmallPictureLoader::Load(const std::vector<Request>& requests)
{
    for (std::size_t i = 0; i < requests.size(); ++i) {
        pool_.start([this, index = static_cast<int>(i), request = requests[i], box = box_, cancelled = cancelled_] {
            if (cancelled->load())
                return;
            QImage picture = DecodeSmallPicture(request.path, request.grid, request.scaled, box);
            if (cancelled->load())
                return;
            // The loader outlives this task (its destructor waits for it), and
            // a queued call to it after it has gone is dropped by Qt.
            QMetaObject::invokeMethod(
                this, [this, index, picture = std::move(picture)] { Q_EMIT Ready(index, picture); },
                Qt::QueuedConnection);
        });
    }
}

void SmallPictureLoader::Cancel()
{
    cancelled_->store(true);
    pool_.clear();
}

void SmallPictureLoader::WaitForDecodes()
{
    pool_.waitForDone();
}

}  // namespace play
