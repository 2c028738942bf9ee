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

inline WindowFields fieldsOf(const viewer::AnimationWindow& w) {
  return {w.l, w.n, w.m, w.mm, w.n1, w.m1, w.mm1, w.nm, w.spe, w.hl, w.v1, w.v2, w.XYold};
}

inline void setFields(viewer::AnimationWindow& w, const WindowFields& f) {
  const auto field = [](int value) { return static_cast<std::int16_t>(value); };
  w.l = field(f.l);
  w.n = field(f.n);
  w.m = field(f.m);
  w.mm = field(f.mm);
  w.n1 = field(f.n1);
  w.m1 = field(f.m1);
  w.mm1 = field(f.mm1);
  w.nm = field(f.nm);
  w.spe = field(f.spe);
  w.hl = field(f.hl);
  w.v1 = field(f.v1);
  w.v2 = field(f.v2);
  w.XYold = f.XYold;
}

inline std::ostream& operator<<(std::ostream& out, const WindowFields& f) {
  return out << "l " << f.l << " n " << f.n << " m " << f.m << " mm " << f.mm << " n1 " << f.n1
             << " m1 " << f.m1 << " mm1 " << f.mm1 << " nm " << f.nm << " spe " << f.spe << " hl "
             << f.hl << " v1 " << f.v1 << " v2 " << f.v2 << " XYold " << f.XYold;
}

}  // namespace testing_support
