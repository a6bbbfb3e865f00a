/*
 * Splits label markup into a flat list of characters, each carrying its final colour and
 * alignment. Parse walks the text once and offers each possible tag to ApplyTag, which changes one
 * of two stacks; the tops of both stacks are copied into every character that follows. A tag that
 * ApplyTag refuses leaves the stacks untouched and comes out as ordinary text.
 */
#include "Engine/Render/RichText.h"

#include <utf8.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

// A fixed-depth stack: the markup is hand-written, so a text that nests deeper than this is
// malformed; its extra levels are counted but share the deepest stored value.
template <typename T>
class TagStack {
 public:
  explicit TagStack(T base) : base_(base) {}
  void Push(T value) {
    // The depth grows even when the value is not stored, so closing tags still pair up. After 17
    // pushes Top returns the 16th value, and one Pop leaves that same value on top.
    if (depth_ < values_.size()) values_[depth_] = value;
    ++depth_;
  }
  void Pop() {
    // A surplus closing tag is ignored, so the base value can't be popped.
    if (depth_ > 0) --depth_;
  }
  T Top() const {
    if (depth_ == 0) return base_;
    return values_[std::min(depth_, values_.size()) - 1];
  }

 private:
  T base_;
  std::array<T, 16> values_{};
  size_t depth_ = 0;
};

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string_view Unquote(std::string_view v) {
  // The length check keeps a single quote character from serving as both ends. Mismatched quotes
  // stay in place, and the value then fails to parse.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

std::optional<HAlign> ParseAlign(std::string_view v) {
  if (EqualsNoCase(v, "left")) return HAlign::Left;
  if (EqualsNoCase(v, "center")) return HAlign::Center;
  if (EqualsNoCase(v, "right")) return HAlign::Right;
  return std::nullopt;
}

// If `tag` (the text between '<' and '>') is markup we know, applies it and returns true.
// A tag colour is never more opaque than the label itself, so fading a label's colour fades
// its tagged parts too.
bool ApplyTag(std::string_view tag, float labelAlpha, TagStack<Color>& colors, TagStack<HAlign>& aligns) {
  if (EqualsNoCase(tag, "/color")) {
    colors.Pop();
    return true;
  }
  if (EqualsNoCase(tag, "/align")) {
    aligns.Pop();
    return true;
  }
  if (!tag.empty() && tag.front() == '#') {  // the short form <#FF0000>
    if (auto c = RichText::ParseColor(tag)) {
      // With a label alpha of 0.25, a tag colour of alpha 0.5 is pushed with 0.25. This short form
      // is closed by </color> like the long one, since both use the same stack.
      colors.Push(c->WithAlpha(std::min(c->a, labelAlpha)));
      return true;
    }
    return false;
  }
  size_t eq = tag.find('=');
  if (eq == std::string_view::npos) return false;
  std::string_view name = tag.substr(0, eq);
  std::string_view value = Unquote(tag.substr(eq + 1));
  if (EqualsNoCase(name, "color")) {
    if (auto c = RichText::ParseColor(value)) {
      colors.Push(c->WithAlpha(std::min(c->a, labelAlpha)));
      return true;
    }
  } else if (EqualsNoCase(name, "align")) {
    if (auto a = ParseAlign(value)) {
      aligns.Push(*a);
      return true;
    }
  }
  return false;
}

constexpr size_t kMaxTagLength = 64;

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
  if (!v.empty() && v.front() == '#') {
    v.remove_prefix(1);
    int digits[8] = {};
    // Checked before the loop, because digits has room for eight entries.
    if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return std::nullopt;
    for (size_t i = 0; i < v.size(); ++i)
      if ((digits[i] = HexDigit(v[i])) < 0) return std::nullopt;
    auto channel = [&](size_t i) {
      // One digit stands for a doubled pair: F gives 15 * 17 = 255 and 8 gives 136, the same as 88
      // in the long form.
      if (v.size() <= 4) return (digits[i] * 17) / 255.0f;
      return (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    };
    bool hasAlpha = v.size() == 4 || v.size() == 8;
    return Color{channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1.0f};
  }
  struct Named {
    std::string_view name;
    uint32_t rgba;
  };
  static constexpr Named kNames[] = {
      {"red", 0xFF0000FF},  {"orange", 0xFF8000FF}, {"yellow", 0xFFFF00FF}, {"green", 0x00FF00FF},
      {"blue", 0x0000FFFF}, {"white", 0xFFFFFFFF},  {"black", 0x000000FF},  {"purple", 0xA020F0FF},
  };
  for (const auto& n : kNames)
    if (EqualsNoCase(v, n.name)) return Color::FromRGBA8(n.rgba);
  return std::nullopt;
}

void RichText::Parse(std::string_view text, Color defaultColor, HAlign defaultAlign, std::vector<Char>& out,
                     bool rich) {
  out.clear();
  TagStack<Color> colors(defaultColor);
  TagStack<HAlign> aligns(defaultAlign);
  const char* it = text.data();
  const char* end = text.data() + text.size();
  while (it < end) {
    if (rich && *it == '<') {
      size_t start = size_t(it - text.data()) + 1;
      size_t close = text.find('>', start);
      if (close != std::string_view::npos && close - start <= kMaxTagLength) {
        std::string_view tag = text.substr(start, close - start);
        // A '<' inside the candidate means the first one was plain text. In "a < b <color=red>"
        // the first '<' is shown as written and the second is then tried as a tag of its own.
        if (tag.find('<') == std::string_view::npos && ApplyTag(tag, defaultColor.a, colors, aligns)) {
          it = text.data() + close + 1;
          continue;
        }
      }
    }
    char32_t cp;
    try {
      cp = char32_t(utf8::next(it, end));
    } catch (const utf8::exception&) {
      // utf8::next leaves the position unchanged when it throws, so one byte is skipped by hand;
      // otherwise the loop would never end. A three-byte sequence cut off after two bytes yields
      // two U+FFFD.
      cp = 0xFFFD;
      ++it;
    }
    out.push_back({cp, colors.Top(), aligns.Top()});
  }
}

}  // namespace engine
