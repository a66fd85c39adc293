#include "library/Varn.h"

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"

namespace VarnLibrary {

namespace {

// The channel times 255, truncated to a byte; channels outside [0, 1] (and NaN) clamp, since
// converting an out-of-range float to a byte is undefined.
std::uint8_t ChannelByte(float channel) {
    const float scaled = channel * 255.0f;
    if (!(scaled > 0.0f)) {
        return 0;
    }
    return scaled >= 255.0f ? 255 : static_cast<std::uint8_t>(scaled);
}

}  // namespace

engine::GameObject* Varn::GetUIObjectUnderPointer() {
    const auto hits = engine::EventSystem::Current().RaycastAll(engine::Input::MousePosition());
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool Varn::IsPointerOverUIObject() {
    return GetUIObjectUnderPointer() != nullptr;
}

void Varn::Log(std::string_view message, std::optional<engine::Color> color,
               const engine::Object* highlight) {
    const engine::Color tint = color.value_or(engine::Color::White());
    std::string line = fmt::format("<color=#{:02X}", ChannelByte(tint.r));
    line += fmt::format("{:02X}", ChannelByte(tint.g));
    line += fmt::format("{:02X}>{}</color>", ChannelByte(tint.b), message);
    engine::Log::Info(line, highlight ? highlight->Name() : std::string());
}

}  // namespace VarnLibrary
