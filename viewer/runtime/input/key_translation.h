#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <vector>

namespace viewer {

// The character code the picture area receives for a code point: itself up to 0x7FFF, and a
// negative code beyond, so that no character matches a command character it is not.
std::int16_t characterCode(char32_t codePoint);

// The characters that one SDL event types, in order: the printable characters of a text
// input event, or the control character of a key that types one (Esc, Enter, Backspace,
// Tab, Ctrl with a letter or "["). Every other event types none.
std::vector<std::int16_t> typedCharacters(const SDL_Event& event);

}  // namespace viewer
