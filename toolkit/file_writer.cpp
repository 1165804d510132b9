#include "toolkit/file_writer.h"

#include "toolkit/text_file.h"

#include <filesystem>
#include <system_error>

namespace toolkit {
namespace {

// A relative path means the folder that is current when the text is handed
// over, not when it is written.
std::string Absolute(const std::string& path)
{
    if (!path.empty() && path.front() == '/')
        return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

}  // namespace

FileWriter::FileWriter(WriteFunction write, std::chrono::milliseconds gap)
    : write_(write ? std::move(write) : WriteFunction(ReplaceWithText)), gap_(gap)
{
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread to be had (an address-space limit, a process limit):
        // each text is written as it comes instead, which only waits.
    }
}

FileWriter::~FileWriter()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    work_.notify_all();
    thread_.join();
}

void FileWriter::Post(const std::string& path, std::string text)
{
    if (!thread_.joinable()) {
        WriteNow(path, text);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        files_[Absolute(path)].waiting = std::make_shared<const std::string>(std::move(text));
    }
    work_.notify_all();
}

void FileWriter::Flush()
{
    std::unique_lock lock(mutex_);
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
        const Clock::time_point due = it->second.lastBegun ? *it->second.lastBegun + gap_ : now;
        if (flushing_ > 0 || ending_ || due <= now)
            return it;
        wake = std::min(wake, due);
    }
    return files_.end();
}

void FileWriter::WriteNow(const std::string& path, const std::string& text)
{
    try {
        write_(path, text);
    } catch (...) {
        // Nobody may be asked mid-game; the file's next text tries again.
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
            if (wake == Clock::time_point::max())
                work_.wait(lock);
            else
                work_.wait_until(lock, wake);
            continue;
        }
        File& file = due->second;
        file.writing = std::move(file.waiting);
        file.lastBegun = Clock::now();
        const std::string path = due->first;  // the map may grow while unlocked; its nodes stay put
        const std::shared_ptr<const std::string> text = file.writing;
        lock.unlock();
        WriteNow(path, *text);
        lock.lock();
        file.writing.reset();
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
    if (std::optional<std::string> text = writer.Unwritten(path))
        return text;
    return ReadSmallFile(path, limit);
}

}  // namespace toolkit
