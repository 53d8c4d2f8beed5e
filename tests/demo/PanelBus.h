#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/VirtualHidBus.h"

namespace lc::demo_test {

// Every line the panel passes on, from whichever thread it came.
class EchoedLines {
  public:
    sim::VirtualHidBus::FrameObserver observer() {
        return [this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        };
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// The virtual bus a demonstration panel plugs its loggers into, looked at from the tool's side.
struct PanelBus {
    sim::VirtualHidBus bus;
    EchoedLines echoed;

    static platform::HidReport InfoRequestAtStart() {
        platform::HidReport request{};
        request[0] = 0x01;
        request[1] = 0x91;
        request[2] = 6;
        return request;
    }
    std::vector<std::string> pluggedPaths() {
        std::vector<std::string> paths;
        for (const platform::HidInterfaceInfo& present : bus.enumerate()) {
            paths.push_back(present.path);
        }
        return paths;
    }
    // A block read sent the way the link worker sends it: from a thread of its own.
    void requestFromAnotherThread(const std::string& path) {
        std::thread worker([&] {
            const platform::HidHandle writing = bus.openForWriting(path);
            bus.write(writing, InfoRequestAtStart(), 100);
            bus.close(writing);
        });
        worker.join();
    }
    // The first slice of the information block, as the logger at path answers a read of it.
    std::vector<std::uint8_t> firstBlockSlice(const std::string& path) {
        const platform::HidHandle reading = bus.openForReading(path);
        const platform::HidHandle writing = bus.openForWriting(path);
        bus.write(writing, InfoRequestAtStart(), 100);
        platform::HidReport reply{};
        const platform::HidTransfer transfer = bus.read(reading, reply, 1000);
        bus.close(reading);
        bus.close(writing);
        if (transfer.outcome != platform::HidIo::Completed) {
            return {};
        }
        return {reply.begin() + 6, reply.begin() + reply[2]};
    }
    // Whether the logger at the bus's only path answers with the preset's first slice.
    bool holdsPreset(const sim::LoggerDescription& expected) {
        const std::vector<std::string> paths = pluggedPaths();
        if (paths.size() != 1) {
            return false;
        }
        const std::vector<std::uint8_t> slice = firstBlockSlice(paths.front());
        return slice.size() == std::min<std::size_t>(expected.sliceBytes, 58) &&
               std::equal(slice.begin(), slice.end(), expected.block.begin());
    }
};

}  // namespace lc::demo_test
