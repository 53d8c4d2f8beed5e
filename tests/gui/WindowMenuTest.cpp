/*
 * Drives the configuration window's real dialog on a HID that finds no logger. It covers the
 * right-click menu with its About box, and the Return and Escape keys. The menu and the box each
 * run their own nested event loop inside the synchronous right-click. The test therefore queues
 * single-shot timers beforehand that inspect and answer them from within those loops.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/main/ConfigurationWindow.h"
#include "tests/gui/NoLoggerHid.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

using namespace std::chrono_literals;

class WindowMenuTest : public testing::Test {
  protected:
    WindowMenuTest() {
        // The logic is initialised before the dialog is shown, and each test starts from a freshly
        // built, visible window.
        window.logic().OnInitDialog();
        dialog.show();
    }

    // A right click on the window's picture, away from every control.
    void rightClickOnThePicture() {
        const QPoint spot(1340, 640);
        QContextMenuEvent event(QContextMenuEvent::Mouse, spot, dialog.mapToGlobal(spot));
        // sendEvent is synchronous: it returns only after the menu, and the About box it opens,
        // have closed.
        QApplication::sendEvent(&dialog, &event);
    }

    QString writeButtonText() const {
        return qobject_cast<QPushButton*>(dialog.control(ids::WriteButton))->text();
    }

    // Declaration order matters: hid is built before the window that takes it, and dialog is bound
    // only once window exists.
    gui_test::NoLoggerHid hid;
    ConfigurationWindow window{hid};
    platform::TemplateDialog& dialog = window.dialog();
};

TEST_F(WindowMenuTest, TheAboutItemOpensTheAboutBoxWhileTheTickGoesOn) {
    QStringList menuItems;
    QStringList aboutLabels;
    QString aboutCaption;
    QString buttonWhileOpen;
    bool iconShown = false;
    // Fires inside the menu's nested loop, 100 ms after the right click opened it.
    QTimer::singleShot(100ms, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // An ASSERT here leaves only this lambda; the menu stays open until the guard closes it,
        // and the checks below then fail on empty results.
        ASSERT_NE(menu, nullptr) << "the right click opens the window's menu";
        for (const QAction* action : menu->actions()) {
            menuItems << action->text();
        }
        // Queued before the keys below, so it fires 400 ms later inside the About box's modal
        // loop.
        QTimer::singleShot(400ms, [&] {
            auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(about, nullptr) << "the About box is modal";
            aboutCaption = about->windowTitle();
            for (const QLabel* label : about->findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) {
                    aboutLabels << label->text();
                }
                // Set when any label, with or without text, shows a pixmap.
                iconShown = iconShown || !label->pixmap().isNull();
            }
            // The first tick came while the box was open.
            buttonWhileOpen = writeButtonText();
            // Ends the box's loop, letting the menu action and then the right click return.
            about->accept();
        });
        // Down highlights the first entry, the About item, and Return triggers it.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Should the menu or the box go unanswered, close them, so that a failure cannot hang the run.
    QTimer guard;
    guard.setSingleShot(true);
    guard.callOnTimeout([] {
        for (QWidget* open : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
            if (open != nullptr) {
                open->close();
            }
        }
    });
    // Far above the 500 ms the timers need, so it acts only when the run stalls; it is destroyed
    // with the test.
    guard.start(10s);
    rightClickOnThePicture();

    EXPECT_EQ(menuItems, (QStringList{QStringLiteral("关于 FW(&A)..."), QStringLiteral("Save settings…"),
                                      QStringLiteral("Load settings…"), QStringLiteral("Production line…")}));
    EXPECT_EQ(aboutCaption, QStringLiteral("关于 FW"));
    // The order in which findChildren returns the labels is not relied on: both lists are sorted
    // before comparing.
    aboutLabels.sort();
    QStringList expected{QStringLiteral("FW MKL27Z64   V1.E14"), QStringLiteral("FW MKL26Z128 V4.066 696"),
                         QStringLiteral("仅供本公司记录仪使用")};
    expected.sort();
    EXPECT_EQ(aboutLabels, expected);
    EXPECT_TRUE(iconShown);
    EXPECT_EQ(buttonWhileOpen, QStringLiteral("请插入设备"));
    EXPECT_TRUE(dialog.isVisible()) << "closing the About box leaves the window open";
}

TEST_F(WindowMenuTest, EnterInAnEditClosesTheWindowAsOk) {
    // Return in a line edit ends the dialog; its result must be Accepted, not merely hidden.
    QTest::keyClick(dialog.control(ids::DeviceNameEdit), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(WindowMenuTest, EscClosesTheWindowAsCancel) {
    QTest::keyClick(dialog.control(ids::ZoneCombo), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace lc
