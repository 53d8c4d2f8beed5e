#include "protocol/firmware/FirmwareUpdate.h"

#include <utility>

#include "link/CommandFrame.h"
#include "link/RequestExchange.h"
#include "platform/Text.h"
#include "platform/WordWait.h"
#include "protocol/firmware/ArmFirmwareImage.h"
#include "protocol/firmware/ChooseFirmwareModel.h"
#include "protocol/firmware/FirmwareFrames.h"
#include "vocabulary/ControlIds.h"
#include "vocabulary/WindowLanguage.h"

namespace lc {

namespace {

constexpr Bilingual MoreThanOneLogger{
    u"升级失败,请确保只有一个设备插入USB!",
    u"Update failed, please make sure only one device is plugged into USB!"};
constexpr Bilingual ImageForOtherHardware{u"固件PID/VID不匹配!", u"Firmware PID/VID mismatch!"};

}  // namespace

FirmwareUpdate::FirmwareUpdate(DeviceSession& session, const FirmwareImages& images, platform::HidAccess& hid,
                               platform::Ui ui, platform::UiDispatch& uiDispatch, LinkTiming timing)
    : session_(session), images_(images), hid_(hid), ui_(ui), uiDispatch_(uiDispatch), timing_(timing) {}

bool FirmwareUpdate::StartFirmwareUpdate(const DeviceInfo& info) {
    if (session_.updateState.load() != UpdateState::Idle) {
        return true;
    }
    DisarmFirmwareImage(session_);
    if (!armImageFor(info)) {
        return false;
    }
    if (session_.loggerCount.load() >= 2) {
        ShowInWindowLanguage(ui_.messages, ui_.controls, MoreThanOneLogger);
        return true;
    }
    ui_.controls.enable(ids::WriteButton, false);

    // txReport is the UI thread's until Transferring is published; from then on every report the
    // worker receives is taken as an acknowledgement of the frame in txReport.
    buildNextFrame();
    firstFrameWriting_.store(1);
    session_.updateState.store(UpdateState::Transferring);
    // A report the worker published before it saw Transferring waits for a consumer that never comes,
    // and while it waits the worker issues no read: the first frame's acknowledgement would never be
    // taken. During the transfer the worker publishes nothing, so such a report is stale.
    DiscardPublishedReport(session_);
    writeCurrentFrame();
    firstFrameWriting_.store(0);
    platform::WakeWordWaiters(firstFrameWriting_);
    return true;
}

bool FirmwareUpdate::HasNewerImage(const DeviceInfo& info) const {
    const std::optional<FirmwareModel> model = ChooseFirmwareModel(info);
    const FirmwareImage* image = model ? images_.find(*model) : nullptr;
    return image != nullptr && info.firmwareVersion < image->version();
}

bool FirmwareUpdate::armImageFor(const DeviceInfo& info) {
    const std::optional<FirmwareModel> model = ChooseFirmwareModel(info);
    if (!model) {
        return false;
    }
    const FirmwareImage* image = images_.find(*model);
    if (image == nullptr ||
        !ArmFirmwareImage(session_, info.firmwareVersion, *image, KindOf(*model).length)) {
        return false;
    }
    if (image->firstModelByte() != info.hardwareCode || image->secondModelByte() != info.deviceType) {
        DisarmFirmwareImage(session_);
        ShowInWindowLanguage(ui_.messages, ui_.controls, ImageForOtherHardware);
        return false;
    }
    return true;
}

void FirmwareUpdate::SendFirmwareFrame(bool again) {
    // Bounded: the UI thread's write returns within its time limit and waits for nothing.
    while (firstFrameWriting_.load() != 0) {
        platform::WaitWhileWordIs(firstFrameWriting_, 1, timing_.writeAttempt);
    }
    if (!again && !buildNextFrame()) {
        return;
    }
    // The logger restarts only once it has the closing frame. One that could not be written stays
    // the current frame: the worker's silence pace writes it again like a data frame, or lets the
    // transfer go with the interruption message, so the tool never waits for a restart that was not
    // asked for.
    if (writeCurrentFrame() && session_.txReport[ReplyCodeByte] == FirmwareEndCommand) {
        enterAwaitingRestart();
    }
}

bool FirmwareUpdate::buildNextFrame() {
    const std::uint32_t length = session_.imageLength.load();
    if (length == 0) {
        return false;
    }
    platform::HidReport& frame = session_.txReport;
    const std::uint32_t offset = session_.imageOffset.load();
    if (offset < length) {
        const std::uint32_t sent = offset + BuildFirmwareDataFrame(frame, session_.imageData, offset);
        session_.imageOffset.store(sent);
        const int percent = FirmwarePercent(sent, length);
        if (percent != FirmwarePercent(offset, length)) {
            postButtonText(platform::FormatText("升级中(%02d%%)", percent),
                           platform::FormatText("Updating(%02d%%)", percent), false);
        }
        return true;
    }
    // The last data frame carries a payload; once it is acknowledged the empty one follows, and once
    // that is acknowledged the closing frame.
    if (frame[FrameLengthByte] > MinFrameLength) {
        BuildEmptyFirmwareFrame(frame, length);
        return true;
    }
    BuildFirmwareClosingFrame(frame);
    DisarmFirmwareImage(session_);
    return true;
}

bool FirmwareUpdate::writeCurrentFrame() {
    // Within a request's write limit, and never over a write still under way. Not retried here: a
    // lost frame brings no acknowledgement, and the worker's silence pace leads to a resend, to the
    // end of the transfer, or to the removal handling.
    const platform::HidTransfer written = hid_.write(session_.writeHandle.load(), session_.txReport,
                                                     static_cast<int>(timing_.writeAttempt.count()));
    return written.outcome == platform::HidIo::Completed &&
           written.byteCount == static_cast<int>(session_.txReport.size());
}

void FirmwareUpdate::enterAwaitingRestart() {
    // Published after the closing frame's write, so that txReport stays the worker's until it is done.
    session_.updateState.store(UpdateState::AwaitingRestart);
    postButtonText(u"正在更新固件", u"Updating firmware", true);
}

void FirmwareUpdate::postButtonText(std::u16string chinese, std::u16string english, bool invalidate) {
    platform::Controls& controls = ui_.controls;
    // The language is the window's when the caption is shown, read on the UI thread.
    uiDispatch_.post([&controls, chinese = std::move(chinese), english = std::move(english), invalidate] {
        controls.setText(ids::WriteButton,
                         controls.selection(ids::WindowLanguageCombo) == 0 ? chinese : english);
        if (invalidate) {
            controls.invalidate(ids::WriteButton);
        }
    });
}

}  // namespace lc
