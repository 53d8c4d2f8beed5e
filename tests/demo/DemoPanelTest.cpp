/*
 * Tests a DemoPanel widget wired to a VirtualHidBus through the PanelBus fixture. Tests click its
 * buttons with QTest and change its preset combo, then check the bus's plugged paths, the first
 * block slice the logger answers, the lines passed to the observer and the lines shown in the
 * panel's log.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/demo/DemoPanel.h"
#include "sim/LoggerPresets.h"
#include "sim/VirtualHidBus.h"
#include "tests/demo/PanelBus.h"
#include "tests/demo/PanelControls.h"

namespace lc {
namespace {

class DemoPanelTest : public testing::Test, protected demo_test::PanelBus {
  protected:
    // Held by a unique_ptr so a test can destroy the panel while the bus and echoed, base-class
    // members built before it, stay alive.
    std::unique_ptr<demo::DemoPanel> panel = std::make_unique<demo::DemoPanel>(bus, echoed.observer());

    QPushButton* button(const char* caption) { return demo_test::PanelButton(*panel, caption); }
    // findChild returns one combo box, so the panel is expected to hold just one.
    QComboBox& presets() { return *panel->findChild<QComboBox*>(); }
    // The log shows lines on the UI thread's next refresh.
    QStringList logLinesOnceThere(const QStringList& expected) {
        // The wait's result is dropped; returning the lines actually shown lets EXPECT_EQ print
        // them when they differ.
        static_cast<void>(
            QTest::qWaitFor([&] { return demo_test::PanelLogLines(*panel) == expected; }, 2000));
        return demo_test::PanelLogLines(*panel);
    }
};

TEST_F(DemoPanelTest, OffersEveryPresetWithTheDemonstrationLoggerChosenAndNothingPluggedIn) {
    const auto catalogue = sim::PresetCatalogue();
    ASSERT_EQ(presets().count(), static_cast<int>(catalogue.size()));
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(presets().itemText(static_cast<int>(i)), QString::fromUtf8(catalogue[i].name));
    }
    EXPECT_EQ(presets().currentIndex(), 0);
    EXPECT_TRUE(pluggedPaths().empty());
    EXPECT_TRUE(button("Plug in")->isEnabled());
    EXPECT_FALSE(button("Unplug")->isEnabled());
}

TEST_F(DemoPanelTest, PlugInPutsTheChosenPresetsLoggerOnTheBus) {
    const auto catalogue = sim::PresetCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE(catalogue[i].name);
        presets().setCurrentIndex(static_cast<int>(i));
        QTest::mouseClick(button("Plug in"), Qt::LeftButton);

        // holdsPreset checks both that exactly one logger is plugged in and that it answers with
        // this preset's first slice.
        EXPECT_TRUE(holdsPreset(catalogue[i].describe()));
        EXPECT_FALSE(presets().isEnabled()) << "the combo names the logger that is in";
        EXPECT_FALSE(button("Plug in")->isEnabled());

        QTest::mouseClick(button("Unplug"), Qt::LeftButton);
        EXPECT_TRUE(pluggedPaths().empty());
        EXPECT_TRUE(presets().isEnabled());
    }
}

TEST_F(DemoPanelTest, ThePresetsLoggerComesBackAsTheSameLoggerAndAnotherPresetIsAnotherLogger) {
    QTest::mouseClick(button("Plug in"), Qt::LeftButton);
    const std::vector<std::string> first = pluggedPaths();
    ASSERT_EQ(first.size(), 1U);
    QTest::mouseClick(button("Unplug"), Qt::LeftButton);
    QTest::mouseClick(button("Plug in"), Qt::LeftButton);
    // The same path after replugging shows that the same logger came back rather than a new one.
    EXPECT_EQ(pluggedPaths(), first) << "a logger plugged back in keeps what was written to it";

    // The second half needs a second preset; with one preset it is skipped.
    if (presets().count() > 1) {
        QTest::mouseClick(button("Unplug"), Qt::LeftButton);
        presets().setCurrentIndex(1);
        QTest::mouseClick(button("Plug in"), Qt::LeftButton);
        const std::vector<std::string> second = pluggedPaths();
        ASSERT_EQ(second.size(), 1U);
        EXPECT_NE(second, first);
    }
}

TEST_F(DemoPanelTest, LogsAndEchoesPlugUnplugAndTheFramesFromTheLinkWorkersThread) {
    QTest::mouseClick(button("Plug in"), Qt::LeftButton);
    const std::string path = pluggedPaths().at(0);
    // The request is written from its own thread, as the link worker would, and shows up as the rx
    // line between plug and unplug.
    requestFromAnotherThread(path);
    QTest::mouseClick(button("Unplug"), Qt::LeftButton);

    const std::vector<std::string> expected{"plug", "rx cmd=0x91 len=6 off=0 data=", "unplug"};
    EXPECT_EQ(echoed.lines(), expected);
    const QStringList shown{"plug", "rx cmd=0x91 len=6 off=0 data=", "unplug"};
    EXPECT_EQ(logLinesOnceThere(shown), shown);
}

TEST_F(DemoPanelTest, AfterThePanelHasGoneTheBusStillEchoesItsLines) {
    QTest::mouseClick(button("Plug in"), Qt::LeftButton);
    const std::string path = pluggedPaths().at(0);
    // The panel is destroyed before the request; the echo still arriving shows the bus keeps the
    // observer after the panel is gone.
    panel.reset();
    requestFromAnotherThread(path);
    EXPECT_EQ(echoed.lines(), (std::vector<std::string>{"plug", "rx cmd=0x91 len=6 off=0 data="}));
}

}  // namespace
}  // namespace lc
