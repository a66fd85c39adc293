/*
 * Adds the --device option and applies its value to the current world. The check at parsing and
 * the later use share one parser, so text that got through the option can be parsed again without
 * a test.
 */
#include "app/DeviceOption.h"

#include <CLI/CLI.hpp>

#include "engine/render/Application.h"
#include "engine/render/DeviceFacts.h"

namespace frostline {

void AddDeviceOption(CLI::App& command, std::string& device) {
    command
        .add_option("--device", device,
                    "Run as an Android phone with this screen and memory, e.g. 1080x1920,2000")
        ->check(CLI::Validator(
            [](const std::string& value) -> std::string {
                return engine::DeviceFacts::Parse(value)
                           ? std::string()
                           : "expected WIDTHxHEIGHT,MEGABYTES with sizes of at least 1 pixel, "
                             "e.g. 1080x1920,2000; got '" +
                                 value + "'";
            },
            "WxH,MB"));
}

void ApplyDevice(const std::string& device) {
    if (device.empty()) {
        engine::DeviceFacts::OfThisMachine().Apply();
        return;
    }
    // Relies on the option's check: other callers must pass text that parses, such as
    // "1080x1920,2000". The platform changes only on this path.
    engine::DeviceFacts::Parse(device)->Apply();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
}

}  // namespace frostline
