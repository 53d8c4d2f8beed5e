/*
 * Runs the window menu's settings items through Qt file dialogs. Saving reads the form, tells its
 * refusal if it has one, then writes the file whole through a temporary file. Loading picks a
 * file, reads it with a size check, parses it with messages in the window's language and passes
 * the settings to the form. Failures are told through the message box given.
 */
#include "app/main/SettingsMenu.h"

#include <QFileDialog>
#include <QSaveFile>
#include <filesystem>
#include <variant>

#include "app/SettingsForm.h"
#include "app/resources/WindowTexts.h"
#include "platform/Text.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsFileText.h"

namespace lc {
namespace {

const QString FileFilter = QStringLiteral("JSON (*.json);;* (*)");

constexpr Bilingual CannotRead{u"无法读取设置文件", u"The settings file cannot be read"};
constexpr Bilingual CannotWrite{u"无法写入设置文件", u"The settings file cannot be written"};

// Refusals from the form and the file arrive as ready UTF-8 messages; the other overload builds a
// message from a bilingual text and the path, in the window's current language.
void Tell(platform::MessageBox& messages, const std::string& utf8) {
    messages.show(platform::Utf8ToUtf16(utf8));
}
void Tell(platform::MessageBox& messages, const platform::Controls& controls, const Bilingual& text,
          const QString& path) {
    messages.show(std::u16string(text.in(CurrentLanguage(controls))) + u": " + path.toStdU16String());
}

}  // namespace

void SaveSettingsFromWindow(QWidget* owner, const platform::Controls& controls,
                            platform::MessageBox& messages) {
    const FormReading form = ReadFormSettings(controls);
    if (form.refusal) {
        Tell(messages, *form.refusal);
        return;
    }
    // An empty path means the dialog was cancelled, and nothing is written then.
    const QString path = QFileDialog::getSaveFileName(owner, QString(), QString(), FileFilter);
    if (!path.isEmpty()) {
        SaveSettingsToFile(path, form.settings, controls, messages);
    }
}

void SaveSettingsToFile(const QString& path, const settings::LoggerSettings& settings,
                        const platform::Controls& controls, platform::MessageBox& messages) {
    // Written beside the old file and renamed over it once whole: a save that fails leaves the old
    // file as it was. The flush is checked here, since a commit takes a write that fails while it
    // flushes for done (a full disk then left half a file).
    QSaveFile file(path);
    const std::string text = settings::WriteSettingsFile(settings);
    // Each step runs only when the ones before it succeeded. A partial write counts as failure: 10
    // bytes asked and 7 written fails. Without commit, QSaveFile discards its temporary file.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.flush() || !file.commit()) {
        Tell(messages, controls, CannotWrite, path);
    }
}

std::optional<settings::LoggerSettings> ChooseSettingsFile(QWidget* owner, const platform::Controls& controls,
                                                           platform::MessageBox& messages) {
    const QString path = QFileDialog::getOpenFileName(owner, QString(), QString(), FileFilter);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return ReadSettingsFromFile(path, controls, messages);
}

std::optional<settings::LoggerSettings> ReadSettingsFromFile(const QString& path,
                                                             const platform::Controls& controls,
                                                             platform::MessageBox& messages) {
    // The settings file's messages use Chinese when the window shows Chinese and English in every
    // other case.
    const settings::SettingsLanguage language = CurrentLanguage(controls) == UiLanguage::Chinese
                                                    ? settings::SettingsLanguage::Chinese
                                                    : settings::SettingsLanguage::English;
    const settings::SettingsFileText file =
        settings::ReadSettingsFileText(std::filesystem::path(path.toStdU16String()));
    // An oversized file gets its own message; every outcome other than Read falls to the general
    // cannot-read message.
    if (file.outcome == settings::SettingsFileText::Outcome::TooLarge) {
        messages.show(platform::Utf8ToUtf16(settings::TooLargeMessage(language)) + u": " +
                      path.toStdU16String());
        return std::nullopt;
    }
    if (file.outcome != settings::SettingsFileText::Outcome::Read) {
        Tell(messages, controls, CannotRead, path);
        return std::nullopt;
    }
    const settings::SettingsReading reading = settings::ReadSettingsFile(file.text, language);
    // A parse refusal carries its own message, which is told as it stands; otherwise the variant
    // holds the settings.
    if (const auto* refusal = std::get_if<settings::SettingsRefusal>(&reading)) {
        Tell(messages, refusal->message);
        return std::nullopt;
    }
    return std::get<settings::LoggerSettings>(reading);
}

void LoadSettingsIntoWindow(QWidget* owner, CUSBDlg& logic, platform::Controls& controls,
                            platform::MessageBox& messages) {
    const std::optional<settings::LoggerSettings> file = ChooseSettingsFile(owner, controls, messages);
    if (!file) {
        return;
    }
    // An empty string means the form took the settings; anything else is the reason it did not.
    const std::string refusal = LoadSettingsIntoForm(logic, controls, *file);
    if (!refusal.empty()) {
        Tell(messages, refusal);
    }
}

}  // namespace lc
