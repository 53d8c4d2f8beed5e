// The configuration window on Windows as a technician meets it: the real Win32 dialog with the
// window's logic, its tick, the keyboard, its message boxes and its About box, on a PC without a
// logger.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/resources/DialogTemplate.h"
#include "app/resources/WindowTexts.h"
#include "app/win32/Win32ConfigurationWindow.h"
#include "platform/win32/window/Win32MessageBox.h"
#include "tests/gui/NoLoggerHid.h"
#include "tests/win32/window/MessagePump.h"
#include "tests/win32/window/WindowScript.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

using resources::ControlKind;
using win32_test::OpenBoxOver;
using win32_test::PressKey;
using win32_test::TextOf;
using win32_test::WindowScript;

const wchar_t* ClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
        case ControlKind::Icon:
            return L"Static";
        case ControlKind::CheckBox:
        case ControlKind::GroupBox:
        case ControlKind::PushButton:
            return L"Button";
        case ControlKind::Combo:
            return L"ComboBox";
        case ControlKind::NumericEdit:
        case ControlKind::TextEdit:
        case ControlKind::ReadOnlyEdit:
            return L"Edit";
    }
    return L"";
}

class Win32ConfigurationWindowTest : public testing::Test {
  protected:
    HWND item(platform::ControlId id) { return GetDlgItem(window.handle(), id); }
    std::u16string text(platform::ControlId id) { return TextOf(item(id)); }

    // Runs the window until the script's last step has closed it.
    void runWith(std::vector<WindowScript::Step> steps) {
        WindowScript script(window.handle(), std::move(steps));
        window.run();
        EXPECT_TRUE(script.finished());
    }

    // A step that presses a key on a control; it is done at once.
    WindowScript::Step press(platform::ControlId id, WPARAM key) {
        return [this, id, key] {
            PressKey(item(id), key);
            return true;
        };
    }

    gui_test::NoLoggerHid hid;
    Win32ConfigurationWindow window{hid, FirmwareImages{}};
};

