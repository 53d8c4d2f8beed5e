#include "app/main/ConfigurationTool.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <cstdlib>
#include <memory>

#include "app/main/ConfigurationWindow.h"
#include "app/main/DisplayOpening.h"
#include "app/main/StartUp.h"
#include "platform/posix/LockFileNames.h"

namespace lc {
namespace {

// The language the desktop speaks to this user: Chinese in any of its variants, otherwise English.
UiLanguage SystemLanguage() {
    const QLocale preferred(QLocale::system().uiLanguages().value(0, QLocale::system().name()));
    return preferred.language() == QLocale::Chinese ? UiLanguage::Chinese : UiLanguage::English;
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
    const DisplayOpening opening(argc > 0 ? argv[0] : nullptr);
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

int RunConfigurationTool(int& argc, char** argv, platform::HidAccess& hid, MessageOutput output) {
    return RunConfigurationTool(argc, argv, output, [&hid, output] {
        ConfigurationWindow window(hid, output);
        window.run();
    });
}

int RunConfigurationTool(int& argc, char** argv, MessageOutput output,
                         const std::function<void()>& runWindow) {
    return RunConfigurationTool(
        argc, argv, output, [] { return std::nullopt; }, runWindow);
}

int RunConfigurationTool(int& argc, char** argv, MessageOutput output,
                         const std::function<std::optional<int>()>& readOptions,
                         const std::function<void()>& runWindow) {
    const std::unique_ptr<QApplication> application = OpenApplication(argc, argv);
    if (const std::optional<int> status = readOptions()) {
        return *status;
    }
    // The installed icon theme's drawing at every size where there is one, else the built-in one.
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("logger-config"), QIcon(QStringLiteral(":/art/icon.png"))));
    // A Wayland desktop finds the tool's name and icon through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(LOGGER_APP_ID));

    platform::LockFileNames names(platform::DefaultLockDirectory());
    const auto instance = ClaimToolInstance(names, *MakeToolMessages(output, nullptr), SystemLanguage());
    if (!instance) {
        return EXIT_FAILURE;
    }
    runWindow();
    return EXIT_SUCCESS;  // the tool's name is let go with `instance`
}

}  // namespace lc
