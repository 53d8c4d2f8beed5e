/*
 * Drives one write through the window as a technician would, and decides how it ended from what
 * the window then shows. start loads the file into the form, records the asked settings and the
 * message count, and clicks the write button. Each step then reads the button's caption and
 * enabled state, the logger count, the update state and any new messages. A configuring, disabled
 * button with no messages leads to a read-back comparison; messages, a vanished logger or the
 * deadline lead to ended, which sorts them into lost, refused by the logger or refused by a check.
 */
#include "app/batch/WriteAndVerify.h"

#include <algorithm>
#include <span>

#include "app/CUSBDlg.h"
#include "app/SettingsForm.h"
#include "app/batch/ReadBack.h"
#include "app/resources/WindowTexts.h"
#include "form/FormCollection.h"
#include "link/LinkWorker.h"
#include "platform/Text.h"
#include "protocol/TransferConfigPacket.h"
#include "protocol/firmware/FirmwareTick.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

// A write, a firmware update on the way included, ends well within this.
constexpr std::chrono::seconds WriteLimit{120};

// The window's messages that tell a logger lost during the write, in either language.
constexpr Bilingual LostMessages[] = {SendFailureMessage, SettingInterrupted, UpdateInterrupted};
// And those of a logger that refused what it was sent, or is locked against configuration; the
// refusal of a firmware frame is told in Chinese only.
constexpr Bilingual LoggerRefusals[] = {
    ConfigurationRefused, CommandErrorMessage, StopFailureMessage, {UpdateRefused, UpdateRefused}};
// The notice that an update did not take is no end of the write: the settings follow it.
constexpr Bilingual FirmwareKept[] = {resources::FirmwareNotUpdatedMessage};

// Matches a message exactly, in either language; a text that merely contains one of them does not
// match.
bool IsOneOf(const std::u16string& text, std::span<const Bilingual> messages) {
    return std::ranges::any_of(messages, [&](const Bilingual& message) {
        return text == message.chinese || text == message.english;
    });
}

bool AnyOf(const std::vector<std::u16string>& shown, std::span<const Bilingual> messages) {
    return std::ranges::any_of(shown, [&](const std::u16string& text) { return IsOneOf(text, messages); });
}

// Wraps the one caption as a span of one, so that the same exact match applies.
bool ButtonShows(const platform::Controls& controls, const Bilingual& caption) {
    return IsOneOf(controls.text(ids::WriteButton), {&caption, 1});
}

}  // namespace

const char* ResultWord(WriteResult result) {
    switch (result) {
        case WriteResult::Written:
            return "written";
        case WriteResult::NoLogger:
            return "no logger";
        case WriteResult::RefusedByCheck:
            return "refused by a check";
        case WriteResult::RefusedByLogger:
            return "refused by the logger";
        case WriteResult::Lost:
            return "lost";
        case WriteResult::Mismatch:
            return "mismatch";
    }
    // Reached only for a value outside the enum, and gives an empty word.
    return "";
}

std::string ReportWord(const WriteReport& report) {
    std::string word = ResultWord(report.result);
    if (report.firmwareNotUpdated) {
        word += "; firmware not updated";
    }
    return word;
}

bool LoggerReady(const DrivenWindow& driven) {
    const WindowState& state = driven.window.state();
    // All four must hold at once: the writeReady flag, a logger counted by the session, an enabled
    // button, and the ready caption on it.
    return state.writeReady == 1 && state.session.loggerCount.load() != 0 &&
           driven.controls.isEnabled(ids::WriteButton) &&
           ButtonShows(driven.controls, resources::ReadyCaption);
}

WriteAndVerify::WriteAndVerify(const DrivenWindow& driven, const settings::LoggerSettings& file)
    : driven_(driven), file_(file) {}

