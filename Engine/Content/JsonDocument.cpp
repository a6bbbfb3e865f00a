#include "Engine/Content/JsonDocument.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstring>

namespace engine {

namespace {

// A number RapidJSON may refuse although it keeps numbers as text: an integer part too long for
// a double, or an exponent (one beyond a double's range). Such numbers are swapped for a "0"
// padded with blanks before parsing, so every offset stays the same, and the builder puts their
// own text back. Only well-formed numbers are swapped, so RapidJSON still judges the rest.
struct LongNumber {
  size_t offset;
  size_t length;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The length of the JSON number at the start of `s`, or 0 when it is not one; `exponent` tells
// whether it has an exponent part.
size_t NumberLength(std::string_view s, bool& exponent) {
  size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  if (i >= s.size() || !IsDigit(s[i])) return 0;
  if (s[i] == '0') {
    ++i;
  } else {
    while (i < s.size() && IsDigit(s[i])) ++i;
  }
  if (i < s.size() && s[i] == '.') {
    const size_t start = ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == start) return 0;
  }
  exponent = i < s.size() && (s[i] == 'e' || s[i] == 'E');
  if (exponent) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == start) return 0;
  }
  return i;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code unit of a "\uXXXX" escape at `s`, or -1.
int EscapedUnit(std::string_view s) {
  if (s.size() < 6 || s[0] != '\\' || s[1] != 'u') return -1;
  int unit = 0;
  for (size_t k = 2; k < 6; ++k) {
    const int h = HexValue(s[k]);
    if (h < 0) return -1;
    unit = unit * 16 + h;
  }
  return unit;
}

// One pass over the text before RapidJSON sees it: finds the numbers it could refuse and,
// when asked, turns an escaped surrogate half without its partner into "\ufffd" (the same
// length). Inside strings only escapes matter; outside them only numbers.
struct Prepared {
  std::string patched;  // empty: the text needs no change
  std::vector<LongNumber> longNumbers;
};

Prepared Prepare(std::string_view text, const JsonParseOptions& options) {
  constexpr size_t kLongestPlainNumber = 300;  // RapidJSON takes up to 307 integer digits
  Prepared out;
  auto patch = [&](size_t at, std::string_view with) {
    if (out.patched.empty()) out.patched.assign(text);
    out.patched.replace(at, with.size(), with);
  };
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < n && text[i] != '"'; ++i) {
        if (text[i] != '\\') continue;
        const int unit = options.loneSurrogatesAsReplacement ? EscapedUnit(text.substr(i)) : -1;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          const int next = EscapedUnit(text.substr(i + 6));
          if (next >= 0xDC00 && next <= 0xDFFF) {
            i += 11;  // a whole pair
            continue;
          }
        }
        if (unit >= 0xD800 && unit <= 0xDFFF) {
          patch(i, "\\ufffd");
          i += 5;
          continue;
        }
        ++i;  // whatever is escaped cannot end the string
      }
      ++i;
    } else if (c == '-' || IsDigit(c)) {
      bool exponent = false;
      const size_t length = NumberLength(text.substr(i), exponent);
      if (length == 0) {
        // Not a number: RapidJSON will say so. Skip all of it, so the scan stays one pass.
        while (i < n && std::strchr("+-0123456789.eE", text[i]) && text[i] != '\0') ++i;
        continue;
      }
      if (exponent || length > kLongestPlainNumber) {
        out.longNumbers.push_back({i, length});
        std::string filler(length, ' ');
        filler[0] = '0';
        patch(i, filler);
      }
      i += length;
    } else {
      ++i;
    }
  }
  return out;
}

}  // namespace

struct JsonBuilder {
  std::vector<JsonDocument::Node>& nodes;
  std::string_view original;
  const std::vector<LongNumber>* longNumbers = nullptr;
  size_t nextLong = 0;
  const rapidjson::MemoryStream* stream = nullptr;
  struct Open {
    uint32_t index;
    uint32_t lastChild;
  };
  std::vector<Open> open;
  std::string pendingKey;

