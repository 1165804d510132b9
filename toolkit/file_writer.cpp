/*
 * Holds the newest text of each file in memory and writes it from a background thread. Post fills
 * a file's waiting slot; Run asks NextDue for a file, moves its text to writing, and after a good
 * write passes the path to RunSyncs through toSync_. One mutex guards what the threads share, and
 * both loops release it around the slow calls, so Post does not wait for the disk while they run.
 * If the threads cannot be started, Post writes in the caller instead.
 */
#include "toolkit/file_writer.h"

#include "toolkit/text_file.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace toolkit {
namespace {

// A relative path means the folder that is current when the text is handed
// over, not when it is written.
std::string Absolute(const std::string& path)
{
    // Nothing is normalised, so two spellings of one path count as two files in the map.
    if (!path.empty() && path.front() == '/')
        return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

}  // namespace

FileWriter::FileWriter(WriteFunction write, std::chrono::milliseconds gap, SyncFunction sync)
    : write_(std::move(write)), sync_(std::move(sync)), gap_(gap)
{
    if (!write_) {
        write_ = [](const std::string& path, const std::string& text) { ReplaceWithText(path, text, DiskFlush::Later); };
        if (!sync_)
            sync_ = [](const std::string& path) { SyncToDisk(path); };
    }
    try {
        // The flushing thread first: the writer's hands it its files.
        if (sync_)
            syncThread_ = std::thread([this] { RunSyncs(); });
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread to be had (an address-space limit, a process limit):
        // each text is written, and flushed, as it comes instead, which
        // only waits.
        if (syncThread_.joinable()) {
            {
                // The flushing thread may be running although the writing one failed to start. It
                // is ended here, as Post then calls sync_ itself.
                std::lock_guard lock(mutex_);
                syncsEnding_ = true;
            }
            syncWork_.notify_all();
            syncThread_.join();
        }
    }
}

FileWriter::~FileWriter()
{
    // The writing thread ends first, since its last writes still add paths for the other to flush.
    // The flag is set under the lock, so that a thread about to wait cannot miss it.
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
        }
        work_.notify_all();
        thread_.join();
    }
    if (syncThread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            syncsEnding_ = true;
        }
        syncWork_.notify_all();
        syncThread_.join();
    }
}

void FileWriter::Post(const std::string& path, std::string text)
{
    if (!thread_.joinable()) {
        if (WriteNow(path, text) && sync_)
            sync_(path);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Replaces only a text not yet begun: if A is being written when B and then C arrive, B is
        // never written.
        files_[Absolute(path)].waiting = std::make_shared<const std::string>(std::move(text));
    }
    work_.notify_all();
}

void FileWriter::Flush()
{
    std::unique_lock lock(mutex_);
    // A count and not a flag, since several callers may be flushing at once.
    ++flushing_;
    work_.notify_all();
    done_.wait(lock, [this] { return AllWritten(); });
    --flushing_;
}

std::optional<std::string> FileWriter::Unwritten(const std::string& path) const
{
    const std::string key = Absolute(path);
    std::lock_guard lock(mutex_);
    const auto found = files_.find(key);
    if (found == files_.end())
        return std::nullopt;
    // The waiting text is newer than the one being written, so it is looked at first.
    if (found->second.waiting)
        return *found->second.waiting;
    if (found->second.writing)
        return *found->second.writing;
    return std::nullopt;
}

bool FileWriter::AllWritten() const
{
    for (const auto& [path, file] : files_)
        if (file.waiting || file.writing)
            return false;
    return true;
}

std::map<std::string, FileWriter::File>::iterator FileWriter::NextDue(Clock::time_point now, Clock::time_point& wake)
{
    wake = Clock::time_point::max();
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        if (!it->second.waiting)
            continue;
        // Counted from the start of the last write: begun at 100 ms with a gap of 50, the next is
        // due at 150. A flush or the end overrides this.
        const Clock::time_point due = it->second.lastBegun ? *it->second.lastBegun + gap_ : now;
        if (flushing_ > 0 || ending_ || due <= now)
            return it;
        wake = std::min(wake, due);
    }
    return files_.end();
}

std::map<std::string, std::string> FileWriter::Failures() const
{
    std::lock_guard lock(mutex_);
    return failures_;
}

void FileWriter::ForgetFailures()
{
    std::lock_guard lock(mutex_);
    failures_.clear();
}

void FileWriter::OnFailuresChanged(std::function<void()> listener)
{
    std::lock_guard lock(mutex_);
    failuresChanged_ = std::move(listener);
}

bool FileWriter::WriteNow(const std::string& path, const std::string& text)
{
    std::optional<std::string> failure;
    try {
        write_(path, text);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "";
    }
    // Nobody may be asked mid-game: the failure is noted for whoever shows
    // it, and the file's next text tries again.
    NoteOutcome(path, failure);
    return !failure;
}

void FileWriter::NoteOutcome(const std::string& path, std::optional<std::string> failure)
{
    std::lock_guard lock(mutex_);
    const auto known = failures_.find(path);
    if (failure) {
        // The same error again is no change, so the listener is not called.
        if (known != failures_.end() && known->second == *failure)
            return;
        failures_[path] = *failure;
    } else {
        if (known == failures_.end())
            return;
        failures_.erase(known);
    }
    // Under the lock: once OnFailuresChanged has replaced it, the old
    // listener is never called again, and its owner may go.
    if (failuresChanged_)
        failuresChanged_();
}

void FileWriter::RunSyncs()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        syncWork_.wait(lock, [this] { return syncsEnding_ || !toSync_.empty(); });
        // Checked after the wait and apart from syncsEnding_, so the paths still listed are
        // flushed before the thread ends.
        if (toSync_.empty())
            return;
        const std::string path = toSync_.begin()->first;
        // Removed before the flush, so that a write ending meanwhile lists the path again and gets
        // a flush of its own.
        toSync_.erase(toSync_.begin());
        lock.unlock();
        try {
            sync_(path);
        } catch (...) {
            // The text is in place; only a power cut could still cost it.
        }
        lock.lock();
    }
}

void FileWriter::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        Clock::time_point wake;
        const auto due = NextDue(Clock::now(), wake);
        if (due == files_.end()) {
            if (ending_ && AllWritten())
                return;
            // With nothing waiting there is no time to wake at. After either wait the loop asks
            // NextDue again, so an early wake does no harm.
            if (wake == Clock::time_point::max())
                work_.wait(lock);
            else
                work_.wait_until(lock, wake);
            continue;
        }
        File& file = due->second;
        // The move empties the waiting slot, which Post may fill again during the write.
        file.writing = std::move(file.waiting);
        file.lastBegun = Clock::now();
        const std::string path = due->first;  // the map may grow while unlocked; its nodes stay put
        const std::shared_ptr<const std::string> text = file.writing;
        lock.unlock();
        const bool written = WriteNow(path, *text);
        lock.lock();
        file.writing.reset();
        if (written && syncThread_.joinable()) {
            // Keyed by path, so several writes before the next flush cost only one.
            toSync_[path] = true;
            syncWork_.notify_all();
        }
        done_.notify_all();
    }
}

FileWriter& PlayerFileWriter()
{
    static FileWriter writer;
    return writer;
}

std::optional<std::string> ReadNewest(FileWriter& writer, const std::string& path, std::size_t limit)
{
    // The writer is asked before the file is read: a write that ends in between has put its text
    // in the file, whereas the other order could return the old contents. The limit applies only
    // to the file.
    if (std::optional<std::string> text = writer.Unwritten(path))
        return text;
    return ReadSmallFile(path, limit);
}

}  // namespace toolkit
