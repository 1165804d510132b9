#include "app/thread_shortage.h"

#include "toolkit/file_writer.h"

#include <QThreadPool>
#include <QtGlobal>

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

QtMessageHandler previousHandler = nullptr;

void WatchThreadStarts(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // QThread's own words when the system refuses it a thread.
    if (text.contains(QLatin1String("Thread creation error"))) {
        toolkit::PlayerFileWriter().Flush();
        std::fputs("Quiltara: Out of memory\n", stderr);
        std::fflush(stderr);
        // An orderly exit would wait for the thread that never started.
        _exit(1);
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

}  // namespace

void SpareAddressSpace()
{
    mallopt(M_ARENA_MAX, 1);
}

void EndOnThreadShortage()
{
    previousHandler = qInstallMessageHandler(WatchThreadStarts);
    // One helper for the whole run: none needs to be made later, when memory
    // is scarcer. Large pictures are painted by the helper while the window
    // waits, as fast as by the window alone.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    pool->start([] {});
}
