/*
 * Reads window properties and walks the window tree through Xlib. propertyItems copies a
 * property's raw items out of Xlib's buffer and frees that buffer; the caption and pid readers
 * build on it. findViewableWindow searches depth first from the root's children. windowGeometry
 * gives a window's position relative to the root, together with its size.
 */
#include "window_lookup.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstring>
#include <vector>

namespace e2e {
namespace {

// The items of a window property of `type` with `format` bits each; Xlib hands 32-bit items
// over as longs.
std::optional<std::vector<unsigned char>> propertyItems(Display* display, Window window,
                                                        const char* name, Atom type,
                                                        int format) {
  Atom actualType = None;
  int actualFormat = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  // The length argument counts 32-bit units, so at most 1024 of them (4096 bytes) are read. A
  // longer property comes back cut to that length.
  const int status =
      XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False,
                         type, &actualType, &actualFormat, &count, &remaining, &data);
  std::optional<std::vector<unsigned char>> items;
  // A property of another type or format yields nothing; it is not converted.
  if (status == Success && actualType == type && actualFormat == format && data != nullptr) {
    // Xlib stores 32-bit items as longs, so one such item takes sizeof(long) bytes.
    const std::size_t itemSize = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    items.emplace(data, data + count * itemSize);
  }
  if (data != nullptr) {
    XFree(data);
  }
  return items;
}

std::optional<std::string> utf8Property(Display* display, Window window, const char* name) {
  const std::optional<std::vector<unsigned char>> bytes =
      propertyItems(display, window, name, XInternAtom(display, "UTF8_STRING", False), 8);
  // The bytes are copied as they stand; they are not checked to be valid UTF-8.
  return bytes ? std::optional<std::string>(std::in_place, bytes->begin(), bytes->end())
               : std::nullopt;
}

std::string textProperty(Display* display, Window window) {
  char* name = nullptr;
  // A window without WM_NAME gives an empty string.
  if (XFetchName(display, window, &name) == 0 || name == nullptr) {
    return {};
  }
  std::string value(name);
  XFree(name);
  return value;
}

std::vector<Window> childrenOf(Display* display, Window window) {
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> result;
  // If XQueryTree fails or the window has no children, the list is empty. XQueryTree lists
  // children from the bottom of the stacking order to the top.
  if (XQueryTree(display, window, &root, &parent, &children, &count) != 0 && children != nullptr) {
    result.assign(children, children + count);
    XFree(children);
  }
  return result;
}

bool isViewable(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

}  // namespace

std::string windowCaption(Display* display, Window window) {
  // value_or takes its argument already evaluated, so WM_NAME is fetched even when _NET_WM_NAME is
  // present.
  return utf8Property(display, window, "_NET_WM_NAME").value_or(textProperty(display, window));
}

std::optional<pid_t> windowProcess(Display* display, Window window) {
  const std::optional<std::vector<unsigned char>> items =
      propertyItems(display, window, "_NET_WM_PID", XA_CARDINAL, 32);
  // Exactly one 32-bit item is required.
  if (!items || items->size() != sizeof(long)) {
    return std::nullopt;
  }
  long pid = 0;
  // memcpy is used because the byte vector's storage need not be aligned for a long.
  std::memcpy(&pid, items->data(), sizeof pid);
  return static_cast<pid_t>(pid);
}

std::optional<Window> findViewableWindow(Display* display,
                                         const std::function<bool(Window)>& wanted) {
  // The root itself is never tested. Popping from the back of the stack takes the topmost sibling
  // first.
  std::vector<Window> pending = childrenOf(display, DefaultRootWindow(display));
  while (!pending.empty()) {
    const Window window = pending.back();
    pending.pop_back();
    // `wanted` is called on every window reached before viewability is checked. A window that is
    // accepted but not viewable still has its children searched.
    if (wanted(window) && isViewable(display, window)) {
      return window;
    }
    const std::vector<Window> children = childrenOf(display, window);
    pending.insert(pending.end(), children.begin(), children.end());
  }
  return std::nullopt;
}

std::optional<WindowGeometry> windowGeometry(Display* display, Window window) {
  XWindowAttributes attributes{};
  Window child = None;
  WindowGeometry geometry;
  if (XGetWindowAttributes(display, window, &attributes) == 0 ||
      XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &geometry.x,
                            &geometry.y, &child) == 0) {
    return std::nullopt;
  }
  geometry.width = attributes.width;
  geometry.height = attributes.height;
  return geometry;
}

}  // namespace e2e
