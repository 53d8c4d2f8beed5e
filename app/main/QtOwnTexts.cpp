/*
 * Keeps Qt's Chinese translator installed exactly while the window-language combo selects Chinese.
 * It follows the combo's signal, and on destruction it removes both the translator and the
 * connection.
 */
#include "app/main/QtOwnTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "app/resources/WindowTexts.h"

namespace lc {

QtOwnTexts::QtOwnTexts(QComboBox& windowLanguage) {
    // qt_zh_CN gathers Qt's modules' Chinese texts; a missing file leaves the translator empty.
    [[maybe_unused]] const bool loaded =
        chinese_.load(QStringLiteral("qt_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The destructor disconnects this connection explicitly, so that a combo outliving this object
    // never calls into it.
    following_ = QObject::connect(&windowLanguage, &QComboBox::currentIndexChanged, &windowLanguage,
                                  [this](int selection) { follow(selection); });
    follow(windowLanguage.currentIndex());
}

QtOwnTexts::~QtOwnTexts() {
    QObject::disconnect(following_);
    if (installed_) {
        QCoreApplication::removeTranslator(&chinese_);
    }
}

void QtOwnTexts::follow(int selection) {
    if (selection < 0) {
        return;  // the list is being rewritten
    }
    // Compares the combo index with the enum's value, so the combo's item order must match
    // UiLanguage.
    const bool chinese = selection == static_cast<int>(UiLanguage::Chinese);
    if (chinese && !installed_) {
        // If installing fails, installed_ stays false and the next Chinese selection tries again.
        installed_ = QCoreApplication::installTranslator(&chinese_);
    } else if (!chinese && installed_) {
        QCoreApplication::removeTranslator(&chinese_);
        installed_ = false;
    }
}

}  // namespace lc
