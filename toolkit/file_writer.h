#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace toolkit {

/// Writes small files on a thread of its own, so that nobody waits for the
/// disk: the caller hands over a path and the file's whole text, and goes
/// on. For each file only the newest text counts: one handed over while an
/// older one still waits replaces it, so a storm of changes costs a few
/// writes, never a queue. A file is written at once when its last write
/// began at least `gap` ago, else as soon as that gap is over; a write does
/// not begin before the one before it ended, so a slow disk spaces the
/// writes by itself. Each write is whole or nothing, through the routine
/// given (ReplaceWithText by default); one that fails is dropped, the next
/// text of the file tries again.
/// The flush to the disk is not waited for: by default a text takes its
/// file's place at once (which a kill cannot undo) and a second thread of
/// the writer flushes file and folder afterwards, so a slow disk delays
/// only what a power cut could cost, never the next text.
class FileWriter {
public:
    using WriteFunction = std::function<void(const std::string& path, const std::string& text)>;
    /// Flushes a written file to the disk; runs beside the writes.
    using SyncFunction = std::function<void(const std::string& path)>;
    static constexpr std::chrono::milliseconds kDefaultGap {50};

    /// Without `write`, ReplaceWithText without waiting for the disk, and
    /// `sync` (SyncToDisk by default) after it; a `write` of one's own syncs
    /// only through `sync`.
    explicit FileWriter(WriteFunction write = {}, std::chrono::milliseconds gap = kDefaultGap, SyncFunction sync = {});
    /// Writes what it holds and flushes it to the disk, then ends its threads.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// `text` becomes the next contents of `path`.
    void Post(const std::string& path, std::string text);
    /// Returns once every text handed over so far is written (or failed),
    /// without waiting out the gap.
    void Flush();
    /// The newest text handed over for `path` that may not be in the file
    /// yet: what a reader of the file in this program must see.
    std::optional<std::string> Unwritten(const std::string& path) const;

    /// What failed, file by file: the error of the newest write of each file
    /// that could not be written, until one of its writes succeeds.
    std::map<std::string, std::string> Failures() const;
    /// From now on, only failures still to come count.
    void ForgetFailures();
    /// Called on the writer's thread, with the writer's lock held, each time
    /// a write fails, or succeeds after a failure; it must not wait, nor
    /// call the writer.
    void OnFailuresChanged(std::function<void()> listener);

private:
    using Clock = std::chrono::steady_clock;
    struct File {
        std::shared_ptr<const std::string> waiting;  ///< newest text not yet begun
        std::shared_ptr<const std::string> writing;  ///< the text being written now
        std::optional<Clock::time_point> lastBegun;  ///< of its last write; none yet: due at once
    };

    void Run();
    void RunSyncs();
    /// False when the write failed.
    bool WriteNow(const std::string& path, const std::string& text);
    void NoteOutcome(const std::string& path, std::optional<std::string> failure);
    /// The file whose text may be written now; else when the next one may.
    std::map<std::string, File>::iterator NextDue(Clock::time_point now, Clock::time_point& wake);
    bool AllWritten() const;

    WriteFunction write_;
    SyncFunction sync_;
    const std::chrono::milliseconds gap_;
    mutable std::mutex mutex_;
    std::condition_variable work_;  ///< a text handed over, a flush asked for, the end
    std::condition_variable done_;  ///< a write ended
    std::map<std::string, File> files_;
    int flushing_ = 0;  ///< callers in Flush: the gap is not waited out
    bool ending_ = false;
    std::thread thread_;
    std::map<std::string, std::string> failures_;
    std::function<void()> failuresChanged_;
    std::condition_variable syncWork_;  ///< a file written, the end
    std::map<std::string, bool> toSync_;  ///< written files not yet flushed
    bool syncsEnding_ = false;
    std::thread syncThread_;
};

/// The program's one writer of the player's files; it is flushed when the
/// program ends normally, and every way out that skips that flushes it first.
FileWriter& PlayerFileWriter();

/// What the program last gave for the file: the writer's unwritten text, or
/// else the file's own (as ReadSmallFile reads it, at most `limit` bytes).
std::optional<std::string> ReadNewest(FileWriter& writer, const std::string& path, std::size_t limit);

}  // namespace toolkit
