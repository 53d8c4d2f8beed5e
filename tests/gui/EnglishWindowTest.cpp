/*
 * Builds the configuration window over a HID that finds no logger, initialises and shows it, and
 * switches the language combo as a user would. Tests check that the title and the bottom lines
 * follow the chosen language in both directions. They also check that, in English, the channel and
 * date-format drop-down lists are wide enough for every item.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "app/main/ConfigurationWindow.h"
#include "tests/gui/NoLoggerHid.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

// The window as an English-speaking technician sees it once the language combo says English.
class EnglishWindowTest : public testing::Test {
  protected:
    EnglishWindowTest() {
        window.logic().OnInitDialog();
        window.dialog().show();
    }

    void chooseLanguage(UiLanguage language) {
        QComboBox* combo = this->combo(ids::WindowLanguageCombo);
        combo->setCurrentIndex(static_cast<int>(language));
        // Setting the index alone does not emit activated in Qt, so the signal is emitted by hand
        // to reach the window's language handler.
        emit combo->activated(static_cast<int>(language));
    }
    QComboBox* combo(platform::ControlId id) { return qobject_cast<QComboBox*>(window.dialog().control(id)); }
    QString label(platform::ControlId id) {
        return qobject_cast<QLabel*>(window.dialog().control(id))->text();
    }

    gui_test::NoLoggerHid hid;
    ConfigurationWindow window{hid};
};

TEST_F(EnglishWindowTest, TitleAndBottomLinesSpeakTheWindowLanguage) {
    chooseLanguage(UiLanguage::English);
    EXPECT_EQ(window.dialog().windowTitle(),
              QStringLiteral("Temperature and Humidity Logger Configuration Tool V3.18"));
    EXPECT_EQ(label(ids::MottoLine), QStringLiteral("Every degree recorded with care"));
    EXPECT_EQ(label(ids::NoticeLine),
              QStringLiteral("Before writing, make sure the logger's battery is well charged"));

    chooseLanguage(UiLanguage::Chinese);
    EXPECT_EQ(window.dialog().windowTitle(), QStringLiteral("温湿度记录仪配置工具 V3.18"));
    EXPECT_EQ(label(ids::MottoLine), QStringLiteral("用心记录每一度"));
    EXPECT_EQ(label(ids::NoticeLine), QStringLiteral("写入前请确认记录仪电量充足"));
}

// The closed combos are narrower than "Temp. + Humidity" and "YY/MM/DD"; their open lists are not,
// also in a style whose lists are only as wide as their combos by themselves (not Fusion's).
TEST_F(EnglishWindowTest, OpenListsShowEveryItemWhole) {
    // The Windows style sizes a popup only to its combo, so any widening must come from the window
    // itself. The assertion stops the test if the style is not available.
    const std::unique_ptr<QStyle> listAsWideAsCombo(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(listAsWideAsCombo, nullptr);
    chooseLanguage(UiLanguage::English);
    for (const platform::ControlId id : {ids::ChannelCombo, ids::DateFormatCombo}) {
        QComboBox* list = combo(id);
        list->setStyle(listAsWideAsCombo.get());
        list->showPopup();
        const QAbstractItemView* view = list->view();

        for (int item = 0; item < list->count(); ++item) {
            // Each item's drawn width must fit inside the list's viewport, or the item would be
            // cut off.
            EXPECT_GE(view->viewport()->width(), view->fontMetrics().horizontalAdvance(list->itemText(item)))
                << list->itemText(item).toStdString();
        }
        list->hidePopup();
        // Setting the style to nullptr returns the combo to the application style before
        // listAsWideAsCombo is deleted at the end of the test.
        list->setStyle(nullptr);
    }
}

}  // namespace
}  // namespace lc
