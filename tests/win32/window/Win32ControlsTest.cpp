// The window layer's own rules on a real Win32 dialog of the configuration window's template: where
// notifications come from, combo lists and searches, the timer and the hand-over to the UI thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "app/resources/DialogTemplate.h"
#include "platform/win32/window/Win32Controls.h"
#include "platform/win32/window/Win32Dialog.h"
#include "platform/win32/window/Win32Timer.h"
#include "platform/win32/window/Win32UiDispatch.h"
#include "tests/win32/window/MessagePump.h"
#include "vocabulary/ControlIds.h"

namespace lc::platform {
namespace {

using namespace std::chrono_literals;
using win32_test::PumpMessagesUntil;

// One heard notification. The defaulted == lets a whole recorded vector be compared with an
// expected one, kind, ID and order alike.
struct Notification {
    enum Kind { Clicked, SelectionChanged, EditChanged } kind;
    ControlId id;
    bool operator==(const Notification&) const = default;
};

// What the logic would hear, in order.
class RecordedEvents : public ControlEvents {
  public:
    // Each callback appends one entry, so heard keeps both what came and the order it came in.
    void onClicked(ControlId id) override { heard.push_back({Notification::Clicked, id}); }
    void onSelectionChanged(ControlId id) override { heard.push_back({Notification::SelectionChanged, id}); }
    void onEditChanged(ControlId id) override { heard.push_back({Notification::EditChanged, id}); }
    std::vector<Notification> heard;
};

// The fixture builds a real dialog from the configuration template with a font and three null art
// fields. Member order matters: art must exist before dialog, and dialog before controls. events
// is only passed by address in the constructor body.
class Win32ControlsTest : public testing::Test {
  protected:
    Win32ControlsTest() { controls.setEvents(&events); }

    HWND item(ControlId id) { return dialog.control(id); }

