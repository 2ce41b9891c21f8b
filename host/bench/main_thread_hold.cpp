// How long the largest requests hold the window's thread. The window's thread
// is played by this program's main thread: it dispatches each request and runs
// whatever the workers hand back, timing every piece. Prints one line per
// request; the goal is at most 50 ms for any piece.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "protocol/base64_text.hpp"
#include "protocol/dispatcher.hpp"
#include "services/commands.hpp"
#include "services/write_sessions.hpp"
#include "storage/file_system.hpp"

using namespace markhaven::services;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// What the workers hand to the window's thread.
class WindowThread {
  public:
    void post(Background::Task task) {
        // Runs on the workers' threads, so the queue is touched only under the lock.
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        ready_.notify_one();
    }
    // Runs what arrives until `done` holds; answers the longest piece in ms.
    double runUntil(const bool& done) {
        double longest = 0;
        // The flag is looked at only between pieces, so it must be set by a piece run here or
        // before the call; setting it elsewhere would not wake the wait below. If it already
        // holds, nothing runs and the answer is 0.
        while (!done) {
            Background::Task task;
            {
                // The lock is released before the piece runs, so workers can go on posting
                // meanwhile and a piece may itself post without deadlock.
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return !tasks_.empty(); });
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            // Taken after the wait, so idle time does not count as a hold.
            const auto start = Clock::now();
            task();
            // Destroys what the piece captured within the timed span, since freeing a large buffer
            // holds the thread too.
            task = nullptr;
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        return longest;
    }

  private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Background::Task> tasks_;
};

class NoDialog : public SaveDialog, public OpenDialog, public PrintDialog {
  public:
    void show(const SaveDialogOptions&, SaveDialog::Closed) override {}
    void show(const OpenDialogOptions&, OpenDialog::Closed) override {}
    void show(PrintDialog::Closed) override {}
};

// The requests of a file written as the page sends it: begun, a chunk of
// base64 at a time, finished. The write's number is 1, the first begun.
std::vector<std::string> chunkedWrite(const std::string& path, std::size_t size) {
    constexpr std::size_t kChunk = WriteSessions::kChunkBytes;
    const std::string head = R"({"module":"Fs","command":")";
    std::vector<std::string> requests{head + R"(beginWrite","args":{"path":")" + path +
                                      R"(","size":)" + std::to_string(size) + "}}"};
    for (std::size_t at = 0; at < size; at += kChunk) {
        const std::vector<std::uint8_t> chunk(std::min(kChunk, size - at), '7');
        requests.push_back(head + R"(writeChunk","args":{"write":1,"at":)" + std::to_string(at) +
                           R"(,"contents":)" + base64JsonString(chunk) + "}}");
    }
    requests.push_back(head + R"(finishWrite","args":{"write":1}})");
    return requests;
}

// The requests of a file read as the page asks for it: begun, then a chunk at
// a time. The read's number is 1, the first begun.
std::vector<std::string> chunkedRead(const std::string& path, std::size_t size) {
    const std::string head = R"({"module":"Fs","command":")";
    std::vector<std::string> requests{head + R"(beginRead","args":{"path":")" + path + "\"}}"};
    for (std::size_t at = 0; at < size; at += WriteSessions::kChunkBytes) {
        requests.push_back(head + R"(readChunk","args":{"read":1,"at":)" + std::to_string(at) +
                           "}}");
    }
    return requests;
}

// draftOf(2) lists the records ["1","85.5"] and ["2","85.5"]; the numbering starts at 1.
std::string draftOf(std::size_t records) {
    std::string text = R"({"records":[)";
    for (std::size_t i = 0; i < records; ++i) {
        text += (i == 0 ? "[\"" : ",[\"") + std::to_string(i + 1) + "\",\"85.5\"]";
    }
    return text + R"(],"changedAt":1765700000000,"exported":false})";
}

}  // namespace

int main() {
    std::string pattern = (fs::temp_directory_path() / "markhaven-hold-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return 1;
    }
    const fs::path folder = pattern;
    const fs::path readable = folder / "large.csv";
    constexpr std::size_t kReadable = 16 * 1024 * 1024 - 1;
    std::ofstream(readable) << std::string(kReadable, '7');
    const fs::path writable = folder / "export.csv";

    WindowThread window;
    ThreadedBackground background(
        [&window](Background::Task task) { window.post(std::move(task)); });
    ReadQueue reads(background, 2);
    NoDialog dialogs;
    WriteScope scope;
    (void)scope.allowFile(readable.string(), Access::Read, identityOf(readable.string()));
    (void)scope.allowFile(writable.string(), Access::Write, std::nullopt);
    ProfileBook book((folder / "profile").string(), std::nullopt);
    DraftStatus draftStatus;
    Services services{scope, dialogs, background, reads, dialogs, dialogs, book, draftStatus};
    Dispatcher dispatcher(background);
    bindCommands(dispatcher, services);

    const struct {
        const char* what;
        std::vector<std::string> requests;
    } requests[] = {
        {"keep a draft of 600,000 records",
         {R"({"module":"Draft","command":"keep","args":{"draft":)" + draftOf(600000) + "}}"}},
        {"load that draft", {R"({"module":"Draft","command":"load","args":{}})"}},
        {"read a 16 MiB file in chunks", chunkedRead(readable.string(), kReadable)},
        {"write 30 MB in chunks", chunkedWrite(writable.string(), 30000000)},
    };
    for (const auto& [what, steps] : requests) {
        bool succeeded = true;
        double longest = 0;
        const auto start = Clock::now();
        for (const std::string& request : steps) {
            bool answered = false;
            // The channel hands the dispatcher a text of its own, as here.
            std::string text = request;
            const auto sent = Clock::now();
            dispatcher.dispatch(std::move(text), Responder([&](Reply reply) {
                                    answered = true;
                                    succeeded = succeeded && reply.succeeded;
                                }));
            const double dispatching =
                std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
            longest = std::max({longest, dispatching, window.runUntil(answered)});
        }
        const double total =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::printf(
            "%-36s %s  longest hold of the window's thread %7.1f ms, answered after %7.1f ms\n",
            what, succeeded ? "ok    " : "FAILED", longest, total);
    }
    fs::remove_all(folder);
    return 0;
}
