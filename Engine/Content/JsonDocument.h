#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class JsonType : uint8_t { Null, Bool, Number, String, Array, Object };

class JsonDocument;

struct JsonParseOptions {
  // An escaped surrogate half without its partner ("\ud800") reads as U+FFFD instead of
  // failing the text (saves; content stays strict).
  bool loneSurrogatesAsReplacement = false;
};

// A read-only view of one value of a JsonDocument. Numbers keep their source text, so big
// integers and the difference between 6 and 6.0 survive.
class JsonValue {
 public:
  JsonValue() = default;
  JsonType type() const;
  bool isNull() const { return type() == JsonType::Null; }
  bool isBool() const { return type() == JsonType::Bool; }
  bool isNumber() const { return type() == JsonType::Number; }
  bool isString() const { return type() == JsonType::String; }
  bool isArray() const { return type() == JsonType::Array; }
  bool isObject() const { return type() == JsonType::Object; }
  bool valid() const { return doc_ != nullptr; }

  bool boolean() const;
  // A string's content, or a number's source text.
  const std::string& text() const;
  // The member name, for members of an object.
  const std::string& key() const;

  size_t size() const;
  JsonValue operator[](size_t index) const;
  // The first member named `name`, or an invalid value.
  JsonValue Find(std::string_view name) const;

  class Iterator {
   public:
    JsonValue operator*() const { return JsonValue(doc_, index_); }
    Iterator& operator++();
    bool operator!=(const Iterator& o) const { return index_ != o.index_; }

   private:
    friend class JsonValue;
    Iterator(const JsonDocument* d, uint32_t i) : doc_(d), index_(i) {}
    const JsonDocument* doc_;
    uint32_t index_;
  };
  Iterator begin() const;
  Iterator end() const;

  static const char* TypeName(JsonType type);

 private:
  friend class JsonDocument;
  JsonValue(const JsonDocument* d, uint32_t i) : doc_(d), index_(i) {}
  const JsonDocument* doc_ = nullptr;
  uint32_t index_ = 0;
};

// A parsed JSON text. Parsing is iterative and the tree is a flat array, so neither deep nesting
// nor huge input can exhaust the stack.
class JsonDocument {
 public:
  // Exactly one value with nothing but white space after it; otherwise throws JsonError. One
  // pass: numbers of any length and exponent keep their text.
  static JsonDocument Parse(std::string_view text, const JsonParseOptions& options = {});
  JsonValue root() const { return JsonValue(this, 0); }

 private:
  friend class JsonValue;
  friend struct JsonBuilder;
  struct Node {
    JsonType type = JsonType::Null;
    bool flag = false;
    uint32_t firstChild = 0;  // 0: none (node 0 is the root and never a child)
    uint32_t nextSibling = 0;
    uint32_t count = 0;
    std::string text;
    std::string key;
  };
  std::vector<Node> nodes_;
};

}  // namespace engine
