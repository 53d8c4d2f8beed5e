#include <gtest/gtest.h>

#include <QRect>
#include <QTest>
#include <string>

#include "app/demo/DemoPanel.h"
#include "app/main/ConfigurationWindow.h"
#include "sim/VirtualHidBus.h"

namespace lc {
namespace {

// A screen's available area in logical pixels: at 125 % scaling Qt lays the window out on 4/5 of the
// screen's pixels.
struct Desktop {
    const char* name;
    QRect screen;
    bool roomBeside;
};

class PanelPlacementTest : public testing::TestWithParam<Desktop> {
  protected:
    sim::VirtualHidBus bus;
    ConfigurationWindow window{bus, FirmwareImages{}, MessageOutput::StandardError};
    demo::DemoPanel panel{bus, {}, &window.dialog()};
};

TEST_P(PanelPlacementTest, ThePanelIsWhollyOnTheScreen) {
    const QRect screen = GetParam().screen;
    QWidget& dialog = window.dialog();
    dialog.show();
    // Where a desktop would put it: in the middle of the screen, as far as it fits.
    dialog.move(screen.center() - dialog.rect().center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    panel.showBeside(dialog, screen);

    const QRect panelFrame = panel.frameGeometry();
    const QRect windowFrame = dialog.frameGeometry();
    EXPECT_TRUE(screen.contains(panelFrame))
        << panelFrame.x() << "," << panelFrame.y() << " " << panelFrame.width() << "x" << panelFrame.height();
    EXPECT_EQ(panelFrame.top(), std::max(screen.top(), windowFrame.top()));
    if (GetParam().roomBeside) {
        EXPECT_TRUE(screen.contains(windowFrame));
        EXPECT_GT(panelFrame.left(), windowFrame.right());
    } else {
        // Over the window's right part, the pictures' column, as far as the screen shows the window.
        EXPECT_EQ(panelFrame.right(), std::min(windowFrame.right(), screen.right()));
        EXPECT_LT(panelFrame.width(), windowFrame.width() / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PanelPlacementTest,
    testing::Values(Desktop{"FullHd", QRect(0, 0, 1920, 1040), true},
                    Desktop{"Laptop", QRect(0, 0, 1366, 736), false},
                    Desktop{"FullHdAt125", QRect(0, 0, 1536, 832), false},
                    Desktop{"LaptopAt125", QRect(0, 0, 1093, 582), false},
                    Desktop{"SecondFullHdRightOfTheFirst", QRect(1920, 0, 1920, 1080), true},
                    Desktop{"SecondLaptopBelowTheFirst", QRect(0, 1080, 1366, 768), false}),
    [](const testing::TestParamInfo<Desktop>& desktop) { return std::string(desktop.param.name); });

}  // namespace
}  // namespace lc
