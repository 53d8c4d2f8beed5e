/*
 * Drives the demo panel window as a technician would. It checks the preset combo box, the Plug in
 * and Unplug buttons, the loggers the panel puts on the PanelBus bus, the frame lines it logs and
 * echoes, and where it places itself beside a configuration window. Clicks and queries go straight
 * to child controls found by class and caption. The list box is checked through PumpUntil, which
 * runs the thread's messages while it waits. Placement runs once for each Desktop value.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/demo/PanelPlacement.h"
#include "app/demo/Win32DemoPanel.h"
#include "sim/LoggerPresets.h"
#include "tests/demo/PanelBus.h"

namespace lc {
namespace {

using namespace std::chrono_literals;

// Runs the thread's messages, as the configuration window's loop does, until done or the time is up.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 2000ms) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // done() is tested before the deadline on each round, so a condition made true by the last
    // pass of messages still counts even if the time ran out during the sleep.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

std::wstring TextOf(HWND control) {
    // GetWindowTextLengthW leaves out the terminating null that GetWindowTextW writes, hence the
    // extra element; resizing to the count returned drops it again.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring Wide(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

class Win32DemoPanelTest : public testing::Test, protected demo_test::PanelBus {
  protected:
    // A fresh panel for each test, bound to the bus and echoed observer that PanelBus supplies; a
    // test may reset it to see what the bus does once the panel is gone.
    std::unique_ptr<demo::Win32DemoPanel> panel =
        std::make_unique<demo::Win32DemoPanel>(bus, echoed.observer());

    HWND child(const wchar_t* kind, const wchar_t* caption = nullptr) {
        // A null caption matches any caption, so the first child of that class is returned; a
        // child that is not found records a failure and yields nullptr, and the test goes on.
        const HWND found = FindWindowExW(panel->handle(), nullptr, kind, caption);
        EXPECT_NE(found, nullptr) << "no " << Narrow(kind) << " " << (caption ? Narrow(caption) : "");
        return found;
    }
    static std::string Narrow(const wchar_t* text) { return std::string(text, text + wcslen(text)); }
    HWND presets() { return child(L"ComboBox"); }
    HWND frameLog() { return child(L"ListBox"); }
    // As the technician's click: the button tells the panel, which acts before this returns. A
    // hidden window takes no clicks.
    void click(const wchar_t* caption) {
        ShowWindow(panel->handle(), SW_SHOWNOACTIVATE);
        SendMessageW(child(L"Button", caption), BM_CLICK, 0, 0);
    }
    std::vector<std::wstring> logLines() {
        std::vector<std::wstring> lines;
        const auto count = SendMessageW(frameLog(), LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            // LB_GETTEXTLEN gives the length without the terminating null that LB_GETTEXT writes,
            // so one more element is made room for and then cut off.
            std::wstring line(static_cast<std::size_t>(SendMessageW(frameLog(), LB_GETTEXTLEN, i, 0)) + 1,
                              L'\0');
            line.resize(static_cast<std::size_t>(
                SendMessageW(frameLog(), LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()))));
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(Win32DemoPanelTest, OffersEveryPresetWithTheDemonstrationLoggerChosenAndNothingPluggedIn) {
    ASSERT_NE(panel->handle(), nullptr);
    EXPECT_EQ(TextOf(panel->handle()), L"Virtual logger");
    const auto catalogue = sim::PresetCatalogue();
    ASSERT_EQ(SendMessageW(presets(), CB_GETCOUNT, 0, 0), static_cast<LRESULT>(catalogue.size()));
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        wchar_t name[128] = {};
        SendMessageW(presets(), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(name));
        EXPECT_EQ(std::wstring(name), Wide(catalogue[i].name));
    }
    // The first catalogue entry is selected at start, and with nothing plugged in only Plug in is
    // enabled.
    EXPECT_EQ(SendMessageW(presets(), CB_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(pluggedPaths().empty());
    EXPECT_TRUE(IsWindowEnabled(child(L"Button", L"Plug in")));
    EXPECT_FALSE(IsWindowEnabled(child(L"Button", L"Unplug")));
}

TEST_F(Win32DemoPanelTest, PlugInPutsTheChosenPresetsLoggerOnTheBusAndItComesBackAsTheSameLogger) {
    const auto catalogue = sim::PresetCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE(catalogue[i].name);
        SendMessageW(presets(), CB_SETCURSEL, i, 0);
        click(L"Plug in");

        EXPECT_TRUE(holdsPreset(catalogue[i].describe()));
        EXPECT_FALSE(IsWindowEnabled(presets())) << "the combo names the logger that is in";
        EXPECT_FALSE(IsWindowEnabled(child(L"Button", L"Plug in")));
        const std::vector<std::string> first = pluggedPaths();

        click(L"Unplug");
        EXPECT_TRUE(pluggedPaths().empty());
        EXPECT_TRUE(IsWindowEnabled(presets()));
        click(L"Plug in");
        EXPECT_EQ(pluggedPaths(), first) << "a logger plugged back in keeps what was written to it";
        click(L"Unplug");
    }
}

TEST_F(Win32DemoPanelTest, LogsAndEchoesPlugUnplugAndTheFramesFromTheLinkWorkersThread) {
    click(L"Plug in");
    const std::string path = pluggedPaths().at(0);
    requestFromAnotherThread(path);
    click(L"Unplug");

    // The echoed lines are compared at once, as the observer holds them when the calls return; the
    // list box is given up to two seconds to show the same three lines in the same order.
    const std::vector<std::string> expected{"plug", "rx cmd=0x91 len=6 off=0 data=", "unplug"};
    EXPECT_EQ(echoed.lines(), expected);
    const std::vector<std::wstring> shown{L"plug", L"rx cmd=0x91 len=6 off=0 data=", L"unplug"};
    EXPECT_TRUE(PumpUntil([&] { return logLines() == shown; })) << logLines().size() << " lines shown";
}

TEST_F(Win32DemoPanelTest, AfterThePanelHasGoneTheBusStillEchoesItsLines) {
    click(L"Plug in");
    const std::string path = pluggedPaths().at(0);
    // The panel is destroyed while its logger is still plugged in, yet the frame line from another
    // thread is still expected to be echoed.
    panel.reset();
    requestFromAnotherThread(path);
    EXPECT_EQ(echoed.lines(), (std::vector<std::string>{"plug", "rx cmd=0x91 len=6 off=0 data="}));
}

// A stand-in for the configuration window: its frame as big as the real one's, its controls in a
// column at the left, its pictures' column right of them.
class StandInWindow {
  public:
    // On the 1920-wide screen the window centred at (1920 - 1380) / 2 = 270 ends at 1650, leaving
    // room beside it; on the 1366-wide laptop its left edge is -7 in integer division, so it
    // overhangs both sides.
    static constexpr int Width = 1380;
    static constexpr int Height = 700;
    static constexpr int ControlsWidth = 900;

    StandInWindow() {
        window_ = CreateWindowExW(0, L"STATIC", L"stand-in", WS_OVERLAPPEDWINDOW, 0, 0, Width, Height,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        // This child, at the client's left edge, is the controls column the narrow-screen case
        // keeps uncovered; DestroyWindow on the frame destroys it too.
        CreateWindowExW(0, L"STATIC", L"controls", WS_CHILD | WS_VISIBLE, 0, 0, ControlsWidth, 400, window_,
                        nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~StandInWindow() { DestroyWindow(window_); }
    StandInWindow(const StandInWindow&) = delete;
    StandInWindow& operator=(const StandInWindow&) = delete;

    HWND handle() const { return window_; }

  private:
    HWND window_;
};

struct Desktop {
    const char* name;
    demo::ScreenRect screen;
    bool roomBeside;
};

RECT FrameOf(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return frame;
}

class Win32PanelPlacementTest : public testing::TestWithParam<Desktop>, protected demo_test::PanelBus {
  protected:
    StandInWindow window;
    demo::Win32DemoPanel panel{bus, {}, window.handle()};
};

TEST_P(Win32PanelPlacementTest, ThePanelIsWhollyOnTheScreenAndBesideOrOverThePicturesColumn) {
    const demo::ScreenRect screen = GetParam().screen;
    // Where a desktop would put it: in the middle of the screen, as far as it fits.
    SetWindowPos(window.handle(), nullptr, screen.left + (screen.width - StandInWindow::Width) / 2,
                 screen.top + (screen.height - StandInWindow::Height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    // Passing the screen in lets each Desktop, including a second monitor whose origin is not at
    // 0,0, be tried whatever the test PC's own screens are.
    panel.showBeside(window.handle(), screen);

    const RECT panelFrame = FrameOf(panel.handle());
    const RECT windowFrame = FrameOf(window.handle());
    EXPECT_TRUE(IsWindowVisible(panel.handle()));
    EXPECT_GE(panelFrame.left, screen.left);
    EXPECT_LE(panelFrame.right, screen.right());
    EXPECT_GE(panelFrame.top, screen.top);
    EXPECT_LE(panelFrame.bottom, screen.bottom());
    // The panel's top follows the window's top but never goes above the screen: on the laptop the
    // window's top is (728 - 700) / 2 = 14, so the panel's top is 14 too.
    EXPECT_EQ(panelFrame.top, std::max<LONG>(screen.top, windowFrame.top));
    if (GetParam().roomBeside) {
        EXPECT_GE(windowFrame.left, screen.left);
        EXPECT_LE(windowFrame.right, screen.right());
        EXPECT_GT(panelFrame.left, windowFrame.right);
    } else {
        // With no room beside, the panel's right edge meets the window's or the screen's right
        // edge, whichever is further left, and the panel stays narrower than 690, half the
        // window's width.
        EXPECT_EQ(panelFrame.right, std::min<LONG>(windowFrame.right, screen.right()));
        EXPECT_LT(panelFrame.right - panelFrame.left, StandInWindow::Width / 2);
        POINT controlsRight{StandInWindow::ControlsWidth, 0};
        ClientToScreen(window.handle(), &controlsRight);
        EXPECT_GE(panelFrame.left, controlsRight.x) << "the panel leaves the controls in sight";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Win32PanelPlacementTest,
                         testing::Values(Desktop{"FullHd", {0, 0, 1920, 1040}, true},
                                         Desktop{"Laptop", {0, 0, 1366, 728}, false},
                                         Desktop{"SecondFullHdRightOfTheFirst", {1920, 0, 1920, 1040}, true},
                                         Desktop{"SecondLaptopBelowTheFirst", {0, 1080, 1366, 728}, false}),
                         [](const testing::TestParamInfo<Desktop>& desktop) {
                             return std::string(desktop.param.name);
                         });

}  // namespace
}  // namespace lc