TEST_F(Win32ConfigurationWindowTest, EveryControlIsAtItsTemplatePlaceInDialogUnits) {
    const resources::DialogTemplate& layout = resources::ConfigDialogTemplate();
    RECT client{};
    GetClientRect(window.handle(), &client);
    RECT whole{0, 0, layout.width, layout.height};
    MapDialogRect(window.handle(), &whole);
    EXPECT_EQ(client.right, whole.right);
    EXPECT_EQ(client.bottom, whole.bottom);
    EXPECT_EQ(TextOf(window.handle()), u"温湿度记录仪配置工具 V3.18");
    EXPECT_EQ(GetWindowLongPtrW(window.handle(), GWL_STYLE) & WS_THICKFRAME, 0)
        << "the window is not resizable";
    EXPECT_NE(SendMessageW(window.handle(), WM_GETICON, ICON_BIG, 0), 0)
        << "the program's icon is on the window";

    // The controls in template order, which is the stacking order from the top.
    HWND control = GetWindow(window.handle(), GW_CHILD);
    for (const resources::DialogControl& entry : layout.controls) {
        ASSERT_NE(control, nullptr) << "the window has fewer controls than its template";
        SCOPED_TRACE("control " + std::to_string(entry.id) + " at " + std::to_string(entry.rect.x) + ", " +
                     std::to_string(entry.rect.y));
        wchar_t kind[32] = {};
        GetClassNameW(control, kind, 32);
        EXPECT_STREQ(kind, ClassOf(entry.kind));
        EXPECT_EQ(GetDlgCtrlID(control), entry.id);

        // Each of the four numbers in pixels, as the dialog manager places a control.
        RECT expected{entry.rect.x, entry.rect.y, entry.rect.width, entry.rect.height};
        MapDialogRect(window.handle(), &expected);
        RECT shown{};
        GetWindowRect(control, &shown);
        MapWindowPoints(HWND_DESKTOP, window.handle(), reinterpret_cast<POINT*>(&shown), 2);
        EXPECT_EQ(shown.left, expected.left);
        EXPECT_EQ(shown.top, expected.top);
        EXPECT_EQ(shown.right - shown.left, expected.right);
        // A closed combo is one line high: its template height is that of its open list.
        if (entry.kind != ControlKind::Combo) {
            EXPECT_EQ(shown.bottom - shown.top, expected.bottom);
        }
        EXPECT_EQ((GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0, !entry.hidden);
        if (entry.hidden) {
            EXPECT_FALSE(IsWindowEnabled(control));
        }
        control = GetWindow(control, GW_HWNDNEXT);
    }
    EXPECT_EQ(control, nullptr) << "the window has more controls than its template";
}

TEST_F(Win32ConfigurationWindowTest, TheTickKeepsTheLoggersClockGoingAndEscClosesTheWindow) {
    std::u16string firstTime;
    runWith({
        [&] {
            // The clock step has replaced the template's texts with the logger-local date and time.
            firstTime = text(ids::TimeDisplay);
            return text(ids::DateDisplay) != u"2019/01/01" && firstTime != u"12:00:00";
        },
        [&] { return text(ids::TimeDisplay) != firstTime; },
        press(ids::StartDelayEdit, VK_ESCAPE),
    });
    EXPECT_EQ(text(ids::DateDisplay).size(), 10u);
    EXPECT_EQ(text(ids::StartDelayEdit), u"60") << "the defaults were set";
    EXPECT_EQ(text(ids::WriteButton), u"请插入设备");
    EXPECT_FALSE(IsWindowEnabled(item(ids::WriteButton)));
}

// Pixels of the window's client area as the screen shows them.
class ShownPixels {
  public:
    explicit ShownPixels(HWND window) : window_(window), context_(GetDC(window)) {}
    ~ShownPixels() { ReleaseDC(window_, context_); }
    ShownPixels(const ShownPixels&) = delete;
    ShownPixels& operator=(const ShownPixels&) = delete;

    COLORREF at(int x, int y) const { return GetPixel(context_, x, y); }
    // Pixels as dark as text within a rectangle of dialog units.
    int darkWithin(RECT units) const {
        MapDialogRect(window_, &units);
        int dark = 0;
        for (int y = units.top; y < units.bottom; ++y) {
            for (int x = units.left; x < units.right; ++x) {
                const COLORREF pixel = at(x, y);
                dark += GetRValue(pixel) < 100 && GetGValue(pixel) < 100 && GetBValue(pixel) < 100 ? 1 : 0;
            }
        }
        return dark;
    }

  private:
    HWND window_;
    HDC context_;
};

TEST_F(Win32ConfigurationWindowTest, ThePictureLiesUnderTheControlsAndACaptionStaysReadableOverItsBox) {
    runWith({
        [&] { return text(ids::DateDisplay) != u"2019/01/01"; },
        [&] {
            SendMessageW(item(ids::PushDeleteBox), BM_CLICK, 0, 0);
            return true;
        },
        [&] {
            UpdateWindow(window.handle());
            const ShownPixels shown(window.handle());
            RECT client{};
            GetClientRect(window.handle(), &client);
            // The thermometer's red bulb on the free right side of the picture, scaled to the window.
            const COLORREF bulb = shown.at(client.right * 1290 / 1366, client.bottom * 293 / 660);
            EXPECT_GT(GetRValue(bulb), 180);
            EXPECT_LT(GetGValue(bulb), 100);
            // The caption of the box just clicked, where it lies over the box's own rectangle.
            EXPECT_GT(shown.darkWithin(RECT{32, 266, 85, 274}), 10) << "the box painted over its caption";
            EXPECT_TRUE(IsDlgButtonChecked(window.handle(), ids::PushDeleteBox));
            return true;
        },
        press(ids::StartDelayEdit, VK_ESCAPE),
    });
}

TEST_F(Win32ConfigurationWindowTest, AClickOnTheLockBoxLocksTheFormAndEnterClosesTheWindow) {
    runWith({
        [&] {
            SendMessageW(item(ids::LockBox), BM_CLICK, 0, 0);
            return true;
        },
        // The next tick's lock rule disables the form.
        [&] { return !IsWindowEnabled(item(ids::BrandEdit)) && !IsWindowEnabled(item(ids::ZoneCombo)); },
        [&] {
            SendMessageW(item(ids::LockBox), BM_CLICK, 0, 0);
            return true;
        },
        [&] { return IsWindowEnabled(item(ids::BrandEdit)) && IsWindowEnabled(item(ids::WebAddressEdit)); },
        // Enter in an edit ends the window like OK.
        press(ids::BrandEdit, VK_RETURN),
    });
    EXPECT_FALSE(IsWindowEnabled(item(ids::DeviceIdEdit))) << "the device ID is never editable";
}

TEST_F(Win32ConfigurationWindowTest, ChoosingEnglishRewritesTheCaptionsAndTheTitle) {
    runWith({
        [&] { return text(ids::DateDisplay) != u"2019/01/01"; },
        [&] {
            // The next item of the language list, chosen with the keyboard.
            SendMessageW(item(ids::WindowLanguageCombo), WM_KEYDOWN, VK_DOWN, 0);
            return true;
        },
        [&] { return TextOf(window.handle()) == resources::WindowTitle.english; },
        press(ids::StartDelayEdit, VK_ESCAPE),
    });
    EXPECT_EQ(text(ids::WriteButton), resources::PlugInCaption.english);
    EXPECT_EQ(text(ids::DurationDisplay), resources::DurationLabel.english);
}

TEST_F(Win32ConfigurationWindowTest, ALimitTypedWithTwoDecimalsIsCutToOne) {
    runWith({
        [&] {
            SendMessageW(item(ids::HighHumidityEdit), EM_SETSEL, 0, -1);
            win32_test::Type(item(ids::HighHumidityEdit), u"25.75");
            return true;
        },
        [&] { return text(ids::HighHumidityEdit) == u"25.7"; },
        press(ids::HighHumidityEdit, VK_ESCAPE),
    });
}

TEST_F(Win32ConfigurationWindowTest, AMessageBoxIsModalOverTheWindowWhoseTickGoesOn) {
    platform::Win32MessageBox messages(std::u16string(resources::ToolTitle), window.handle());
    std::u16string timeWhenOpened;
    HWND box = nullptr;
    bool shown = false;
    UINT_PTR watcher = 0;
    // The box's own loop runs while show() waits: a watcher of the thread's timers looks at the box
    // and presses its OK button once the window's clock has moved on.
    static std::function<void()> watch;
    watch = [&] {
        box = OpenBoxOver(window.handle());
        if (box == nullptr) {
            return;
        }
        if (timeWhenOpened.empty()) {
            timeWhenOpened = text(ids::TimeDisplay);
            EXPECT_FALSE(IsWindowEnabled(window.handle()))
                << "the window takes no input while the box is open";
            EXPECT_EQ(TextOf(box), resources::ToolTitle);
            EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)), u"配置工具已经运行!\n请勿重复运行!");
        } else if (text(ids::TimeDisplay) != timeWhenOpened) {
            SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        }
    };
    runWith({
        [&] { return text(ids::DateDisplay) != u"2019/01/01"; },
        [&] {
            watcher = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) { watch(); });
            messages.show(u"配置工具已经运行!\n请勿重复运行!");
            KillTimer(nullptr, watcher);
            shown = true;
            return true;
        },
        [&] { return IsWindowEnabled(window.handle()) && OpenBoxOver(window.handle()) == nullptr; },
        press(ids::StartDelayEdit, VK_ESCAPE),
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(timeWhenOpened.empty()) << "the box was never seen";
}

TEST_F(Win32ConfigurationWindowTest, TheSystemMenusAboutItemOpensTheAboutBox) {
    HMENU menu = GetSystemMenu(window.handle(), FALSE);
    wchar_t itemText[64] = {};
    GetMenuStringW(menu, 0x10, itemText, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(itemText)), u"关于 FW(&A)...");

    HWND about = nullptr;
    runWith({
        [&] {
            PostMessageW(window.handle(), WM_SYSCOMMAND, 0x10, 0);
            return true;
        },
        [&] {
            about = OpenBoxOver(window.handle());
            return about != nullptr;
        },
        [&] {
            EXPECT_EQ(TextOf(about), u"关于 FW");
            EXPECT_FALSE(IsWindowEnabled(window.handle()));
            // Esc ends the box, and the window takes input again.
            PressKey(GetDlgItem(about, IDOK), VK_ESCAPE);
            return true;
        },
        [&] { return IsWindowEnabled(window.handle()) && OpenBoxOver(window.handle()) == nullptr; },
        press(ids::StartDelayEdit, VK_ESCAPE),
    });
}

}  // namespace
}  // namespace lc
