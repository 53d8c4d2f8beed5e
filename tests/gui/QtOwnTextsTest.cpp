/*
 * Checks that the texts Qt draws itself, the first item of a line edit's context menu and a
 * message box's OK button, follow the window's chosen language as it is switched back and forth.
 * It also checks they are English again once the window is destroyed. The helpers build new
 * widgets on each call, so they read whatever translation is installed at that moment.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "app/main/ConfigurationWindow.h"
#include "tests/gui/NoLoggerHid.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

// Qt's own parts of the window, as the technician meets them: an edit's context menu and a message
// box's button.
QString FirstEditMenuItem() {
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    return menu->actions().constFirst()->text();
}

QString OkButton() {
    QMessageBox box(QMessageBox::Information, QString(), QString(), QMessageBox::Ok);
    return box.button(QMessageBox::Ok)->text();
}

class QtOwnTextsTest : public testing::Test {
  protected:
    QtOwnTextsTest() { window.logic().OnInitDialog(); }

    // As the technician picks a language: the combo changes, then tells the window.
    void chooseLanguage(UiLanguage language) {
        auto* combo = qobject_cast<QComboBox*>(window.dialog().control(ids::WindowLanguageCombo));
        combo->setCurrentIndex(static_cast<int>(language));
        // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's
        // pick would.
        emit combo->activated(static_cast<int>(language));
    }

    gui_test::NoLoggerHid hid;
    ConfigurationWindow window{hid};
};

TEST_F(QtOwnTextsTest, FollowTheWindowLanguageBothWays) {
    chooseLanguage(UiLanguage::Chinese);
    // startsWith ignores whatever Qt appends after the item's name, such as its shortcut.
    EXPECT_TRUE(FirstEditMenuItem().startsWith(QStringLiteral("撤消"))) << FirstEditMenuItem().toStdString();
    EXPECT_EQ(OkButton(), QStringLiteral("确定"));

    chooseLanguage(UiLanguage::English);
    EXPECT_TRUE(FirstEditMenuItem().startsWith(QStringLiteral("&Undo"))) << FirstEditMenuItem().toStdString();
    EXPECT_EQ(OkButton(), QStringLiteral("OK"));

    chooseLanguage(UiLanguage::Chinese);
    EXPECT_EQ(OkButton(), QStringLiteral("确定"));
}

TEST(QtOwnTextsAfterTheWindow, AreEnglishAgainOnceItHasGone) {
    {
        gui_test::NoLoggerHid hid;
        ConfigurationWindow window{hid};
        window.logic().OnInitDialog();
        qobject_cast<QComboBox*>(window.dialog().control(ids::WindowLanguageCombo))->setCurrentIndex(0);
    }
    // The window is destroyed at the closing brace, so a new message box must fall back to
    // English.
    EXPECT_EQ(OkButton(), QStringLiteral("OK"));
}

}  // namespace
}  // namespace lc