std::optional<WriteReport> WriteAndVerify::start() {
    // The mark is taken before the file is loaded, so any message the load raises counts toward
    // this write.
    messagesBefore_ = driven_.messages.count();
    deadline_ = std::chrono::steady_clock::now() + WriteLimit;
    const std::string refusal = LoadSettingsIntoForm(driven_.window, driven_.controls, file_);
    // A refusal ends the write before the button is pressed.
    if (!refusal.empty()) {
        return WriteReport{WriteResult::RefusedByCheck, {refusal}, {}};
    }
    // The asked settings are read from the form after loading rather than taken from the file, so
    // they compare in the form's terms with the read-back.
    asked_ = ReadFormSettings(driven_.controls).settings;
    driven_.window.onClicked(ids::WriteButton);
    return std::nullopt;
}

std::vector<std::u16string> WriteAndVerify::toldSinceStart() const {
    std::vector<std::u16string> told = driven_.messages.since(messagesBefore_);
    // The firmware-not-updated notice is dropped, so it neither ends the write nor appears in its
    // details; firmwareNotUpdated reports it separately.
    std::erase_if(told, [](const std::u16string& text) { return IsOneOf(text, FirmwareKept); });
    return told;
}

bool WriteAndVerify::firmwareNotUpdated() const {
    return AnyOf(driven_.messages.since(messagesBefore_), FirmwareKept);
}

std::optional<WriteReport> WriteAndVerify::step() {
    const WindowState& state = driven_.window.state();
    const bool messages = !toldSinceStart().empty();
    // Taken as the sign that the window has finished writing: the configuring caption on a
    // disabled button.
    const bool configured = ButtonShows(driven_.controls, resources::ConfiguringCaption) &&
                            !driven_.controls.isEnabled(ids::WriteButton);
    // Gone only when no logger is counted and no firmware update is running, so the logger's
    // absence during an update does not end the write.
    const bool gone =
        state.session.loggerCount.load() == 0 && state.session.updateState.load() == UpdateState::Idle;
    if (configured && !messages) {
        return readBack();
    }
    // The window has settled after telling what stopped the write.
    if (messages && (configured || LoggerReady(driven_) || gone)) {
        // RefusedByCheck is only the fallback: ended turns it into Lost or RefusedByLogger when
        // the messages say so.
        return ended(WriteResult::RefusedByCheck);
    }
    // The deadline counts from start, so the limit covers the whole write, including any firmware
    // update. Passing it with nothing settled counts as lost.
    if (gone || std::chrono::steady_clock::now() > deadline_) {
        return ended(WriteResult::Lost);
    }
    return std::nullopt;
}

// The window's messages decide what went wrong; a message of neither kind is one of its checks.
std::optional<WriteReport> WriteAndVerify::ended(WriteResult otherwise) {
    const std::vector<std::u16string> shown = toldSinceStart();
    const bool gone = driven_.window.state().session.loggerCount.load() == 0;
    WriteReport report{otherwise, {}, {}, firmwareNotUpdated()};
    // A loss wins over a refusal when both appear, and a logger gone with nothing said is lost
    // too; for example, messages SettingInterrupted and ConfigurationRefused give Lost.
    if (AnyOf(shown, LostMessages) || (gone && shown.empty())) {
        report.result = WriteResult::Lost;
    } else if (AnyOf(shown, LoggerRefusals)) {
        report.result = WriteResult::RefusedByLogger;
    }
    for (const std::u16string& message : shown) {
        report.details.push_back(platform::Utf16ToUtf8(message));
    }
    return report;
}

std::optional<WriteReport> WriteAndVerify::readBack() {
    const ReadBackComparison comparison = ReadBackAndCompare(driven_, asked_);
    if (!comparison.read) {
        // Going through ended lets any messages the read raised still decide the result.
        return ended(WriteResult::Lost);
    }
    WriteReport report{WriteResult::Written, comparison.differences, comparison.notCompared,
                       firmwareNotUpdated()};
    // Any difference turns the write into a mismatch; the not-compared notes never do.
    if (!comparison.differences.empty()) {
        report.result = WriteResult::Mismatch;
    }
    return report;
}

}  // namespace lc
