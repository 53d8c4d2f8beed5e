#include "app/main/ConfigurationWindow.h"

#include "app/main/FirmwareFolders.h"
#include "app/main/WindowArt.h"

#include <QComboBox>
#include <string>
#include <utility>

#include "app/main/ProductionLineDialog.h"
#include "app/main/SettingsMenu.h"
#include "app/resources/DialogTemplate.h"
#include "app/resources/WindowTexts.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

// The window's menu item for the About box; the desktop's own window menu cannot be extended here.
constexpr char16_t AboutMenuText[] = u"关于 FW(&A)...";
const QString SaveSettingsText = QStringLiteral("Save settings…");
const QString LoadSettingsText = QStringLiteral("Load settings…");
const QString ProductionLineText = QStringLiteral("Production line…");

}  // namespace

ConfigurationWindow::ConfigurationWindow(platform::HidAccess& hid, MessageOutput output)
    : ConfigurationWindow(hid, FirmwareImages::Load(FirmwareFolders()), output) {}

ConfigurationWindow::ConfigurationWindow(platform::HidAccess& hid, FirmwareImages images,
                                         MessageOutput output)
    : art_(LoadWindowArt()),
      dialog_(resources::ConfigDialogTemplate(), art_),
      controls_(dialog_),
      qtTexts_(*languageCombo()),
      messages_(MakeToolMessages(output, &dialog_)),
      messageLog_(*messages_),
      hid_(hid),
      logic_(WindowServices{controls_, messageLog_, timer_, uiDispatch_, clock_, hid}, std::move(images)) {
    controls_.setEvents(&logic_);
    // The title follows the window language, as the captions do; it is the desktop's, not a control.
    QObject::connect(languageCombo(), &QComboBox::currentIndexChanged, &dialog_, [this](int selection) {
        if (selection >= 0) {
            const UiLanguage language = selection == 0 ? UiLanguage::Chinese : UiLanguage::English;
            dialog_.setWindowTitle(
                QString::fromStdU16String(std::u16string(resources::WindowTitle.in(language))));
        }
    });
    dialog_.addWindowMenuItem(QString::fromUtf16(AboutMenuText), [this] { openAboutBox(); });
    dialog_.addWindowMenuItem(SaveSettingsText,
                              [this] { SaveSettingsFromWindow(&dialog_, controls_, messageLog_); });
    dialog_.addWindowMenuItem(LoadSettingsText,
                              [this] { LoadSettingsIntoWindow(&dialog_, logic_, controls_, messageLog_); });
    dialog_.addWindowMenuItem(ProductionLineText, [this] { openProductionLine(); });
}

ConfigurationWindow::~ConfigurationWindow() {
    controls_.setEvents(nullptr);
}

void ConfigurationWindow::run() {
    logic_.OnInitDialog();
    dialog_.exec();
}

void ConfigurationWindow::openProductionLine() {
    std::optional<settings::LoggerSettings> file = ChooseSettingsFile(&dialog_, controls_, messageLog_);
    if (!file) {
        return;
    }
    // Modal over the window; the window's tick goes on in the box's own event loop.
    ProductionLineDialog line(DrivenWindow{logic_, controls_, hid_, messageLog_}, messageLog_,
                              std::move(*file), clock_, &dialog_);
    line.exec();
}

QComboBox* ConfigurationWindow::languageCombo() const {
    return qobject_cast<QComboBox*>(dialog_.control(ids::WindowLanguageCombo));
}

void ConfigurationWindow::openAboutBox() {
    // Modal over the window; the window's tick goes on in the box's own event loop.
    platform::TemplateDialog about(resources::AboutDialogTemplate(), AboutBoxArt(art_), &dialog_);
    about.exec();
}

}  // namespace lc
