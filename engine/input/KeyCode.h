/*
 * Names the keys that input events and key queries carry; pointer events fill their key with None.
 */
#pragma once

namespace engine {

enum class KeyCode {
    None,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    D,
    S,
    W,
    P,
    Q,
    R,
};

}  // namespace engine
