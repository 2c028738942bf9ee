/*
 * Tests how typedCharacters turns one SDL event into the 16-bit character codes that go to
 * key-press handlers. Printable characters come only from text-input events, decoded as UTF-8;
 * control characters come only from key-down events. A keystroke that SDL reports both ways
 * therefore types once. characterCode maps a code point to its code, and the rows expect the code
 * of U+FFFD for each malformed UTF-8 byte.
 */
#include "key_translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

using viewer::characterCode;
using viewer::typedCharacters;

SDL_Event textInput(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The event is zeroed and at most size − 1 bytes are copied, so the text stays terminated and
  // overlong text is cut short.
  std::strncpy(event.text.text, text, sizeof event.text.text - 1);
  return event;
}

// A repeat of 1 marks an auto-repeated key-down, which the rows expect to type like a first press.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  event.key.repeat = repeat;
  return event;
}

SDL_Event keyDown(SDL_Keycode sym, Uint16 mod = KMOD_NONE) { return key(SDL_KEYDOWN, sym, mod); }

struct Row {
  std::string what;
  SDL_Event event;
  std::vector<std::int16_t> codes;
};

TEST(KeyTranslation, EventsTypeTheirCharactersOnceAndOnlyOnce) {
  // These two codes are taken from characterCode itself, so the rows hold whatever it maps those
  // code points to.
  const std::int16_t beyond16Bits = characterCode(0x1F600);
  const std::int16_t replacement = characterCode(0xFFFD);
  // Ctrl with a letter gives the letter's place in the alphabet (A 1, C 3, Z 26), and Ctrl+[ gives
  // 27. Ctrl+1 gives nothing. An overlong two-byte slash gives two replacements, not 47.
  const std::vector<Row> rows = {
      // Printable characters come as text, from the main keyboard and the keypad alike.
      {"text ,", textInput(","), {44}},
      {"text + (also keypad +)", textInput("+"), {43}},
      {"text * (also keypad *)", textInput("*"), {42}},
      {"text space", textInput(" "), {32}},
      {"two characters in one text event", textInput("-/"), {45, 47}},
      {"text e acute", textInput("\xC3\xA9"), {233}},
      {"text euro sign", textInput("\xE2\x82\xAC"), {0x20AC}},
      {"text beyond 16 bits", textInput("\xF0\x9F\x98\x80"), {beyond16Bits}},
      {"broken UTF-8 then a comma", textInput("\xFF,"), {replacement, 44}},
      {"truncated sequence", textInput("\xE2\x82"), {replacement, replacement}},
      {"overlong slash", textInput("\xC0\xAF"), {replacement, replacement}},
      // Control characters come from key-down alone, so text carrying one types nothing.
      {"text Esc", textInput("\x1B"), {}},
      {"text carriage return", textInput("\r"), {}},
      {"text delete", textInput("\x7F"), {}},
      {"Esc", keyDown(SDLK_ESCAPE), {27}},
      {"Shift+Esc", keyDown(SDLK_ESCAPE, KMOD_LSHIFT), {27}},
      {"held Esc repeating", key(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_NONE, 1), {27}},
      {"Enter", keyDown(SDLK_RETURN), {13}},
      {"keypad Enter", keyDown(SDLK_KP_ENTER), {13}},
      {"Backspace", keyDown(SDLK_BACKSPACE), {8}},
      {"Tab", keyDown(SDLK_TAB), {9}},
      {"Ctrl+A", keyDown(SDLK_a, KMOD_LCTRL), {1}},
      {"right Ctrl+Z", keyDown(SDLK_z, KMOD_RCTRL), {26}},
      {"Ctrl+Shift+C", keyDown(SDLK_c, KMOD_LCTRL | KMOD_LSHIFT), {3}},
      {"Ctrl+[ types Esc", keyDown(SDLK_LEFTBRACKET, KMOD_LCTRL), {27}},
      // Keys whose characters come as text type nothing on key-down.
      {"key A", keyDown(SDLK_a), {}},
      {"key [", keyDown(SDLK_LEFTBRACKET), {}},
      {"key ,", keyDown(SDLK_COMMA), {}},
      {"key space", keyDown(SDLK_SPACE), {}},
      {"keypad +", keyDown(SDLK_KP_PLUS), {}},
      {"keypad *", keyDown(SDLK_KP_MULTIPLY), {}},
      {"keypad .", keyDown(SDLK_KP_PERIOD), {}},
      {"Ctrl+1", keyDown(SDLK_1, KMOD_LCTRL), {}},
      {"Delete", keyDown(SDLK_DELETE), {}},
      {"Esc released", key(SDL_KEYUP, SDLK_ESCAPE), {}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(typedCharacters(row.event), row.codes) << row.what;
  }
}

TEST(KeyTranslation, NoEventOtherThanKeysTypesACharacter) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  // Mouse motion yields an empty list, not a zero code.
  EXPECT_TRUE(typedCharacters(motion).empty());
}

TEST(KeyTranslation, NoCharacterBeyondAsciiMatchesEscOrACommandCharacter) {
  constexpr std::array<std::int16_t, 8> kMeaningful = {27, 32, 42, 43, 44, 45, 46, 47};
  // Walks every code point from 0x80 to 0x10FFFF, surrogates included, so no mapping to 16 bits
  // can land on Esc, space or the command characters. Truncation alone would take 0x1002C to 44, a
  // comma. char32_t holds 0x110000, so the loop ends.
  for (char32_t codePoint = 0x80; codePoint <= 0x10FFFF; ++codePoint) {
    const std::int16_t code = characterCode(codePoint);
    ASSERT_EQ(std::count(kMeaningful.begin(), kMeaningful.end(), code), 0)
        << "code point " << static_cast<std::uint32_t>(codePoint) << " gives code " << code;
  }
}

}  // namespace