  uint32_t Add(JsonType type) {
    const auto index = static_cast<uint32_t>(nodes.size());
    nodes.emplace_back();
    nodes.back().type = type;
    if (!open.empty()) {
      Open& parent = open.back();
      nodes.back().key = std::move(pendingKey);
      pendingKey.clear();
      if (parent.lastChild)
        nodes[parent.lastChild].nextSibling = index;
      else
        nodes[parent.index].firstChild = index;
      parent.lastChild = index;
      ++nodes[parent.index].count;
    }
    return index;
  }
  bool Null() { return Add(JsonType::Null), true; }
  bool Bool(bool b) {
    nodes[Add(JsonType::Bool)].flag = b;
    return true;
  }
  bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
    std::string& text = nodes[Add(JsonType::Number)].text;
    // Numbers arrive in text order, so the swapped ones are met in the order they were found.
    if (nextLong < longNumbers->size() && (*longNumbers)[nextLong].offset == stream->Tell() - n) {
      const LongNumber& number = (*longNumbers)[nextLong++];
      text.assign(original.substr(number.offset, number.length));
    } else {
      text.assign(s, n);
    }
    return true;
  }
  bool String(const char* s, rapidjson::SizeType n, bool) {
    nodes[Add(JsonType::String)].text.assign(s, n);
    return true;
  }
  bool Key(const char* s, rapidjson::SizeType n, bool) {
    pendingKey.assign(s, n);
    return true;
  }
  bool StartObject() {
    open.push_back({Add(JsonType::Object), 0});
    return true;
  }
  bool EndObject(rapidjson::SizeType) {
    open.pop_back();
    return true;
  }
  bool StartArray() {
    open.push_back({Add(JsonType::Array), 0});
    return true;
  }
  bool EndArray(rapidjson::SizeType) {
    open.pop_back();
    return true;
  }
  // Never called with kParseNumbersAsStringsFlag.
  bool Int(int) { return false; }
  bool Uint(unsigned) { return false; }
  bool Int64(int64_t) { return false; }
  bool Uint64(uint64_t) { return false; }
  bool Double(double) { return false; }
};

JsonDocument JsonDocument::Parse(std::string_view text, const JsonParseOptions& options) {
  const Prepared prepared = Prepare(text, options);
  const std::string_view input = prepared.patched.empty() ? text : std::string_view(prepared.patched);
  JsonDocument doc;
  rapidjson::MemoryStream stream(input.data(), input.size());
  JsonBuilder builder{doc.nodes_, text, &prepared.longNumbers, 0, &stream, {}, {}};
  rapidjson::Reader reader;
  constexpr unsigned kFlags =
      rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseStopWhenDoneFlag;
  rapidjson::ParseResult ok = reader.Parse<kFlags>(stream, builder);
  if (!ok) {
    throw JsonError(std::string("invalid JSON at offset ") + std::to_string(ok.Offset()) + ": " +
                    rapidjson::GetParseError_En(ok.Code()));
  }
  for (size_t i = stream.Tell(); i < input.size(); ++i) {
    const char c = input[i];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
      throw JsonError("invalid JSON at offset " + std::to_string(i) + ": text after the value");
  }
  if (doc.nodes_.empty()) throw JsonError("invalid JSON: no value");
  return doc;
}

JsonType JsonValue::type() const {
  return doc_ ? doc_->nodes_[index_].type : JsonType::Null;
}
bool JsonValue::boolean() const {
  return doc_->nodes_[index_].flag;
}
const std::string& JsonValue::text() const {
  return doc_->nodes_[index_].text;
}
const std::string& JsonValue::key() const {
  return doc_->nodes_[index_].key;
}
size_t JsonValue::size() const {
  return doc_ ? doc_->nodes_[index_].count : 0;
}

JsonValue JsonValue::operator[](size_t index) const {
  uint32_t i = doc_->nodes_[index_].firstChild;
  for (size_t k = 0; k < index && i; ++k) i = doc_->nodes_[i].nextSibling;
  return i ? JsonValue(doc_, i) : JsonValue();
}

JsonValue JsonValue::Find(std::string_view name) const {
  if (!isObject()) return {};
  for (uint32_t i = doc_->nodes_[index_].firstChild; i; i = doc_->nodes_[i].nextSibling)
    if (doc_->nodes_[i].key == name) return JsonValue(doc_, i);
  return {};
}

JsonValue::Iterator& JsonValue::Iterator::operator++() {
  index_ = doc_->nodes_[index_].nextSibling;
  return *this;
}
JsonValue::Iterator JsonValue::begin() const {
  return Iterator(doc_, doc_ && (isArray() || isObject()) ? doc_->nodes_[index_].firstChild : 0);
}
JsonValue::Iterator JsonValue::end() const {
  return Iterator(doc_, 0);
}

const char* JsonValue::TypeName(JsonType type) {
  switch (type) {
    case JsonType::Null:
      return "null";
    case JsonType::Bool:
      return "a boolean";
    case JsonType::Number:
      return "a number";
    case JsonType::String:
      return "a string";
    case JsonType::Array:
      return "an array";
    case JsonType::Object:
      return "an object";
  }
  return "?";
}

}  // namespace engine
