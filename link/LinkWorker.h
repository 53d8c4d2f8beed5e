#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "link/DeviceSession.h"
#include "link/FirmwareFrameSender.h"
#include "link/LinkTiming.h"
#include "link/MessageRelay.h"
#include "link/StopSignal.h"
#include "platform/HidAccess.h"
#include "platform/MessageBox.h"
#include "platform/UiDispatch.h"

namespace lc {

// Told when the logger refuses a firmware frame; the worker's messages are in Chinese only.
inline constexpr std::u16string_view UpdateRefused = u"升级操作被拒绝!";

// The link's background thread: finds a logger, opens it, keeps one input-report read going,
// publishes every valid report through rxMarker, notices the logger's removal, announces arrival and
// removal through linkEvent, and drives a firmware transfer frame by frame. Runs from start() until
// the object is destroyed; the destructor stops it promptly, whatever it waits for, and joins it.
class LinkWorker {
  public:
    // firmware may be null when the tool carries no firmware transfer.
    LinkWorker(DeviceSession& session, platform::HidAccess& hid, platform::UiDispatch& uiDispatch,
               platform::MessageBox& messages, FirmwareFrameSender* firmware, LinkTiming timing = {});
    ~LinkWorker();
    LinkWorker(const LinkWorker&) = delete;
    LinkWorker& operator=(const LinkWorker&) = delete;

    void start();
    // Called on the worker's thread each time it has posted Opened, so that the window can take the
    // logger at once instead of at its next tick. Set before start().
    void setOpenedHook(std::function<void()> hook) { openedHook_ = std::move(hook); }

  private:
    enum class ReadOutcome { Report, Silence, WaitFailed, HandleDead, Stopped };

    void run();
    void pass();
    bool awaitReasonToSearch();
    void searchAndOpen();
    void listen();
    void awaitHandBack();
    [[nodiscard]] ReadOutcome awaitReport(int& byteCount);
    void takeReport();
    void takeFirmwareAcknowledgement();
    void tellAndWait(std::u16string text);
    void tellOncePerOpening(std::u16string_view text);
    void checkPresence();
    [[nodiscard]] bool departed();
    void abandonSilentTransfer();
    void letGoOfLogger();
    void closeLogger();
    void sendFirmwareFrame(bool again);

    DeviceSession& session_;
    platform::HidAccess& hid_;
    FirmwareFrameSender* firmware_;
    LinkTiming timing_;
    MessageRelay relay_;
    StopSignal stop_;
    // The first search, and one after a removal or a refused open, is made without a notice.
    bool searchDue_ = true;
    bool sendNext_ = false;
    int unacknowledgedRepeats_ = 0;
    // The plugged-in logger this user may not open, already told of: not tried again until it leaves
    // the bus or its permissions change.
    std::string deniedPath_;
    // The faults already told since the logger was opened.
    std::vector<std::u16string_view> toldThisOpening_;
    std::function<void()> openedHook_;
    std::thread thread_;
};

}  // namespace lc
