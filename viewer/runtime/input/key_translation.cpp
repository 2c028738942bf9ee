#include "key_translation.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "utf8_code_points.h"

namespace viewer {
namespace {

constexpr std::int16_t kEscape = 27;
constexpr std::int16_t kDelete = 127;

struct KeyCharacter {
  SDL_Keycode key;
  std::int16_t code;
};

// Keys that type a control character whatever modifier is held.
constexpr std::array<KeyCharacter, 5> kControlKeys = {{
    {SDLK_ESCAPE, kEscape},
    {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},
    {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},
}};

bool isControlCharacter(char32_t codePoint) { return codePoint < ' ' || codePoint == kDelete; }

std::optional<std::int16_t> controlCharacterOfKey(const SDL_Keysym& keysym) {
  for (const KeyCharacter& key : kControlKeys) {
    if (keysym.sym == key.key) return key.code;
  }
  if ((keysym.mod & KMOD_CTRL) == 0) return std::nullopt;
  if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) {
    return static_cast<std::int16_t>(keysym.sym - SDLK_a + 1);
  }
  if (keysym.sym == SDLK_LEFTBRACKET) return kEscape;
  return std::nullopt;
}

// Control characters come from key-down alone: SDL sends no text for them, and dropping any
// that did arrive as text keeps one key from typing its character twice.
std::vector<std::int16_t> printableCharactersOfText(std::string_view text) {
  std::vector<std::int16_t> codes;
  for (const char32_t codePoint : decodeUtf8(text)) {
    if (!isControlCharacter(codePoint)) codes.push_back(characterCode(codePoint));
  }
  return codes;
}

}  // namespace

std::int16_t characterCode(char32_t codePoint) {
  constexpr char32_t kLargestPositive = 0x7FFF;
  if (codePoint <= kLargestPositive) return static_cast<std::int16_t>(codePoint);
  return static_cast<std::int16_t>(static_cast<std::int32_t>(codePoint & kLargestPositive) -
                                   0x8000);
}

std::vector<std::int16_t> typedCharacters(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) {
    const char* text = event.text.text;
    return printableCharactersOfText({text, strnlen(text, sizeof event.text.text)});
  }
  if (event.type == SDL_KEYDOWN) {
    const std::optional<std::int16_t> code = controlCharacterOfKey(event.key.keysym);
    if (code) return {*code};
  }
  return {};
}

}  // namespace viewer
