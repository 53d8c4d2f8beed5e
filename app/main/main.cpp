/*
 * Answers --help and --version without a display; otherwise runs the configuration tool on loggers
 * reached through hidapi.
 */
#include "app/main/ConfigurationTool.h"
#include "app/main/InformationOptions.h"
#include "platform/hid/HidapiAccess.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = lc::AnswerInformationOption(argc, argv)) {
        return *status;
    }
    lc::platform::HidapiAccess hid;
    return lc::RunConfigurationTool(argc, argv, hid);
}
