#include "platform/hid/HidrawChanges.h"

#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace lc::platform {

HidrawChanges::HidrawChanges() : udev_(udev_new()), interruptFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (udev_ == nullptr || interruptFd_ < 0) {
        return;
    }
    // Without the udev daemon no notice ever comes from udev's side, and the kernel's own come before
    // the node has the permissions that let the technician open it.
    udev_queue* const queue = udev_queue_new(udev_);
    const bool udevRuns = queue != nullptr && udev_queue_get_udev_is_active(queue) != 0;
    udev_queue_unref(queue);
    if (!udevRuns) {
        return;
    }
    // Made now, before the first search, so that no node that comes after it goes unnoticed.
    monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    if (monitor_ == nullptr ||
        udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor_) < 0) {
        monitor_ = udev_monitor_unref(monitor_);
    }
}

HidrawChanges::~HidrawChanges() {
    udev_monitor_unref(monitor_);
    udev_unref(udev_);
    if (interruptFd_ >= 0) {
        ::close(interruptFd_);
    }
}

DeviceChange HidrawChanges::await(int timeoutMs) {
    if (monitor_ == nullptr) {
        return DeviceChange::Unavailable;
    }
    pollfd watched[] = {{udev_monitor_get_fd(monitor_), POLLIN, 0}, {interruptFd_, POLLIN, 0}};
    if (poll(watched, 2, timeoutMs) <= 0) {
        return DeviceChange::Quiet;
    }
    if ((watched[1].revents & POLLIN) != 0) {
        std::uint64_t interrupts = 0;
        [[maybe_unused]] const ssize_t taken = ::read(interruptFd_, &interrupts, sizeof interrupts);
        return DeviceChange::Quiet;
    }
    // Every notice waiting is one reason to search: take them all.
    while (udev_device* const device = udev_monitor_receive_device(monitor_)) {
        udev_device_unref(device);
    }
    return DeviceChange::Changed;
}

void HidrawChanges::interrupt() {
    if (interruptFd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(interruptFd_, &one, sizeof one);
    }
}

}  // namespace lc::platform
