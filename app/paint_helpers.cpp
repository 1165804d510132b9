/*
 * Proves by a trial task that Qt's global pool works.
 */
#include "app/paint_helpers.h"

#include <QThreadPool>

#include <atomic>
#include <memory>

bool KeepPaintHelper()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    // Shared, because the task may outlive a timed-out wait.
    auto ran = std::make_shared<std::atomic<bool>>(false);
    pool->start([ran] { *ran = true; });
    return pool->waitForDone(5000) && *ran;
}
