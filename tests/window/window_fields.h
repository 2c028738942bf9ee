#pragma once

#include <cstdint>
#include <ostream>

#include "animation_window.h"

namespace testing_support {

// The window's state fields, compared as a whole so that a test sees every field a handler
// changes, not only the ones it expects to change.
struct WindowFields {
  int l = 0, n = 0, m = 0, mm = 0, n1 = 0, m1 = 0, mm1 = 0, nm = 0, spe = 0, hl = 0, v1 = 0, v2 = 0;
  float XYold = 0.0F;
  bool operator==(const WindowFields&) const = default;
};

namespace window_fields_detail {

using viewer::AnimationWindow;

// Each whole-number field of the window beside its copy, so that reading and writing the
// fields go through one list and cannot miss one.
struct FieldPair {
  std::int16_t AnimationWindow::*field;
  int WindowFields::*copy;
};
inline constexpr FieldPair kFieldPairs[] = {
    {&AnimationWindow::l, &WindowFields::l},     {&AnimationWindow::n, &WindowFields::n},
    {&AnimationWindow::m, &WindowFields::m},     {&AnimationWindow::mm, &WindowFields::mm},
    {&AnimationWindow::n1, &WindowFields::n1},   {&AnimationWindow::m1, &WindowFields::m1},
    {&AnimationWindow::mm1, &WindowFields::mm1}, {&AnimationWindow::nm, &WindowFields::nm},
    {&AnimationWindow::spe, &WindowFields::spe}, {&AnimationWindow::hl, &WindowFields::hl},
    {&AnimationWindow::v1, &WindowFields::v1},   {&AnimationWindow::v2, &WindowFields::v2},
};

}  // namespace window_fields_detail

inline WindowFields fieldsOf(const viewer::AnimationWindow& w) {
  WindowFields fields;
  for (const auto& pair : window_fields_detail::kFieldPairs) fields.*pair.copy = w.*pair.field;
  fields.XYold = w.XYold;
  return fields;
}

inline void setFields(viewer::AnimationWindow& w, const WindowFields& fields) {
  for (const auto& pair : window_fields_detail::kFieldPairs) {
    w.*pair.field = static_cast<std::int16_t>(fields.*pair.copy);
  }
  w.XYold = fields.XYold;
}

inline std::ostream& operator<<(std::ostream& out, const WindowFields& f) {
  return out << "l " << f.l << " n " << f.n << " m " << f.m << " mm " << f.mm << " n1 " << f.n1
             << " m1 " << f.m1 << " mm1 " << f.mm1 << " nm " << f.nm << " spe " << f.spe << " hl "
             << f.hl << " v1 " << f.v1 << " v2 " << f.v2 << " XYold " << f.XYold;
}

}  // namespace testing_support
