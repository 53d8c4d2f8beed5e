#pragma once

#include "platform/HidAccess.h"

struct udev;
struct udev_monitor;

namespace lc::platform {

// udev's notices of hidraw nodes that come or go. Where udev does not run (a container, a minimal
// system) there are none to be had, and await answers Unavailable.
class HidrawChanges {
  public:
    HidrawChanges();
    ~HidrawChanges();
    HidrawChanges(const HidrawChanges&) = delete;
    HidrawChanges& operator=(const HidrawChanges&) = delete;

    DeviceChange await(int timeoutMs);
    void interrupt();

  private:
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    int interruptFd_ = -1;
};

}  // namespace lc::platform
