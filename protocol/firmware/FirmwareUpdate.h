#pragma once

#include <atomic>
#include <cstdint>

#include "link/DeviceSession.h"
#include "link/FirmwareFrameSender.h"
#include "link/LinkTiming.h"
#include "platform/HidAccess.h"
#include "platform/Ui.h"
#include "platform/UiDispatch.h"
#include "protocol/DeviceInfo.h"
#include "protocol/firmware/FirmwareImages.h"

namespace lc {

// Brings a logger's firmware up to date. The UI thread starts the transfer and writes its first frame;
// the link worker writes every further one through SendFirmwareFrame.
class FirmwareUpdate : public FirmwareFrameSender {
  public:
    FirmwareUpdate(DeviceSession& session, const FirmwareImages& images, platform::HidAccess& hid,
                   platform::Ui ui, platform::UiDispatch& uiDispatch, LinkTiming timing = {});

    // UI thread, for the write request. True when the request is taken here (a transfer started, one
    // is under way, or more than one logger is attached); false when this logger has nothing to
    // update and the configuration write goes ahead.
    [[nodiscard]] bool StartFirmwareUpdate(const DeviceInfo& info);
    // Whether an image newer than this logger's firmware is supplied for its model.
    [[nodiscard]] bool HasNewerImage(const DeviceInfo& info) const;

    // Link worker, during the transfer: the next frame, or the current one again.
    void SendFirmwareFrame(bool again) override;

  private:
    [[nodiscard]] bool armImageFor(const DeviceInfo& info);
    // False when nothing is armed and no frame follows.
    bool buildNextFrame();
    // True when the whole report was written.
    bool writeCurrentFrame();
    void enterAwaitingRestart();
    // The write button's caption in both languages; the one of the window language is shown.
    void postButtonText(std::u16string chinese, std::u16string english, bool invalidate);

    DeviceSession& session_;
    const FirmwareImages& images_;
    platform::HidAccess& hid_;
    platform::Ui ui_;
    platform::UiDispatch& uiDispatch_;
    LinkTiming timing_;
    // 1 while the UI thread writes the first frame: the worker, which may already hold its
    // acknowledgement, waits for that write to return before it touches txReport or the handle. A
    // word for the system's own wait: std::atomic's wait can miss its wake-up in the Windows runtime.
    std::atomic<std::int32_t> firstFrameWriting_{0};
};

}  // namespace lc
