/*
 * Gives a move kind its name; a value outside the enum, such as 7, becomes "7".
 */
#include "core/AnimType.h"

std::string ToString(AnimType type) {
    switch (type) {
        case AnimType::None:
            return "None";
        case AnimType::Spin:
            return "Spin";
        case AnimType::Jump:
            return "Jump";
        case AnimType::Down:
            return "Down";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}
