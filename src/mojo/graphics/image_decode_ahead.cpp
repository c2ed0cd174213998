#include "mojo/graphics/image_decode_ahead.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/thread_start.h"

namespace mojo {
namespace {

// Above any GL ES texture limit; the upload still refuses what the context cannot hold, and
// kMaxImagePixels bounds what one picture may cost before it is decoded.
constexpr int kAnySide = 1 << 16;

struct Pending {
    std::string path;
    std::future<std::optional<DecodedImage>> result;
};

// One batch of files and the workers decoding it. Destroying it waits for the workers, so
// nothing decodes past the end of the process. Workers the system refuses are left out: those
// that start take every file between them.
class Batch {
public:
    explicit Batch(std::span<const std::string_view> paths) {
        promises_.resize(paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            pending_.push_back({std::string(paths[i]), promises_[i].get_future()});
        }
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const std::size_t workers = std::min<std::size_t>({paths.size(), cores, 4});
        workers_.reserve(workers);  // a started thread is never dropped for want of a slot
        for (std::size_t w = 0; w < workers; ++w) {
            if (auto worker = core::TryStartThread([this] { Work(); })) {
                workers_.push_back(std::move(*worker));
            }
        }
    }

    ~Batch() {
        for (auto& worker : workers_) {
            worker.join();
        }
    }

    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    std::vector<Pending>& pending() { return pending_; }
    bool HasWorkers() const { return !workers_.empty(); }

private:
    void Work() {
        for (std::size_t i; (i = next_.fetch_add(1)) < pending_.size();) {
            try {
                promises_[i].set_value(DecodeImageFile(pending_[i].path, kAnySide));
            } catch (...) {
                promises_[i].set_value(std::nullopt);
            }
        }
    }

    std::vector<std::promise<std::optional<DecodedImage>>> promises_;
    std::vector<Pending> pending_;  // written before the workers start, read-only to them
    std::atomic<std::size_t> next_{0};
    std::vector<std::thread> workers_;
};

std::mutex gMutex;
std::unique_ptr<Batch> gBatch;

}  // namespace

void DecodeImagesAhead(std::span<const std::string_view> paths) {
    auto batch = std::make_unique<Batch>(paths);
    if (!batch->HasWorkers()) {
        // Not one thread could be had: each load decodes its own file, in place.
        batch.reset();
    }
    std::unique_ptr<Batch> previous;
    {
        const std::lock_guard lock(gMutex);
        previous = std::exchange(gBatch, std::move(batch));
    }
    // `previous` joins its workers here, outside the lock.
}

std::optional<std::optional<DecodedImage>> TakeImageDecodedAhead(std::string_view path) {
    std::future<std::optional<DecodedImage>> result;
    {
        const std::lock_guard lock(gMutex);
        if (!gBatch) {
            return std::nullopt;
        }
        auto& pending = gBatch->pending();
        const auto found = std::find_if(pending.begin(), pending.end(),
                                        [&](const Pending& p) { return p.path == path; });
        if (found == pending.end() || !found->result.valid()) {
            return std::nullopt;
        }
        result = std::exchange(found->result, {});
    }
    return result.get();  // waits, outside the lock, for a worker still decoding it
}

}  // namespace mojo
