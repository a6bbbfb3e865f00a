#include "Engine/Content/JsonDocument.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstring>
#include <unordered_map>

namespace engine {

struct JsonBuilder {
  std::vector<JsonDocument::Node>& nodes;
  // Integers too long for RapidJSON, by their offset in the text (see Parse).
  const std::unordered_map<size_t, std::string>* longNumbers = nullptr;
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
      if (parent.lastChild) nodes[parent.lastChild].nextSibling = index;
      else nodes[parent.index].firstChild = index;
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
    text.assign(s, n);
    if (!longNumbers->empty()) {
      auto it = longNumbers->find(stream->Tell() - n);
      if (it != longNumbers->end()) text = it->second;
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

JsonDocument JsonDocument::Parse(std::string_view text) {
  // RapidJSON refuses an integer longer than a double can hold (about 308 digits) even while it
  // keeps numbers as text, yet big integers may be of any length. Each such number is swapped
  // for a "0" padded with blanks, so every offset stays the same, and its own text is put back
  // when the builder meets it.
  constexpr size_t kMaxLongNumbers = 256;
  std::unordered_map<size_t, std::string> longNumbers;
  std::string patched;
  std::string_view input = text;
  for (;;) {
    JsonDocument doc;
    rapidjson::MemoryStream stream(input.data(), input.size());
    JsonBuilder builder{doc.nodes_, &longNumbers, &stream, {}, {}};
    rapidjson::Reader reader;
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag |
                                rapidjson::kParseStopWhenDoneFlag;
    rapidjson::ParseResult ok = reader.Parse<kFlags>(stream, builder);
    if (!ok && ok.Code() == rapidjson::kParseErrorNumberTooBig && longNumbers.size() < kMaxLongNumbers) {
      const size_t start = ok.Offset();
      size_t end = start;
      while (end < input.size() && std::strchr("+-0123456789.eE", input[end]) && input[end] != '\0') ++end;
      if (end > start && !longNumbers.count(start)) {
        if (patched.empty()) patched.assign(text);
        longNumbers[start] = patched.substr(start, end - start);
        std::string filler(end - start, ' ');
        filler[0] = '0';
        patched.replace(start, end - start, filler);
        input = patched;
        continue;
      }
    }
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
}

JsonType JsonValue::type() const { return doc_ ? doc_->nodes_[index_].type : JsonType::Null; }
bool JsonValue::boolean() const { return doc_->nodes_[index_].flag; }
const std::string& JsonValue::text() const { return doc_->nodes_[index_].text; }
const std::string& JsonValue::key() const { return doc_->nodes_[index_].key; }
size_t JsonValue::size() const { return doc_ ? doc_->nodes_[index_].count : 0; }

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
JsonValue::Iterator JsonValue::end() const { return Iterator(doc_, 0); }

const char* JsonValue::TypeName(JsonType type) {
  switch (type) {
    case JsonType::Null: return "null";
    case JsonType::Bool: return "a boolean";
    case JsonType::Number: return "a number";
    case JsonType::String: return "a string";
    case JsonType::Array: return "an array";
    case JsonType::Object: return "an object";
  }
  return "?";
}

}  // namespace engine
