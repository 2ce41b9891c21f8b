#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

namespace markhaven::services {

// Where slow work goes so that the window keeps drawing and answering: file
// reads and writes run on a worker thread, and what follows from them (the
// answer to the page) runs back on the window's thread.
class Background {
  public:
    using Task = std::function<void()>;

    virtual ~Background() = default;

    // Runs `work` away from the window's thread, then `done` on it. `work` is
    // destroyed before `done` runs, so whatever `done` holds (a responder) is
    // released on the window's thread.
    virtual void run(Task work, Task done) = 0;

    // As `run`, for work that changes nothing on disk (a read): closing the
    // window need not wait for it, since cutting it short loses nothing.
    virtual void runRead(Task work, Task done) { run(std::move(work), std::move(done)); }
};

// A thread for each piece of work; `post` hands `done` to the window's thread.
// Destroying it waits for writes still running, so a file being written when
// the window closes is finished, not cut short; a read that never ends (a
// hung file system) is left behind rather than keeping the program open.
class ThreadedBackground : public Background {
  public:
    using Post = std::function<void(Task)>;

    explicit ThreadedBackground(Post post) : post_(std::make_shared<const Post>(std::move(post))) {}
    ~ThreadedBackground() override;
    ThreadedBackground(const ThreadedBackground&) = delete;
    ThreadedBackground& operator=(const ThreadedBackground&) = delete;

    void run(Task work, Task done) override;
    void runRead(Task work, Task done) override;

    // Waits for the writes still running, as destroying does: for a session
    // that ends before the window closes (the system signing out).
    void waitForWrites();

  private:
    // Shared with reads, which may outlive this object.
    std::shared_ptr<const Post> post_;
    std::mutex mutex_;
    std::condition_variable finished_;
    std::size_t running_ = 0;
};

}  // namespace markhaven::services
