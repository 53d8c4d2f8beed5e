#pragma once

#include <QComboBox>
#include <QTranslator>

namespace lc {

// Qt's own texts (an edit's context menu, a message box's buttons) in the window language: Qt's
// Chinese translations while the window-language combo shows Chinese, Qt's English otherwise. Follows
// the combo, whether the technician or the window logic changes it. Without Qt's translations
// installed (package qt6-translations-l10n), Qt's parts stay English.
class QtOwnTexts {
  public:
    explicit QtOwnTexts(QComboBox& windowLanguage);
    ~QtOwnTexts();
    QtOwnTexts(const QtOwnTexts&) = delete;
    QtOwnTexts& operator=(const QtOwnTexts&) = delete;

  private:
    void follow(int selection);

    QTranslator chinese_;
    bool installed_ = false;
    QMetaObject::Connection following_;
};

}  // namespace lc