    Win32DialogArt art{nullptr, nullptr, nullptr, DialogFont{u"宋体", 12, FW_NORMAL, GB2312_CHARSET}};
    Win32Dialog dialog{resources::ConfigDialogTemplate(), art, DialogRole::MainWindow};
    Win32Controls controls{dialog};
    RecordedEvents events;
};

TEST_F(Win32ControlsTest, SettingAnEditsTextNotifiesBeforeItReturnsEvenWhenUnchanged) {
    std::size_t heardInside = 0;
    // A local listener that reads the edit's text back during the notification and counts calls.
    // Once set, it replaces RecordedEvents as the one listener.
    struct Inside : ControlEvents {
        Controls& controls;
        std::size_t& count;
        Inside(Controls& c, std::size_t& n) : controls(c), count(n) {}
        void onClicked(ControlId) override {}
        void onSelectionChanged(ControlId) override {}
        void onEditChanged(ControlId id) override {
            // Told while the text is already the new one.
            EXPECT_EQ(controls.text(id), u"2.5");
            ++count;
        }
    } inside{controls, heardInside};
    controls.setEvents(&inside);
    // The notification arrives synchronously inside setText, so the count is already 1 when the
    // call returns.
    controls.setText(ids::LowTempEdit, u"2.5");
    EXPECT_EQ(heardInside, 1u);
    controls.setText(ids::LowTempEdit, u"2.5");
    EXPECT_EQ(heardInside, 2u) << "an unchanged text notifies as well";
    controls.setText(ids::DeviceIdEdit, u"2.5");  // a disabled edit notifies too
    EXPECT_EQ(heardInside, 3u);
}

// Unlike setText on an edit, selecting, checking and setting a display's or a button's caption
// raise nothing. Index 8 of the zone list reads "UTC+08:00".
TEST_F(Win32ControlsTest, TheProgramsOwnSelectionsAndChecksNotifyNoOne) {
    controls.select(ids::ZoneCombo, 8);
    controls.select(ids::WindowLanguageCombo, 1);
    controls.setChecked(ids::LockBox, true);
    controls.setText(ids::DateDisplay, u"2024/03/31");
    controls.setText(ids::WriteButton, u"写入配置(HID)");
    EXPECT_TRUE(events.heard.empty());
    EXPECT_EQ(controls.selection(ids::ZoneCombo), 8);
    EXPECT_EQ(controls.text(ids::ZoneCombo), u"UTC+08:00");
    EXPECT_TRUE(controls.isChecked(ids::LockBox));
    EXPECT_EQ(controls.text(ids::DateDisplay), u"2024/03/31");
    EXPECT_EQ(controls.text(ids::WriteButton), u"写入配置(HID)");
}

// The user's side raises notifications: a click, a keyboard step in a combo, and each typed
// character, so two characters give two EditChanged. The select(0) on the channel combo comes from
// the program and is absent from expected.
TEST_F(Win32ControlsTest, TheUsersClicksChoicesAndTypingNotify) {
    SendMessageW(item(ids::LockBox), BM_CLICK, 0, 0);
    EXPECT_TRUE(controls.isChecked(ids::LockBox));

    controls.select(ids::ChannelCombo, 0);
    SendMessageW(item(ids::ChannelCombo), WM_KEYDOWN, VK_DOWN, 0);  // the next item, by keyboard
    EXPECT_EQ(controls.selection(ids::ChannelCombo), 1);
    EXPECT_EQ(controls.text(ids::ChannelCombo), u"湿度");

    SendMessageW(item(ids::BrandEdit), WM_CHAR, u'A', 1);
    SendMessageW(item(ids::BrandEdit), WM_CHAR, u'温', 1);
    EXPECT_EQ(controls.text(ids::BrandEdit), u"A温");

    const std::vector<Notification> expected{{Notification::Clicked, ids::LockBox},
                                             {Notification::SelectionChanged, ids::ChannelCombo},
                                             {Notification::EditChanged, ids::BrandEdit},
                                             {Notification::EditChanged, ids::BrandEdit}};
    EXPECT_EQ(events.heard, expected);
}

TEST_F(Win32ControlsTest, CombosKeepTheirListsAndFindItemsByPrefixFromTheTop) {
    EXPECT_EQ(controls.selection(ids::ZoneCombo), -1) << "nothing is selected before the logic selects";
    EXPECT_EQ(controls.text(ids::ZoneCombo), u"");
    struct Search {
        ControlId combo;
        std::u16string prefix;
        int index;
    };
    // The cases show the search ignores case ("utc-05" finds 34) and returns the first match from
    // the top. It returns -1 when nothing matches and when the ID is not a combo.
    for (const Search& search : std::vector<Search>{{ids::ZoneCombo, u"utc-05", 34},
                                                    {ids::ZoneCombo, u"UTC+12:00", 0},
                                                    {ids::ZoneCombo, u"UTC-12:00", 48},
                                                    {ids::ReportLanguageCombo, u"eng", 0},
                                                    {ids::ReportLanguageCombo, u"简体", 1},
                                                    {ids::ReportLanguageCombo, u"Deutsch", -1},
                                                    {ids::BrandEdit, u"", -1}}) {
        EXPECT_EQ(controls.findItemWithPrefix(search.combo, search.prefix), search.index)
            << "combo " << search.combo << ", prefix of " << search.prefix.size() << " characters";
    }
    // Clears the list. The item added afterwards is not selected, and a selection index beyond the
    // last item clears the selection to -1.
    controls.resetItems(ids::ReportLanguageCombo);
    controls.addItem(ids::ReportLanguageCombo, u"中文");
    EXPECT_EQ(controls.selection(ids::ReportLanguageCombo), -1) << "an added item is not selected";
    controls.select(ids::ReportLanguageCombo, 0);
    EXPECT_EQ(controls.text(ids::ReportLanguageCombo), u"中文");
    controls.select(ids::ReportLanguageCombo, 5);
    EXPECT_EQ(controls.selection(ids::ReportLanguageCombo), -1) << "a selection past the end clears it";
}

// Calls made on a control of the wrong kind are ignored, and an unknown ID reads as empty and
// disabled. Neither case raises a notification.
TEST_F(Win32ControlsTest, ControlsOfAnotherKindOrWithoutAnIdAreLeftAlone) {
    controls.setChecked(ids::BrandEdit, true);
    controls.select(ids::LockBox, 1);
    controls.setText(ids::ZoneCombo, u"x");
    EXPECT_FALSE(controls.isChecked(ids::BrandEdit));
    EXPECT_EQ(controls.selection(ids::LockBox), -1);
    EXPECT_EQ(controls.text(9999), u"");
    EXPECT_FALSE(controls.isEnabled(9999));
    EXPECT_TRUE(events.heard.empty());
}

TEST_F(Win32ControlsTest, ARejectedEditGetsTheCaretAfterItsLastCharacterAndTheFocus) {
    controls.setText(ids::CustomTextEdit, u"a rather long custom text");
    controls.moveCaretToEndAndFocus(ids::CustomTextEdit);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(item(ids::CustomTextEdit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // 25 is the length of "a rather long custom text". Start equal to end means no selection, with
    // the caret after the last character.
    EXPECT_EQ(start, 25u);
    EXPECT_EQ(end, 25u);
    EXPECT_EQ(GetFocus(), item(ids::CustomTextEdit));
}

// Ticks every 20 ms and waits for three within 2 s. After stop, 150 ms of pumping with a
// never-true condition lets any pending WM_TIMER through; the count must not move.
TEST_F(Win32ControlsTest, TheTimerTicksUntilStoppedAndNotAfter) {
    Win32Timer timer(dialog);
    int ticks = 0;
    timer.setHandler([&ticks] { ++ticks; });
    timer.start(20);
    EXPECT_TRUE(PumpMessagesUntil([&ticks] { return ticks >= 3; }, 2s));
    timer.stop();
    const int stoppedAt = ticks;
    PumpMessagesUntil([] { return false; }, 150ms);
    EXPECT_EQ(ticks, stoppedAt);
}

// Posts three jobs from a worker thread. They must wait until this thread pumps, then run in
// posting order on this thread.
TEST_F(Win32ControlsTest, WorkPostedFromAnotherThreadRunsOnTheWindowsThreadInOrder) {
    std::vector<int> ran;
    std::atomic<bool> otherThread = false;
    {
        Win32UiDispatch dispatch(dialog);
        const DWORD uiThread = GetCurrentThreadId();
        std::thread worker([&] {
            for (int i = 0; i < 3; ++i) {
                dispatch.post([&ran, &otherThread, i, uiThread] {
                    // Sticky OR: one run off the UI thread leaves the flag true for good.
                    otherThread = otherThread || GetCurrentThreadId() != uiThread;
                    ran.push_back(i);
                });
            }
        });
        worker.join();
        EXPECT_TRUE(ran.empty()) << "posted work waits for the loop";
        EXPECT_TRUE(PumpMessagesUntil([&ran] { return ran.size() == 3; }, 2s));
        EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
        EXPECT_FALSE(otherThread);
        // Queued just before the dispatch is destroyed at the end of this scope. When the message
        // is delivered later it must run nothing, so ran stays at three.
        dispatch.post([&ran] { ran.push_back(99); });
    }
    // The dispatch is gone with work still queued: its message finds nothing to run.
    PumpMessagesUntil([] { return false; }, 100ms);
    EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
}  // namespace lc::platform
